/*
 * Writes a file by filling a temporary neighbour and renaming it over the target, so a failed
 * write leaves the old contents in place. A separate function creates an empty file only where
 * none exists. Failures are shown to the user in a message box and returned as false.
 */
#include "fw/whole_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "svc/services.h"

namespace fw {

namespace fs = std::filesystem;

namespace {

bool report(const std::string& path, const std::string& reason) {
    svc::services().msgBox(fileNotWrittenText(path, reason), svc::kOkOnly | svc::kExclamation, kFileNotWrittenTitle);
    return false;
}

// Why `path` cannot stand as a regular file ("" when it can: absent or a file).
std::string notARegularFile(const std::string& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    // A missing file is no obstacle, since the write will create it; other status errors are
    // reported.
    if (ec && ec != std::errc::no_such_file_or_directory) return ec.message();
    if (fs::exists(st) && !fs::is_regular_file(st)) return "通常の ファイル では ありません";
    return "";
}

// Falls back to a general text when errno is 0, so callers clear errno before the operation;
// otherwise an older error could be reported.
std::string lastErrorText() {
    return errno ? std::string(std::strerror(errno)) : std::string("書き込みに 失敗しました");
}

}  // namespace

std::string fileNotWrittenText(const std::string& path, const std::string& reason) {
    return "ファイル 「" + path + "」 に 書き込めませんでした。\r\r" + reason;
}

bool writeFileWhole(const std::string& path, std::string_view bytes) {
    if (path.empty()) return report(path, "ファイル名が ありません");
    if (std::string why = notARegularFile(path); !why.empty()) return report(path, why);
    const std::string temp = path + ".tmp";
    std::error_code ec;
    {
        errno = 0;
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return report(path, lastErrorText());
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        out.close();
        // Checked after flush and close, because buffered bytes may fail to reach the disk only
        // then.
        if (out.fail()) {
            // Taken before the removal, which may change errno.
            const std::string why = lastErrorText();
            fs::remove(temp, ec);
            return report(path, why);
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        // A separate code keeps the rename's error in ec for the message.
        std::error_code ignored;
        fs::remove(temp, ignored);
        return report(path, ec.message());
    }
    return true;
}

bool createFileIfMissing(const std::string& path) {
    if (path.empty()) return report(path, "ファイル名が ありません");
    if (std::string why = notARegularFile(path); !why.empty()) return report(path, why);
    std::error_code ec;
    if (fs::exists(path, ec)) return true;
    errno = 0;
    // Append mode creates the file but would not empty one that appeared since the check above.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return report(path, lastErrorText());
    return true;
}

}  // namespace fw
