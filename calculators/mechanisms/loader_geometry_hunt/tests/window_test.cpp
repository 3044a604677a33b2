#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/waiting.h"
#include "loader_geometry_hunt.h"
#include "loading_linkage/ratio_search.h"
#include "loading_linkage/search_samples.h"
#include "result_pages.h"
#include "transfer_window/transfer_window.h"
#include "window_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace loader_geometry_hunt;
using loading_linkage::Configuration;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The records of a file as configurations (columns 1..15).
std::vector<Configuration> records(const std::string& bytes) {
    std::vector<Configuration> out;
    for (std::size_t at = 0; at + kRecordLength <= bytes.size(); at += kRecordLength) {
        Configuration row{};
        for (int c = 1; c <= loading_linkage::kColumns; ++c) {
            std::uint32_t bits = 0;
            for (int b = 3; b >= 0; --b)
                bits = (bits << 8) | static_cast<unsigned char>(bytes[at + 4 * static_cast<std::size_t>(c - 1) + b]);
            row[c] = std::bit_cast<float>(bits);
        }
        out.push_back(row);
    }
    return out;
}

// The inputs of a search as one text, to compare them whole.
std::string searchInputText(const loading_linkage::SearchInput& in) {
    std::string t = std::to_string(in.verticalAngle) + " " + std::to_string(in.Lw) + " " +
                    std::to_string(in.linkAngleMin) + " " + std::to_string(in.uMaxRatio) + " " +
                    std::to_string(in.landingMin);
    for (const auto& r : in.ranges)
        t += " " + std::to_string(r.min) + "/" + std::to_string(r.max) + "/" + std::to_string(r.step);
    return t;
}

class LoaderWindow : public WindowFixture {
protected:
    LoaderWindow() : WindowFixture(Form1) {}

    std::string text(std::string_view name, int index = -1) { return ctl(name, index).text(); }
    bool shown(std::string_view name, int index = -1) { return ctl(name, index).visible(); }
    std::string steep() { return recordFile(95); }
    std::string lean() { return recordFile(70); }

    // The first sample's passing configurations as the search sorts them.
    static std::vector<Configuration> sample1List() {
        static const std::vector<Configuration> ok = [] {
            return loading_linkage::searchRatios(loading_linkage::sampleSearch(1)).ok;
        }();
        return ok;
    }
    static std::vector<Configuration> first(std::size_t n) {
        const std::vector<Configuration> all = sample1List();
        return {all.begin(), all.begin() + static_cast<long>(n)};
    }
};

// Sample 1 runs 4374 combinations, 101 pass; they are paged 20 to a page
// and recorded in the first file in the order of the pages.
TEST_F(LoaderWindow, SampleOneRunsEveryCombination) {
    ctl("optWait", 0).setValue(1);  // no display time
    menu(2);
    EXPECT_EQ(text("lblKosuu"), " 計算回数 = 4374 で 終了 します");
    EXPECT_EQ(text("txtN"), "4374");
    EXPECT_EQ(text("txtn_OK"), "101");
    EXPECT_EQ(text("txtInp", 1), "   95");
    EXPECT_TRUE(shown("fraPrint"));
    EXPECT_TRUE(shown("optPrint", 2));
    EXPECT_TRUE(shown("lblEnd"));
    EXPECT_FALSE(shown("cmdPause"));
    // Display time 0: nothing drawn, no time passed.
    EXPECT_EQ(services().waits(), 0);
    EXPECT_TRUE(Form1.displayList().empty());
    const std::string bytes = readFile(steep());
    EXPECT_EQ(bytes.size(), 101u * kRecordLength);
    EXPECT_EQ(records(bytes), sample1List());
    EXPECT_EQ(readFile(lean()), "");
    EXPECT_TRUE(prompts().empty());
    loading_linkage::SearchInput shown;
    ASSERT_TRUE(readInputs(shown));
    EXPECT_EQ(searchInputText(shown), searchInputText(loading_linkage::sampleSearch(1)));
}

