/*
 * Prints a fixed data sheet as one text column, with a single cursor carrying the position from
 * line to line. The catalog rows are stored as finished strings, so their spacing is the column
 * layout; the style argument changes only the heading and some formula lines.
 */
#include "ball_bearings/data_6300.h"

#include "fw/text_lines.h"

namespace ball {

namespace {

// The captions line up with the rows only through their blanks, so a changed column width in kRows
// has to be matched here.
constexpr const char* kHeading = "       Di   Do  B   R      Cr     Cor     IN/(YR)";

// clang-format off
constexpr std::string_view kRows[] = {
    "6300   10   35  11  0.6    8.2    3.5       4.73",
    "6301   12   37  12    1    9.7    4.2       5.01",
    "6302   15   42  13    1   11.4   5.45       5.22",
    "6303   17   47  14    1   13.5   6.55       9.58",
    "6304   20   52  15    1   15.9    7.9       9.33",
    "6305   25   62  17    1   21.2   10.9      12.24",
    "6306   30   72  19    1   26.7     15      17.23",
    "6307   35   80  21  1.5   33.5   19.1      20.56",
    "6308   40   90  23  1.5   40.5     24      24.88",
    "6309   45  100  25  1.5     53     32      21.06",
    "6310   50  110  27    2     62   38.5      22.42",
    "6311   55  120  29    2   71.5     45      27.79",
    "6312   60  130  31    2     82     52      38.53",
    "6313   65  140  33    2   92.5     60      45.95",
    "6314   70  150  35    2    104     68      52.74",
    "6315   75  160  37    2    113     77      59.76",
    "6316   80  170  39    2    123   86.5       67.4",
    "6317   85  180  41  2.5    133     97      71.65",
    "6318   90  190  43  2.5    143    107      79.81",
    "6319   95  200  45  2.5    153    119      89.64",
    "6320  100  215  47  2.5    173    141      102.3",
};
// clang-format on

}  // namespace

// The view stays valid for the whole run, because the array and its literals have static storage.
std::span<const std::string_view> data6300Rows() { return kRows; }

void Read_Me_6300(float x, float y, const Sheet6300Style& style) {
    fw::TextCursor at{x, y};
    fw::Moji_Down(at, style.headingColour, 0, style.headingSize, "6300 デ－タ");
    fw::Moji_Down(at, 0, 2, 10, kHeading);
    // Rows are set in blocks of four: 6300, 6304, 6308 and so on get a 2 mm gap above. From y = 8
    // the first row lands at 23.25 and the last, 6320, at 108.25.
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        fw::Moji_Down(at, 0, i % 4 == 0 ? 2 : 0, 10, std::string(kRows[i]));
    fw::Moji_Down(at, style.formulaTitleColour, 5, style.formulaTitleSize, std::string(style.formulaTitle));
    fw::Moji_Down(at, 0, 2, 10,
                  "L10 = ﾎｲ-ﾙとして使用の時の 外輪内径の応力から求めた 累積破壊確率 10(%) の 許容 総回転数");
    fw::Moji_Down(at, 0, 2, 10, std::string(style.breakLoadLine));
    for (std::string_view line : {std::string_view("P = 負荷 (kgf)     K = P / P1"), style.stressLine,
                                  std::string_view("n = 190 * S ^ (-0.873) + 1.48"), style.lifeLine})
        fw::Moji_Down(at, 0, 1, 10, std::string(line));
}

}  // namespace ball
