#pragma once
#include <functional>
#include <string>

#include "fw/program.h"

namespace pm {
class Page;
}

// The start-up of a calculator, run by its Form1 load handler.
namespace fw {

struct StartUpSteps {
    Program program;                       // the program's name (its executable's) and variant
    std::function<void()> loadCatalogs{};  // compiled-in catalogs the program uses
    std::function<void()> settings{};      // nInp, nInp_E, nInp_M and its own settings
    std::string title{};                   // subject and unit system, e.g. "材料力学( 重力 単位 )"
    std::function<void()> reset{};         // the program's own reset
};

// PubObj := form1, shown; the program's framework variant; Author_Lbl and
// Pro_Name; catalogs; settings; Pro_Date from the program file's date;
// the window caption in the program's caption form; Form_Ini; the reset.
// Empty steps are skipped.
void Start_Up(pm::Page& form1, const StartUpSteps& steps);
void Start_Up(pm::Page& form1, const Program& program, const std::function<void()>& loadCatalogs,
              const std::function<void()>& settings, const std::string& title, const std::function<void()>& reset);

// The caption of the main window from the framework state and the title.
std::string mainCaption(const std::string& title);

}  // namespace fw
