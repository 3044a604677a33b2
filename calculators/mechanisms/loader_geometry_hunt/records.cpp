#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "fw/messages.h"
#include "fw/whole_file.h"
#include "loader_geometry_hunt.h"
#include "svc/services.h"

// The record files of the search: the passing configurations of the last
// search of each kind of vertical angle, in the user's data folder. Each
// record is 60 bytes, the 15 columns as little-endian single-precision
// values; a file holds exactly the records of its last search.
namespace loader_geometry_hunt {

namespace {

std::string recordBytes(const std::vector<loading_linkage::Configuration>& ok) {
    std::string bytes;
    bytes.reserve(ok.size() * kRecordLength);
    for (const loading_linkage::Configuration& row : ok)
        for (int c = 1; c <= loading_linkage::kColumns; ++c) {
            const auto bits = std::bit_cast<std::uint32_t>(row[c]);
            for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>((bits >> (8 * b)) & 0xFF));
        }
    return bytes;
}

std::string inFolder(const std::string& folder, const char* name) {
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace

std::string recordFile(float verticalAngle) {
    std::string error;
    const std::string folder = svc::services().dataFolder(&error);
    return inFolder(folder, verticalAngle > 90 ? kSteepFile : kLeanFile);
}

void writeRecords(float verticalAngle, const std::vector<loading_linkage::Configuration>& ok) {
    std::string error;
    const std::string folder = svc::services().dataFolder(&error);
    const std::string target = inFolder(folder, verticalAngle > 90 ? kSteepFile : kLeanFile);
    const std::string other = inFolder(folder, verticalAngle > 90 ? kLeanFile : kSteepFile);
    if (!error.empty()) {
        svc::services().msgBox(fw::fileNotWrittenText(target, error), svc::kOkOnly | svc::kExclamation,
                               fw::kFileNotWrittenTitle);
        return;
    }
    // Both files are there after a search, empty until one writes them.
    const bool targetThere = fw::createFileIfMissing(target);
    fw::createFileIfMissing(other);
    if (ok.empty() || !targetThere) return;
    fw::writeFileWhole(target, recordBytes(ok));
}

}  // namespace loader_geometry_hunt
