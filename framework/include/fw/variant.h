#pragma once
#include <string>

// The framework is one library; the few programs whose framework behaves
// differently declare their variant in their own folder, as the standard
// variant with named presets applied (fw/program.h), and start-up selects it.
namespace fw {

enum class CaptionForm { Standard, FourBlank, NameFirst };
enum class DateSource { Executable, None, ProjectFile };
// Rows of the shared tables: standard; E_ and R_Txt ten times larger; the
// older editions' smaller O_, R_ and E_, or smaller R_ only.
enum class TableSizes { Standard, LargeEntries, OlderSmallTables, OlderSmallResults };

struct Variant {
    // Palette of the older framework: 5 pale green, 6 light yellow, 10 and 11 black.
    bool olderPalette = false;
    // Keta_N takes |x| first and tests for a fraction exactly.
    bool ketaNExact = false;
    TableSizes tables = TableSizes::Standard;
    bool hasSrtTbl = true;
    // Pen_Set leaves the page's fore colour; Moji_XY leaves LastY.
    bool penKeepsForeColor = false;
    bool mojiKeepsLastY = false;
    // Older pen code: own digits, width d4 + d5/10, no style, no reset.
    bool olderPen = false;
    // Lgt(X <= 0) returns 0 after its message instead of ending.
    bool lgtReturnsZero = false;
    // Line_X/Line_Y name LinX/LinY and end the program.
    bool olderLineReminder = false;
    // L_Moji counts characters against the width table instead of measuring.
    bool lMojiByTable = false;
    // Pause captions "Puase" / "Puase 解除".
    bool olderPauseCaptions = false;
    // Printed header at the older places; read-me page without developer grid.
    bool olderPrintHeader = false;
    bool readMeWithoutGrid = false;
    // Pen code of the grey rules of PrintJL and PrintiL_V.
    float tableRulePen = .333f;
    // PrintJL and PrintiL_V neither draw nor clear the column bands.
    bool noTableBands = false;
    // PrintJL and PrintiL_V draw every rule as a plain black page line.
    bool plainBlackTableRules = false;
    // PrintiL is the older printer: no rules or bands, its own layout.
    bool olderPrintiL = false;
    // Rnd_Pick writes its candidates and picks to O_ only while Debug_On is -1.
    bool rndPickWritesOOnlyInDebug = false;
    // Ref_Num returns after its message, without results, instead of ending.
    bool refNumReturnsOnMisuse = false;
    // Change_XY_A and the drawing kit's copies turn V_ in place and refuse
    // a one-point range.
    bool olderDrawingCopy = false;
    CaptionForm caption = CaptionForm::Standard;
    DateSource date = DateSource::Executable;
};

inline constexpr Variant kStandardVariant{};

// A preset is a named change to a variant: a function from Variant to
// Variant. A variant is the standard one with its presets applied in turn;
// where two presets set the same field (the table sizes), the later wins.
template <class... Presets>
constexpr Variant variantWith(Presets... presets) {
    Variant v;
    ((v = presets(v)), ...);
    return v;
}

namespace preset {

// Larger entry tables (E_, R_Txt), the exact Keta_N, and Rnd_Pick writing
// to O_ only while debugging.
constexpr Variant largeEntryTables(Variant v) {
    v.ketaNExact = true;
    v.tables = TableSizes::LargeEntries;
    v.rndPickWritesOOnlyInDebug = true;
    return v;
}

// Pen_Set keeps the page's fore colour and Moji_XY keeps LastY.
constexpr Variant penKeepsForeColor(Variant v) {
    v.penKeepsForeColor = true;
    v.mojiKeepsLastY = true;
    return v;
}

// Caption "date    author    name の Form1    title".
constexpr Variant fourBlankCaption(Variant v) {
    v.caption = CaptionForm::FourBlank;
    return v;
}

// Caption "name        title date        author", the date in full.
constexpr Variant nameFirstCaption(Variant v) {
    v.caption = CaptionForm::NameFirst;
    return v;
}

// No program date in the caption and header.
constexpr Variant noFileDate(Variant v) {
    v.date = DateSource::None;
    return v;
}

// The program date is the date of the project file (Pro_Name).
constexpr Variant projectFileDate(Variant v) {
    v.date = DateSource::ProjectFile;
    return v;
}

// What both older framework editions share: the older palette, no
// Srt_Tbl, the "Puase" captions, the read-me page without grid and the
// older drawing copies.
constexpr Variant olderFramework(Variant v) {
    v.olderPalette = true;
    v.hasSrtTbl = false;
    v.olderPauseCaptions = true;
    v.readMeWithoutGrid = true;
    v.olderDrawingCopy = true;
    return v;
}

// The older edition with the older printers: header at the older places,
// PrintJL/PrintiL_V without bands and with plain black rules, the older
// PrintiL, smaller O_, R_ and E_; Lgt returns 0 and Ref_Num returns on misuse.
constexpr Variant olderEditionWithOlderPrinters(Variant v) {
    v = olderFramework(v);
    v.tables = TableSizes::OlderSmallTables;
    v.lgtReturnsZero = true;
    v.olderPrintHeader = true;
    v.noTableBands = true;
    v.plainBlackTableRules = true;
    v.olderPrintiL = true;
    v.refNumReturnsOnMisuse = true;
    return v;
}

// The older edition with the older pen: the older pen code, the Line_X/
// Line_Y reminder that ends, L_Moji by the width table, rules of pen .444
// and a smaller R_.
constexpr Variant olderEditionWithOlderPen(Variant v) {
    v = olderFramework(v);
    v.tables = TableSizes::OlderSmallResults;
    v.olderPen = true;
    v.olderLineReminder = true;
    v.lMojiByTable = true;
    v.tableRulePen = .444f;
    return v;
}

}  // namespace preset

struct Program;

// The variant of the program started (standard until one is selected).
const Variant& variant();
// The name of the program started ("" until one is selected).
const std::string& programName();
// Selects a program's variant and name and sizes the shared tables for it
// (start-up).
void selectProgram(const Program& program);
// Selects a variant without a program name (tests).
void selectVariant(const Variant& v);
// Back to the standard framework (tests).
void resetVariant();

}  // namespace fw
