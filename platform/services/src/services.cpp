/*
 * Keeps the pointer to the installed services and supplies shared helpers for the data folder, a
 * message text and dates. install() has to come before services(), which aborts without an object,
 * while installed() may return null. The pointer is not owned, so the installed object must
 * outlive its use.
 */
#include "svc/services.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace svc {

namespace {
Services* g_services = nullptr;
}

Services& services() {
    if (!g_services) {
        std::fprintf(stderr, "no platform services installed\n");
        std::abort();
    }
    return *g_services;
}

void install(Services* s) { g_services = s; }

Services* installed() { return g_services; }

std::string Services::dataFolder(std::string* error) {
    const std::string path = dataFolderLocation();
    std::string reason;
    if (path.empty()) {
        reason = "no folder for data files";
    } else {
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        // Checked separately so that a plain file at the path also yields a reason. The path is
        // returned either way, and error is emptied on success.
        if (!ec && !std::filesystem::is_directory(path, ec)) ec = std::make_error_code(std::errc::not_a_directory);
        if (ec) reason = ec.message();
    }
    if (error) *error = reason;
    return path;
}

std::string notWrittenText(const std::string& file) {
    return "ファイル 「" + file + "」 に 書き込めませんでした。\r" + kNotPrintedText;
}

std::string DateTime::dateText() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", year % 10000, month % 100, day % 100);
    return buf;
}

std::string DateTime::text() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, " %02d:%02d:%02d", hour % 100, minute % 100, second % 100);
    return dateText() + buf;
}

long DateTime::serialDay() const {
    // Days from civil date (proleptic Gregorian), then offset to 1899-12-30.
    auto daysFromCivil = [](long y, long m, long d) {
        // Years start in March here, which puts the leap day last. 1900-03-01 gives -25508 and the
        // base day -25569, so its serial is 61.
        y -= m <= 2;
        const long era = (y >= 0 ? y : y - 399) / 400;
        const long yoe = y - era * 400;
        const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe - 719468;
    };
    return daysFromCivil(year, month, day) - daysFromCivil(1899, 12, 30);
}

}  // namespace svc