// Sample 2 holds its own values, runs 12960 combinations, 15 pass, and
// writes only the second file.
TEST_F(LoaderWindow, SampleTwoRunsEveryCombination) {
    menu(2);
    const std::string steepBefore = readFile(steep());
    menu(3);
    EXPECT_EQ(text("lblKosuu"), "計算回数 = 12960 で 終了 します");
    EXPECT_EQ(text("txtN"), "12960");
    EXPECT_EQ(text("txtn_OK"), "15");
    const std::pair<int, const char*> boxes[] = {{1, "   70"},  {5, "  -30"},  {6, "  0.8"},  {7, "  1"},
                                                 {13, "  0.8"}, {19, "  0.4"}, {21, "  0.1"}, {22, "  0.5"},
                                                 {24, " -0.2"}, {25, "  0.3"}};
    for (const auto& [i, t] : boxes) EXPECT_EQ(text("txtInp", i), t) << i;
    EXPECT_EQ(readFile(lean()).size(), 15u * kRecordLength);
    EXPECT_EQ(readFile(steep()), steepBefore);
    loading_linkage::SearchInput shown;
    ASSERT_TRUE(readInputs(shown));
    EXPECT_EQ(searchInputText(shown), searchInputText(loading_linkage::sampleSearch(2)));
    // Each pass was shown its display time of 1 s.
    EXPECT_GE(services().elapsed(), 101 + 15);
}

// The inputs by Enter: defaults taken, 計算 offered once all are filled;
// after a search, completing the rows or choosing 70 searches at once.
TEST_F(LoaderWindow, EnterFillsDefaultsThenSearchesAtOnce) {
    for (int i = 1; i <= kRows; ++i) row(i, "");
    EXPECT_TRUE(shown("cmdCalc"));
    EXPECT_EQ(guidance(1, 1)[0], "数値の変更がなければ 計算 を ｸﾘｯｸして下さい");
    EXPECT_EQ(text("txtInp", 24), " -0.2");
    EXPECT_EQ(text("txtN"), "");
    ctl("optWait", 0).setValue(1);
    click("cmdCalc");
    EXPECT_EQ(text("txtN"), "4374");
    menu(1);
    EXPECT_EQ(text("txtInp", 2), "");
    for (int i = 1; i <= kRows; ++i) row(i, "");
    EXPECT_FALSE(shown("cmdCalc"));
    EXPECT_EQ(text("txtN"), "4374");
    EXPECT_TRUE(shown("lblEnd"));
    ctl("txtN").setText("");
    click("optA_Set", 2);
    EXPECT_EQ(text("txtInp", 1), "   70");
    EXPECT_EQ(text("txtN"), "4374");
}

// Ranges repaired before the search: Min above Max runs once at Min and
// Max shows it; Step 0 becomes 0.2.
TEST_F(LoaderWindow, RangesRepairedInTheirBoxes) {
    ctl("optWait", 0).setValue(1);
    for (int i = 1; i <= kRows; ++i) {
        if (i == rangeRow(loading_linkage::kR1, 0))
            row(i, "0.5");
        else if (i == rangeRow(loading_linkage::kR1, 1))
            row(i, "0.3");
        else if (i == rangeRow(loading_linkage::kL56, 2))
            row(i, "0");
        else
            row(i, "");
    }
    click("cmdCalc");
    EXPECT_EQ(text("txtInp", rangeRow(loading_linkage::kR1, 1)), "  0.5");
    EXPECT_EQ(text("txtInp", rangeRow(loading_linkage::kL56, 2)), "  0.2");
    EXPECT_EQ(text("txtN"), "729");
    EXPECT_EQ(text("txtR1_Lw"), "0.5");
}

// Inputs no search can use: the message naming the row, no search, and the
// pages and files of the last search as they were.
TEST_F(LoaderWindow, RefusedInputsKeepTheLastResults) {
    ctl("optWait", 0).setValue(1);
    menu(2);
    const std::string before = readFile(steep());
    struct Case {
        int row;
        const char* typed;
        const char* prompt;
    };
    const Case cases[] = {
        {2, "0", " Lw (ﾜ-ｸ長さ) = 0 です\r\r適正値を入力して下さい"},
        {2, "-1000", " Lw (ﾜ-ｸ長さ) =  -1000  です\r\r適正値を入力して下さい"},
        {6, "0", " R1 / Lw = 0 です\r\r適正値を入力して下さい"},
        {9, "-0.1", " R2 / Lw =  -0.1  です\r\r適正値を入力して下さい"},
        {12, "0", " L1 / Lw = 0 です\r\r適正値を入力して下さい"},
        {8, "0.000001", "計算回数 が 1000000 を 超えます\r\rStep を 大きくして下さい"},
    };
    for (const Case& c : cases) {
        services().boxes.clear();
        const std::string kept = text("txtInp", c.row);
        row(c.row, c.typed);
        ASSERT_EQ(prompts().size(), 1u) << c.row;
        EXPECT_EQ(prompts()[0], c.prompt) << c.row;
        EXPECT_EQ(text("txtN"), "4374") << c.row;
        EXPECT_EQ(readFile(steep()), before) << c.row;
        click("optPrint", 2);
        EXPECT_EQ(text("txtn_OK"), "101");
        ctl("txtInp", c.row).setText(kept);
    }
    // An emptied box takes the focus instead of a search.
    ctl("txtInp", 3).setText("");
    click("optA_Set", 1);
    EXPECT_EQ(focus(), &ctl("txtInp", 3));
    EXPECT_EQ(readFile(steep()), before);
}

