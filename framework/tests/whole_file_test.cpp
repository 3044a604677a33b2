/*
 * Checks that a file is either replaced as a whole or left as it was, and that a failure reports
 * itself in one message box. New contents go through a temporary file beside the target, named
 * with an added ".tmp", which must be gone after a successful write. The tests work in the data
 * folder of the installed services and read the recorded boxes from them.
 */
#include "fw/whole_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "svc/headless.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary so that bytes compare unchanged. A file that cannot be opened also gives an
// empty string, so emptiness alone does not prove that the file exists.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The cast is not checked at run time, so the installed services must be the headless ones.
svc::HeadlessServices& headlessServices() { return static_cast<svc::HeadlessServices&>(svc::services()); }

fs::path folder() { return svc::services().dataFolder(); }

}  // namespace

TEST(WholeFile, ReplacesTheWholeFileWithNoStaleTailAndNoTemporaryLeft) {
    const fs::path file = folder() / "records.dat";
    ASSERT_TRUE(fw::writeFileWhole(file.string(), std::string("0123456789", 10)));
    EXPECT_EQ(slurp(file), "0123456789");
    // Four bytes after ten would leave "456789" behind if the old file were merely overwritten.
    // The explicit length keeps the zero byte, where a plain C string would end after "ab".
    ASSERT_TRUE(fw::writeFileWhole(file.string(), std::string("ab\0c", 4)));
    EXPECT_EQ(slurp(file), std::string("ab\0c", 4));
    ASSERT_TRUE(fw::writeFileWhole(file.string(), ""));
    EXPECT_EQ(fs::file_size(file), 0u);
    // Counts the entries in the folder, so it relies on the folder being empty when the test
    // starts.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1);
    EXPECT_TRUE(headlessServices().boxes.empty());
}

// Each case: the message names the file, the earlier contents stay byte for byte.
TEST(WholeFile, FailuresNameTheFileAndLoseNothing) {
    const fs::path good = folder() / "kept.dat";
    ASSERT_TRUE(fw::writeFileWhole(good.string(), "earlier"));
    fs::create_directories(folder() / "a directory");
    ASSERT_TRUE(fw::writeFileWhole((folder() / "blocked.dat").string(), "earlier"));
    // A directory under the temporary file's name prevents that file from being made. It has to
    // come after the earlier contents are written, or that write would fail too.
    fs::create_directories(folder() / "blocked.dat.tmp");
    struct Case {
        const char* what;
        fs::path target;
    };
    const Case cases[] = {
        {"a directory in the file's place", folder() / "a directory"},
        {"a folder that is not there", folder() / "missing" / "x.dat"},
        {"the temporary file cannot be made", folder() / "blocked.dat"},
        {"no name", fs::path()},
    };
    for (const Case& c : cases) {
        // Emptied for each case so that exactly one box can be expected from each failure.
        headlessServices().boxes.clear();
        EXPECT_FALSE(fw::writeFileWhole(c.target.string(), "new contents")) << c.what;
        ASSERT_EQ(headlessServices().boxes.size(), 1u) << c.what;
        EXPECT_EQ(headlessServices().boxes[0].title, fw::kFileNotWrittenTitle);
        EXPECT_NE(headlessServices().boxes[0].prompt.find("「" + c.target.string() + "」"), std::string::npos) << c.what;
        EXPECT_NE(headlessServices().boxes[0].prompt.back(), '\r') << c.what << ": a reason follows";
    }
    EXPECT_EQ(slurp(good), "earlier");
    EXPECT_EQ(slurp(folder() / "blocked.dat"), "earlier");
    EXPECT_TRUE(fs::is_directory(folder() / "a directory"));
}

TEST(WholeFile, ReadOnlyFolderKeepsTheEarlierFile) {
    const fs::path ro = folder() / "read-only";
    fs::create_directories(ro);
    ASSERT_TRUE(fw::writeFileWhole((ro / "r.dat").string(), "earlier"));
    // The execute right stays because files inside the folder could not be opened without it; only
    // making or renaming entries is prevented.
    fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
    const bool writable = access(ro.c_str(), W_OK) == 0;  // the superuser writes anyway
    if (!writable) {
        EXPECT_FALSE(fw::writeFileWhole((ro / "r.dat").string(), "new"));
        EXPECT_EQ(headlessServices().boxes.size(), 1u);
        EXPECT_EQ(slurp(ro / "r.dat"), "earlier");
    }
    // The rights are restored on both paths, before the skip, which leaves the test at once.
    fs::permissions(ro, fs::perms::owner_all);
    if (writable) GTEST_SKIP() << "running with rights that ignore a read-only folder";
}

TEST(WholeFile, CreateIfMissingLeavesAnExistingFileAlone) {
    const fs::path file = folder() / "empty.dat";
    ASSERT_TRUE(fw::createFileIfMissing(file.string()));
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(fs::file_size(file), 0u);
    ASSERT_TRUE(fw::writeFileWhole(file.string(), "abc"));
    ASSERT_TRUE(fw::createFileIfMissing(file.string()));
    EXPECT_EQ(slurp(file), "abc");
    fs::create_directories(folder() / "dir.dat");
    EXPECT_FALSE(fw::createFileIfMissing((folder() / "dir.dat").string()));
    // The two successful calls showed no box, so the single one belongs to the directory that
    // stands in the file's place.
    EXPECT_EQ(headlessServices().boxes.size(), 1u);
}
