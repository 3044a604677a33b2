/*
 * Runs a slide show of numbered shape pages in Form1 and answers the window's menu. Slide_Show
 * hands fw::runPages two callbacks, one that draws and waits page by page and one that tidies up,
 * and a shared flag tells the second whether the first got to its end. fw::nCALC counts the shows
 * completed since the last Inp_Clear, so the menu clears before it starts a show.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/form.h"
#include "fw/form2.h"
#include "fw/guidance.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/paged_run.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/waiting.h"
#include "gd_2.h"

namespace gd_2 {
namespace {

namespace names = fw::names;

// A name the form does not hold is passed over, so callers need no check of their own.
void show(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

// Built at the first call and kept from then on, so the returned reference stays valid for later
// calls.
const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "Start", .anyCase = true},
                {.key = "End_Inp",
                 .anyCase = true,
                 .lines = fw::fixedLines({std::string("変更がなければ 計算") + " を ｸﾘｯｸして下さい"})},
                {.key = "End",
                 .anyCase = true,
                 .lines = fw::fixedLines({std::string("変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか") + " を ｸﾘｯｸして下さい"})},
            },
        .title = "Private Sub Sousa",
        .unknownFocusToEsc = false,
    };
    return kTable;
}

// Full size with the letters, and half size below it.
constexpr float kSideX = 50, kFullY = 150, kHalfY = 100;

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

void Inp_Clear() {
    fw::PubObj = &Form1;
    fw::nCALC = 0;
    fw::Cls_Clr_Set(Form1, {});
    focusEsc();
}

int16_t showsFinished() { return fw::nCALC; }

// Both sizes share the left edge at x 50; the last argument picks the size, 1 at y 150 and 2 at y
// 100.
void drawPage(int16_t No) {
    Form1.cls();
    fw::Moji_XY(-1, 11, 11, -12, "No. " + fw::NumTextSigned(No));
    gGD2_Shape(No, kSideX, kFullY, 1);
    gGD2_Shape(No, kSideX, kHalfY, 2);
}

void Slide_Show() {
    fw::PubObj = &Form1;
    focusEsc();
    fw::Cls_Clr_Set(Form1, {});
    show(names::cmdCalc, false);
    show(names::cmdPause, true);
    show(names::lblPause, true);
    show(names::fraWait, true);
    // Comes before the label text is put together, because that text quotes fw::Wait_Time.
    fw::takeChosenDisplayTime(Form1, fw::Wait_Time);
    if (pm::Control* running = Form1.find(names::lblPause))
        running->setText(fw::NumTextSigned(fw::Wait_Time) + "(sec) 間隔 で 処理中");
    // A local captured by reference, so both callbacks have to run before Slide_Show returns.
    bool finished = false;
    fw::runPages(
        Form1,
        [&finished] {
            // fw::Wait_Time is read again for each page, so a time chosen during wait 3 first
            // counts at wait 4.
            for (int16_t No = 1; No <= kShapes; ++No) {
                drawPage(No);
                fw::Wait_Sec(fw::Wait_Time);
            }
            finished = true;
        },
        [&finished] {
            // A show ended by a command at one of its waits is no finished
            // show: only its running controls go.
            if (finished) {
                Sousa("End");
                // Counted here and not in the loop, so an abandoned show leaves the count as it
                // was.
                ++fw::nCALC;
            }
            show(names::cmdPause, false);
            show(names::lblPause, false);
        });
}

void Read_Me_Text() {
    fw::Read_Me_Tmpl(
        {.x = 16,
         .y = 8,
         .examples = {"(ex) Sample で 12 の 形状 を 1 頁 ずつ 表示します", "(ex) 表示時間 は 0.1 ～ 5 秒 から 選べます",
                      "(ex) Pause で 表示 を 止め, もう一度 押すと 続けます"}});
}

void Read_Me_Text_2() {
    fw::Read_Me_Tmpl(
        {.x = 16,
         .y = 8,
         .examples = {"(ex) 寸法 は mm, 重量 W は kg で 表します", "6300 デ－タ", "(ex) γ は 比重 ( 鋼 は 7.85 )",
                      "(ex) GD_2 の 単位 は Kgf*mm^2 ( 寸法 mm, W kg )"}});
}

// Commands 2 and 3 both clear first, but 3 then only offers cmdCalc and waits for the click, while
// 2 goes straight into the show.
void menu(int n) {
    fw::PubObj = &Form1;
    fw::Sousa_Hide_5();
    show(names::fraRef, false);
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Inp_Clear(); break;
        case 2:
            Inp_Clear();
            Slide_Show();
            break;
        case 3:
            Inp_Clear();
            show(names::cmdCalc, true);
            Sousa("End_Inp");
            break;
        case 4: Read_Me_Text(); break;
        case 5: Read_Me_Text_2(); break;
        case 6: fw::Printer_Print(); break;
        case 7: fw::endProgram();
        default: break;
    }
}

}  // namespace gd_2
