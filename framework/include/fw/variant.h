#pragma once
#include <string>

// The framework is one library; the few programs whose framework behaves
// differently select their behaviour here, once, at start-up, by name.
namespace fw {

enum class CaptionForm { Standard, FourBlank, NameFirst };
enum class DateSource { Executable, None, ProjectFile };
enum class TableSizes { Standard, LargeEntries, FeedTransfer, StrokeFactor };

struct Variant {
    std::string program;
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
    CaptionForm caption = CaptionForm::Standard;
    DateSource date = DateSource::Executable;
};

// The variant of the program started (Standard until selectVariant runs).
const Variant& variant();
// Chooses the variant for a program name and sizes the shared tables for it.
void selectVariant(const std::string& programName);
// Back to the standard framework (tests).
void resetVariant();

}  // namespace fw