// 37 configurations: 2220 bytes reading back as the list; a shorter list
// leaves exactly its own records; vertical angle 90 writes the second file
// only; nothing found changes neither file.
TEST_F(LoaderWindow, RecordFilesHoldTheLastSearchWhole) {
    writeRecords(95, sample1List());
    writeRecords(95, first(37));
    EXPECT_EQ(readFile(steep()).size(), 2220u);
    EXPECT_EQ(records(readFile(steep())), first(37));
    EXPECT_EQ(readFile(lean()), "");
    writeRecords(90, first(3));
    EXPECT_EQ(records(readFile(lean())), first(3));
    EXPECT_EQ(readFile(steep()).size(), 2220u);
    writeRecords(95, {});
    writeRecords(70, {});
    EXPECT_EQ(readFile(steep()).size(), 2220u);
    EXPECT_EQ(readFile(lean()).size(), 180u);
    EXPECT_TRUE(prompts().empty());
}

// A file that cannot be replaced (a directory in its place, or in a
// read-only folder): the message names it, the earlier file stays byte for byte, and
// the pages still page and adopt.
TEST_F(LoaderWindow, UnwritableRecordFileKeepsItsBytesAndThePages) {
    ctl("optWait", 0).setValue(1);
    menu(3);
    const std::string earlier = readFile(lean());
    fs::remove(steep());
    fs::create_directory(steep());
    menu(2);
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_NE(prompts()[0].find("d_loader_geometry_hunt.dat"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(steep()));
    click("optPrint", 1);
    EXPECT_TRUE(shown("optUse", 20));
    click("optPrint", 2);
    EXPECT_TRUE(shown("optUse", 1));
    click("optUse", 1);
    EXPECT_TRUE(transfer_window::Form2.loaded());
}

TEST_F(LoaderWindow, ReadOnlyFolderKeepsTheEarlierFile) {
    ctl("optWait", 0).setValue(1);
    menu(3);
    const std::string earlier = readFile(lean());
    const fs::path folder = fs::path(lean()).parent_path();
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const bool writable = [&] {
        std::ofstream probe(folder / "probe");
        return static_cast<bool>(probe);
    }();
    services().boxes.clear();
    if (!writable) menu(3);
    fs::permissions(folder, fs::perms::owner_all);
    fs::remove(folder / "probe");
    if (writable) GTEST_SKIP() << "running with rights that ignore a read-only folder";
    ASSERT_FALSE(prompts().empty());
    EXPECT_NE(prompts()[0].find("d_loader_geometry_lean.dat"), std::string::npos);
    EXPECT_EQ(readFile(lean()), earlier);
    click("optPrint", 1);
    EXPECT_TRUE(shown("optUse", 15));
}

// 37 rows: page 1 of 2 with 20 rows, page 2 of 2 with 17; past the last
// page the message, the page kept. A new shorter search leaves no page of
// the longer one.
TEST_F(LoaderWindow, PagesOfTwentyRows) {
    storePages(first(37), 1000);
    ctl("fraPrint").setVisible(true);
    click("optPrint", 1);
    EXPECT_TRUE(shown("optUse", 20));
    click("optPrint", 2);
    EXPECT_TRUE(shown("optUse", 17));
    EXPECT_FALSE(shown("optUse", 18));
    click("optPrint", 2);
    EXPECT_EQ(prompts(),
              std::vector<std::string>{"プリントする結果がありません\r\r結果表示の 最初のﾍﾟ-ｼﾞ を ｸﾘｯｸして下さい"});
    EXPECT_TRUE(shown("optUse", 17));

    ctl("optWait", 0).setValue(1);
    menu(2);
    menu(3);
    services().boxes.clear();
    EXPECT_FALSE(shown("optPrint", 2));
    click("optPrint", 1);
    EXPECT_TRUE(shown("optUse", 15));
    optPrint_Click(2);  // the hidden option, as if it could be clicked
    EXPECT_EQ(prompts().size(), 1u);
}

// Adopting row 3 of page 2 writes the list's row 23 into the transfer
// window, to 3 decimals; a new search closes that window.
TEST_F(LoaderWindow, AdoptedRowOpensTheTransferWindow) {
    storePages(first(37), 1000);
    ctl("fraPrint").setVisible(true);
    click("optPrint", 1);
    click("optPrint", 2);
    click("optUse", 3);
    pm::Page& form2 = transfer_window::Form2;
    ASSERT_TRUE(form2.loaded());
    EXPECT_EQ(fw::PubObj, &form2);
    const Configuration row23 = first(37)[22];
    const std::pair<const char*, int> boxes[] = {
        {"txtU12", loading_linkage::kU12},       {"txtV12", loading_linkage::kV12},
        {"txtR1", loading_linkage::kColR1},      {"txtL2", loading_linkage::kColL2},
        {"txtA1_STA", loading_linkage::kA1S},    {"txtA1_END", loading_linkage::kA1E},
        {"txtg_Width", loading_linkage::kWidth}, {"txtg_Y1", loading_linkage::kY1}};
    for (const auto& [name, c] : boxes)
        EXPECT_EQ(ctl(form2, name).text(), fw::NumText(fw::Pround(row23[c], 3))) << name;
    EXPECT_EQ(ctl(form2, "txtLw").text(), "1000");
    EXPECT_FALSE(ctl("optUse", 3).value());

    fw::PubObj = &Form1;
    ctl("optWait", 0).setValue(1);
    menu(3);
    EXPECT_FALSE(form2.loaded());
    EXPECT_EQ(fw::PubObj, &Form1);
}

// A command chosen while the search waits on a pass ends that search at
// its wait; the new one runs alone.
TEST_F(LoaderWindow, SampleChosenDuringASearchWait) {
    services().onWaitBegin = [this](long n) {
        if (n == 3) menu(3);
    };
    menu(2);
    services().onWaitBegin = nullptr;
    EXPECT_EQ(text("txtN"), "12960");
    EXPECT_EQ(text("txtn_OK"), "15");
    EXPECT_EQ(text("txtInp", 1), "   70");
    EXPECT_FALSE(fw::Sequence_Running());
    // The abandoned search wrote nothing.
    EXPECT_EQ(readFile(steep()), "");
    EXPECT_EQ(readFile(lean()).size(), 15u * kRecordLength);
}

// Guidance mode keeps the construction view of each run: the work point's
// positions of the start scan, shown 10 s.
TEST_F(LoaderWindow, GuidanceModeShowsEachStartScanTenSeconds) {
    menu(0);
    ASSERT_EQ(fw::AN_Mode, -1);
    double firstAt = 0, secondAt = 0;
    std::size_t drawn = 0;
    services().onWaitBegin = [&](long n) {
        if (n == 1) {
            firstAt = services().elapsed();
            drawn = Form1.displayList().size();
        }
        if (n == 2) {
            secondAt = services().elapsed();
            menu(1);
        }
    };
    menu(2);
    services().onWaitBegin = nullptr;
    EXPECT_GT(drawn, 0u);
    EXPECT_NEAR(secondAt - firstAt, 10, 0.1);
    EXPECT_EQ(text("txtN"), "");  // the reset chosen at the wait ran after the search ended
    EXPECT_FALSE(fw::Sequence_Running());
}

// Stop after the pass on show: the pages of what was found.
TEST_F(LoaderWindow, StopDuringTheSearch) {
    services().onWaitBegin = [this](long n) {
        if (n == 2) click("cmdStop");
    };
    menu(2);
    services().onWaitBegin = nullptr;
    EXPECT_EQ(text("txtn_OK"), "2");
    EXPECT_TRUE(shown("fraPrint"));
    EXPECT_EQ(readFile(steep()).size(), 2u * kRecordLength);
}

}  // namespace
