#pragma once
#include <string>
#include <string_view>

// Files a program writes for its user (records of a search) are written
// whole: the new contents go to a temporary file beside the target, which is
// flushed and then renamed over it. A reader never sees a torn file or the
// stale tail of a longer earlier one, and a failed write leaves the earlier
// file as it was.
namespace fw {

// Writes `bytes` as the whole contents of `path`. On failure the user is
// told which file and why, the earlier file is left whole, and false comes
// back; the temporary file is removed.
bool writeFileWhole(const std::string& path, std::string_view bytes);

// Creates `path` empty when there is no file yet (an existing one is left
// untouched). A path that cannot be created, or that holds something other
// than a regular file, is reported as writeFileWhole reports it.
bool createFileIfMissing(const std::string& path);

// The text of that report: the file named, then the reason.
std::string fileNotWrittenText(const std::string& path, const std::string& reason);
inline constexpr const char* kFileNotWrittenTitle = "ファイル 書き込み";

}  // namespace fw
