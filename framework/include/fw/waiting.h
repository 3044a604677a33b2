#pragma once
#include <exception>
#include <functional>

// The pause button, the waits of draw-then-wait loops, and running such a
// loop as a sequence that a later command can abandon.
//
// Window events run only while a program waits. A command chosen from a
// menu during a wait of a running sequence (a paged display, a search, an
// animation) does not run nested inside it: the running sequence is
// abandoned at its wait, unwinds to its Run_Sequence, and the new command
// runs after it. So a display never pages on past its table and two
// sequences never draw into each other.
namespace fw {

// Toggles Pause_On and the look of cmdPause and lblPause.
void Pause_Chg();

// Waits s seconds on the program's monotonic clock (a wait across midnight
// lasts its time) while window events run, and goes on waiting while
// Pause_On = 1. s <= 0 (or NaN) returns at once unless paused, without
// serving events. Throws SequenceAbandoned when this is a wait of the
// innermost running sequence and that sequence has been abandoned.
void Wait_Sec(float s);

// Developer stop: "Wait 1000" in bold red at (x, y) (0 means 170 and 15),
// then a wait of 1000 s.
void Wait_1000(double x, double y);

// One round of pending window events, counted as a wait (a command chosen
// here is treated as one chosen during a wait).
void Do_Events();

// Unwinds an abandoned sequence from its wait to its Run_Sequence.
struct SequenceAbandoned : std::exception {
    const char* what() const noexcept override { return "sequence abandoned"; }
};

// Runs fn as a sequence. Called from an event during a wait of a running
// sequence, it abandons that sequence and runs fn once it has unwound (a
// later choice during the same wait replaces an earlier one); otherwise fn
// runs now. Only the outermost abandoned sequence runs the new command, so
// nothing of the old one goes on afterwards.
void Run_Sequence(std::function<void()> fn);

// Abandons every sequence waiting beneath the current event (a command that
// does its own work at once, e.g. a re-input that clears the page). Returns
// whether one was running. Outside a wait it does nothing.
bool Abandon_Running();

// True while a sequence runs (tests, and commands that choose by it).
bool Sequence_Running();

}  // namespace fw
