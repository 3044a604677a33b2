#pragma once
#include <string>

#include "general_drive.h"
#include "pm/page.h"

// sprocket_drive_general: a roller-chain drive from a geared motor's
// sprocket to the sprocket of a driven shaft, sized for a load torque and
// speed: for one strand and more, each drive tooth count from the least up
// to 20 with the first chain that carries the tension, its links, centre
// distance and the space the drive needs.
namespace sprocket_drive_general {

// The main window.
extern pm::Page Form1;

struct WindowState {
    int use = 0;         // service factor option 1..3, 0: none
    int sampleMode = 0;  // 1, 2 after the samples, until a reset
    int lastMenu = -1;   // the last menu entry chosen
    bool inCalc = false;
    DriveInputs inputs;
    DriveResult result;
};
extern WindowState state;

void Re_Input();
void Inp_Chk_Next();
void inputRowEnter(int i);
void optKuse_Click(int i);
void Calc();
void Sousa(const std::string& key);
void menu(int n);

// The two sketches of a drive, low speed (up to 50 m/min) and high speed.
void lowSpeedSketch();
void highSpeedSketch();

}  // namespace sprocket_drive_general
