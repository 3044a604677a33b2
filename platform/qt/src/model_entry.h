#pragma once
// The one door from Qt into the page model. Exceptions never cross Qt frames:
// every event handler Qt calls runs its model code through enterModel, which
// catches what the program throws and turns it into a recorded request.
#include <functional>
#include <string>

namespace qtfront {

// Runs model code for a Qt event. "The program ends" closes all windows and
// quits the application. Any other exception is kept for the wait or message
// box that is running events underneath (it rethrows it in the program's own
// frames); with none running it is reported once in a critical box and the
// application quits. Once the program is ending, model code no longer runs.
void enterModel(const std::function<void()>& body) noexcept;

// True once the program has ended (or failed) and the windows are closing.
bool programEnding();
// The message of the error that stopped the program ("" when none).
const std::string& programError();

// Marks a service that runs Qt events on behalf of the program (a wait, a
// message box, the print dialog): exceptions raised by entries while it runs
// are deferred to it. rethrow() then raises them in the program's frames.
class EventFrame {
public:
    EventFrame();
    ~EventFrame();
    EventFrame(const EventFrame&) = delete;
    EventFrame& operator=(const EventFrame&) = delete;
    // Throws the deferred exception, or ProgramEnded when the program is ending.
    void rethrow();
};

// Forgets an ended run (tests run several programs in one process).
void resetProgramState();

}  // namespace qtfront
