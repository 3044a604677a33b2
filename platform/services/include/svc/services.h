#pragma once
#include <exception>
#include <functional>
#include <string>

namespace pm {
class Page;
}

namespace svc {

// "The program ends": thrown by Services::endProgram and unwound to the
// outermost frame of the program (the test, the replay runner, or the Qt
// entry point that then closes the application).
struct ProgramEnded : std::exception {
    const char* what() const noexcept override { return "program ended"; }
};

// Message box styles and answers, by the numbers the programs pass and test.
enum MsgStyle : int {
    kOkOnly = 0,
    kOkCancel = 1,
    kCritical = 16,
    kQuestion = 32,
    kExclamation = 48,
    kInformation = 64,
};
enum MsgAnswer : int { kAnswerOk = 1, kAnswerCancel = 2 };

struct DateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    double fraction = 0;  // of the second
    double secondsSinceMidnight() const { return hour * 3600.0 + minute * 60.0 + second + fraction; }
    // "yyyy/mm/dd hh:mm:ss" (the date-time text the framework cuts).
    std::string text() const;
    std::string dateText() const;  // "yyyy/mm/dd"
    // Days since 1899-12-30 of the date (no time).
    long serialDay() const;
};

// The platform services a program uses: message boxes, ending, the clock,
// waiting with event pumping, printing, the program's own file date, random
// numbers. Two implementations: headless (tests, replay) and Qt.
class Services {
public:
    virtual ~Services() = default;
    // Modal box; returns kAnswerOk or kAnswerCancel. Line breaks are CR.
    virtual int msgBox(const std::string& prompt, int style, const std::string& title) = 0;
    [[noreturn]] virtual void endProgram() = 0;
    virtual DateTime now() = 0;
    // A clock that never goes back and does not restart at midnight.
    virtual double monotonicSeconds() = 0;
    // One round of a wait: lets pending user events run. May throw (the
    // program ended, or a command abandoned the running sequence).
    virtual void doEvents() = 0;
    // A wait that serves events: rounds of event pumping while the condition
    // holds (the condition reads the clock and the pause flag).
    virtual void waitWhile(const std::function<bool()>& condition) = 0;
    // Prints the page image (the page with its visible controls). Returns
    // false, after telling the user, when nothing could be printed.
    virtual bool printPage(pm::Page& page) = 0;
    // Modification date-time of the running program's executable, as
    // "yyyy/mm/dd hh:mm:ss"; empty when it cannot be read.
    virtual std::string programFileDate() = 0;
    // The same for a file of the program's project ("" when absent).
    virtual std::string projectFileDate(const std::string& fileName) { return programFileDate(); }
    // Uniform random number in [0, 1).
    virtual double random() = 0;
    virtual void randomize(double seed) = 0;

    // The per-user folder where a program keeps the files it writes for the
    // user (records of a search), created when missing. Returns its path
    // whether or not it could be made; `error`, when given, receives the
    // reason it could not be created, or "" when the folder is there.
    std::string dataFolder(std::string* error = nullptr);

protected:
    // Where that folder lies; dataFolder creates it.
    virtual std::string dataFolderLocation() = 0;
};

// What the user is told when a page could not be printed (both front ends).
inline constexpr const char* kNotPrintedText = "印刷 されませんでした。";
inline constexpr const char* kNotPrintedTitle = "印刷";
inline constexpr int kNotPrintedStyle = kOkOnly | kExclamation;
// What the user is told when the printout could not be written to its file
// (the file's path named), in the same box.
std::string notWrittenText(const std::string& file);

Services& services();
// The installed services, or null.
Services* installed();
// Installs the services of the running program (not owned).
void install(Services* s);

}  // namespace svc
