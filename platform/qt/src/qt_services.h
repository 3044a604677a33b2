#pragma once
// The platform services of the real program: modal message boxes, the real
// clock, waits that keep the windows alive, printing through the printer.
#include <QElapsedTimer>
#include <random>

#include "print_page.h"
#include "svc/services.h"

namespace qtfront {

class QtServices : public svc::Services {
public:
    QtServices();

    int msgBox(const std::string& prompt, int style, const std::string& title) override;
    [[noreturn]] void endProgram() override;
    svc::DateTime now() override;
    double monotonicSeconds() override;
    void doEvents() override;
    void waitWhile(const std::function<bool()>& condition) override;
    bool printPage(pm::Page& page) override;
    std::string programFileDate() override;
    std::string projectFileDate(const std::string& fileName) override;
    double random() override;
    void randomize(double seed) override;

    // Where the user chooses the printer (the print dialog; tests answer it themselves).
    ChoosePrinter choosePrinter = runPrintDialog;

protected:
    // The per-user application data folder of the running program.
    std::string dataFolderLocation() override;

private:
    QElapsedTimer clock_;
    std::mt19937 generator_;
};

}  // namespace qtfront
