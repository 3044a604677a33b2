#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "hoist_drive.h"
#include "pm/page.h"

// suspended_hoist_sprocket: roller chains of a hanging drive. The hung
// chains, their tensions and the reducer ratios that fit are found from the
// load, the stroke and time and the motor's torques; an adopted reducer
// ratio sizes the drive chain for one to three strands.
namespace suspended_hoist_sprocket {

// The main window.
extern pm::Page Form1;

// The window's state: every choice -1 until made.
struct WindowState {
    int lock = -1;                // overload stall 0 / 1
    int hz = -1;                  // 1: 50 Hz, 2: 60 Hz
    int use = -1;                 // service factor option 1..3
    int chains = -1;              // hung-chain option 1..3 (1, 2, 4 chains)
    int sprockets = -1;           // reducer sprockets 1, 2
    int strands = -1;             // strands of the hung chain 1..4
    float Kr = 1;                 // kept when no strand option is chosen
    int adopted = 0;              // adopted candidate row, 0: none
    bool inCalc = false;          // choices made by the calculation itself
    bool markingAdopted = false;  // the adopted button set again by the code
    HoistInputs inputs;
    HoistResult result;
    std::vector<DriveTable> drive;
};
extern WindowState state;

// The option groups in the order the guidance asks for them.
struct OptionGroup {
    const char* name;
    const char* frame;
    const char* caption;
    int first, last;
};
inline constexpr OptionGroup kGroups[] = {
    {"optKafuka", "fraKafuka", "安全条件", 0, 1},
    {"optHz", "fraHz", "周波数", 1, 2},
    {"optKuse", "fraKuse", "使用条件", 1, 3},
    {"optN_Chain_W", "fraN_Chain_W", "吊りﾁｪｰﾝ 本数", 1, 3},
    {"optN_Spro", "fraN_Spro", "減速機ｽﾌﾟﾛｹｯﾄ個数", 1, 2},
    {"optRetu_W", "fraRetu_W", "吊りﾁｪｰﾝ 列数", 1, 4},
};

void Re_Input();
void Inp_Chk_Next();
void inputRowEnter(int i);
void optionClick(const std::string& group, int i);
void optUse_Click(int k);
// The calculation; `adopted` marks that candidate row red (0: none).
void Calc(int adopted = 0);
void Sousa(const std::string& key);
void menu(int n);

// Pages and sketches.
void showHungChain();
void Print_R_2();
void showDriveChains(float reducerRatio);
// The heading line of a table 5 mm above it, with 5 mm ticks up from the
// table's top at the given column edges.
void headingRule(float y0, std::initializer_list<float> edges, float left, float right);
void startSketch();
void Read_Me();

}  // namespace suspended_hoist_sprocket
