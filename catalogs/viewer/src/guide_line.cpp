#include "catalog_viewer/guide_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/form.h"
#include "fw/state.h"
#include "pm/page.h"
#include "svc/services.h"

namespace catalog_viewer {
namespace {

constexpr int kLines = 6;
constexpr int kRefLines = 10;
constexpr std::string_view kInputStep = fw::names::txtInp;
constexpr const char* kAskToClick = " を ｸﾘｯｸして下さい";

bool isInputStep(const std::string& keyword) {
    if (keyword.size() < kInputStep.size()) return false;
    return std::equal(kInputStep.begin(), kInputStep.end(), keyword.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

}  // namespace

void Sousa(const std::string& keyword) {
    for (int i = 1; i <= kRefLines; ++i) fw::Ref_Txt(i).clear();
    std::array<std::string, kLines + 1> lines{};
    if (!isInputStep(keyword)) {
        if (pm::Control* esc = fw::Ctl(fw::names::txtEsc)) esc->page().setFocus(*esc);
        if (keyword == "End_Inp") {
            lines[1] = std::string("変更がなければ 計算") + kAskToClick;
        } else if (keyword == "End") {
            lines[1] = std::string("変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか") + kAskToClick;
        } else {
            svc::services().msgBox(keyword + " の 文字が ない", svc::kCritical, "Private Sub Sousa");
            return;
        }
    }
    if (pm::Control* head = fw::Ctl(fw::names::lblSousa, 0)) head->setVisible(true);
    for (int i = 1; i <= kLines; ++i) {
        pm::Control* label = fw::Ctl(fw::names::lblSousa, i);
        if (!label) continue;
        const std::string& line = lines[static_cast<std::size_t>(i)];
        label->setVisible(false);
        label->setText(line);
        if (!blank(line)) label->setVisible(true);
    }
    fw::Ref_Show();
}

}  // namespace catalog_viewer
