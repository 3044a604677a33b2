#pragma once
// Entry point of every calculator: its main.cpp calls runProgram and nothing
// else of the front end, so no calculator source includes a Qt header.
#include <functional>
#include <string>

namespace pm {
class Page;
}

namespace qtfront {

struct ProgramInfo {
    std::string name;                          // the program's name (application name, box titles)
    pm::Page* mainPage = nullptr;              // loaded and shown at start
    std::function<std::string()> programDump;  // program-level lines of replay dumps (may be empty)
};

// Runs the program: in windows with the Qt services, or with
// `--replay SCRIPT --out DIR` offscreen on the headless services, writing the
// page images, printouts and dumps into DIR. Returns the exit code.
int runProgram(int argc, char** argv, const ProgramInfo& info);

}  // namespace qtfront
