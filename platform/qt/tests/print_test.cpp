// Printing from a window: the file proposed when printing to a file, a
// printout written there, and a file that cannot be written told to the user
// with the page left as it was.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "model_entry.h"
#include "pm/dump.h"
#include "pm/page.h"
#include "print_page.h"
#include "qt_services.h"
#include "qt_test_app.h"

namespace {

// A run of blanks, separators and control characters becomes one underscore, and a run at either
// end disappears. A name with nothing left over falls back to 印刷, so the result never starts with
// a bare underscore and date.
TEST(PrintFileName, ProgramAndDateWithoutSeparators) {
    const QDate date(2026, 12, 16);
    struct Case {
        const char* program;
        const char* name;
    };
    // In the second case the single space, each slash and the double space give one underscore
    // apiece. In the third the leading "../..\" vanishes whole, which leaves etc_passwd. In the
    // fourth ">:" and "\r\n" each shrink to one underscore.
    const Case cases[] = {
        {"shaft_torque", "shaft_torque_2026-12-16.pdf"},
        {"材料力学 26/12/16  R", "材料力学_26_12_16_R_2026-12-16.pdf"},
        {"../..\\etc/passwd", "etc_passwd_2026-12-16.pdf"},
        {"a<b>:c|d?e*f\"g\th\r\ni", "a_b_c_d_e_f_g_h_i_2026-12-16.pdf"},
        {" .hidden ", "hidden_2026-12-16.pdf"},
        {"", "印刷_2026-12-16.pdf"},
        {"/ /", "印刷_2026-12-16.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qtfront::printFileName(QString::fromUtf8(c.program), date), QString::fromUtf8(c.name)) << c.program;
    // A default QDate is null: the date is left out together with its underscore.
    EXPECT_EQ(qtfront::printFileName("beam", QDate()), "beam.pdf");
    // In a folder, never below it.
    const QString path = qtfront::proposedPrintPath("材料力学 26/12/16  R", date);
    // Slashes left in the program name would make "材料力学 26/12" part of the folder, which does not
    // exist, and isDir() would fail.
    EXPECT_TRUE(QFileInfo(QFileInfo(path).path()).isDir()) << path.toStdString();
    EXPECT_EQ(QFileInfo(path).fileName(), "材料力学_26_12_16_R_2026-12-16.pdf");
}

class PrintTest : public ::testing::Test {
protected:
    // Runs before the first fixture object is built, so the QtServices member is constructed with
    // the QApplication already there.
    static void SetUpTestSuite() { qt_test::ensureApp(); }

    void SetUp() override {
        qtfront::resetProgramState();
        // Read before install(), which would otherwise make this the fixture's own services.
        previous = svc::installed();
        svc::install(&services);
        page.load();
        page.setCaption("梁の計算 26/12/16  R");
        page.line(10, 10, 200, 150, pm::kBlack);
        page.print("印刷 Print");
        page.add(pm::ControlKind::CommandButton, "cmdCalc").setText("計算");
    }
    void TearDown() override {
        // The services are a member and die with the fixture, so the earlier ones go back in
        // first; otherwise a dangling pointer would stay installed.
        svc::install(previous);
        qtfront::resetProgramState();
    }

    // Answers the next message box, keeping its text.
    void answerNextBox() {
        // Call this before the code that opens the box, because that code blocks until the box is
        // closed. The zero timer waits for an event loop, and the first one to run is the box's
        // own. If another kind of modal widget, or none, is active by then, nothing is clicked and
        // boxText stays empty.
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            boxText = box->text();
            box->button(QMessageBox::Ok)->click();
        });
    }

    qtfront::QtServices services;
    svc::Services* previous = nullptr;
    pm::Page page{"FormPrint"};
    QString boxText;
};

TEST_F(PrintTest, PrintsToTheChosenFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath("page.pdf");
    QString offered, docName;
    // Stands in for the print dialog: returning true accepts the printer as it is now set up.
    services.choosePrinter = [&](QPrinter& printer, QWidget*) {
        // Taken before setOutputFileName() below replaces the proposed name.
        offered = printer.outputFileName();
        docName = printer.docName();
        printer.setOutputFileName(file);
        return true;
    };
    EXPECT_TRUE(services.printPage(page));
    // QFileInfo gives size 0 for a missing file, so this covers existence as well as content.
    EXPECT_GT(QFileInfo(file).size(), 500);
    // The dialog offers a file named after the program and today, no caption in it.
    const QString proposed = qtfront::proposedPrintPath(QCoreApplication::applicationName(), QDate::currentDate());
    // completeBaseName() cuts at the last dot only, so shaft_torque_2026-12-16.pdf would give
    // shaft_torque_2026-12-16.
    EXPECT_EQ(docName, QFileInfo(proposed).completeBaseName());
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        EXPECT_EQ(offered, proposed);
    }
}

// The PDF's text holds what the page shows, underscores included: names
// such as L_Set are found and copied from the printout as they read.
TEST_F(PrintTest, PdfTextHoldsTheUnderscoresThePageShows) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is needed: scripts/install-deps.sh installs it";
    page.setCurrentX(20);
    page.setCurrentY(40);
    page.print("L_Set = 12   Pro_Name __init");
    page.add(pm::ControlKind::Label, "lblName").setText("txt_Inp(3)");
    page.find("lblName")->move(20, 60, 60, 5);
    QTemporaryDir dir;
    const QString file = dir.filePath("names.pdf");
    services.choosePrinter = [&](QPrinter& printer, QWidget*) {
        printer.setOutputFileName(file);
        return true;
    };
    ASSERT_TRUE(services.printPage(page));
    QProcess extract;
    // The final "-" sends the text to standard output, and -layout keeps the words placed as on
    // the page.
    extract.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    ASSERT_TRUE(extract.waitForFinished(30000));
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    // The words on either side of the three blanks are looked for separately, so the width of that
    // gap in the extracted text does not matter.
    EXPECT_TRUE(text.contains(QStringLiteral("L_Set = 12"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Pro_Name __init"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("txt_Inp(3)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("印刷 Print"))) << text.toStdString();
}

// Where no printer is installed, the print dialog accepted as it opens
// prints the page into the proposed file in the documents folder.
TEST_F(PrintTest, DialogWithoutPrinterWritesTheProposedFile) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath("Documents"));
    const QByteArray realHome = qgetenv("HOME");
    // HOME changes before the proposed path is worked out, so that path and the one printPage()
    // uses both lie in the temporary home. The assertion that can leave the test early stands
    // above this line, while HOME is still the real one.
    qputenv("HOME", home.path().toLocal8Bit());
    const QString proposed = qtfront::proposedPrintPath(QCoreApplication::applicationName(), QDate::currentDate());
    QString error;
    // Runs inside the dialog's event loop, while printPage() below is waiting for it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialog->accept();
        // A refused file keeps the dialog open with a message box over it.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // The message is kept to explain a failure below. The box is closed first and then the
            // dialog, so that printPage() returns instead of waiting for good.
            error = box->text();
            box->accept();
            dialog->reject();
        }
    });
    const bool printed = services.printPage(page);
    qputenv("HOME", realHome);
    EXPECT_TRUE(printed) << error.toStdString();
    // Shows that the changed HOME took effect and the printout did not land in the user's own
    // documents.
    EXPECT_TRUE(proposed.startsWith(home.path())) << proposed.toStdString();
    EXPECT_GT(QFileInfo(proposed).size(), 500) << proposed.toStdString();
}

TEST_F(PrintTest, UnwritableFileIsToldAndThePageKept) {
    QTemporaryDir dir;
    // The parent folder is missing, so the file cannot be opened whatever rights the tests run
    // with.
    const QString file = dir.filePath("no-such-folder/page.pdf");
    services.choosePrinter = [&](QPrinter& printer, QWidget*) {
        printer.setOutputFileName(file);
        return true;
    };
    const std::string before = pm::dump(page);
    answerNextBox();
    EXPECT_FALSE(services.printPage(page));
    EXPECT_TRUE(boxText.contains(file)) << boxText.toStdString();
    EXPECT_TRUE(boxText.contains("書き込めません")) << boxText.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(pm::dump(page), before);
    EXPECT_TRUE(page.loaded());
    EXPECT_FALSE(qtfront::programEnding());
}

TEST_F(PrintTest, CancelledDialogIsToldAsNotPrinted) {
    services.choosePrinter = [](QPrinter&, QWidget*) { return false; };
    answerNextBox();
    EXPECT_FALSE(services.printPage(page));
    EXPECT_EQ(boxText, QString::fromUtf8(svc::kNotPrintedText));
}

}  // namespace

TEST(QtServicesData, DataFolderIsTheApplicationDataLocationCreated) {
    qt_test::ensureApp();
    QStandardPaths::setTestModeEnabled(true);  // the test location, not the user's
    qtfront::QtServices services;
    const std::string expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    // A value dataFolder() has to overwrite: the empty string expected below shows that it clears
    // the error on success.
    std::string error = "unset";
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(services.dataFolder(&error), expected);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(QDir(QString::fromStdString(expected)).exists());
    // Removed so that the next run starts without the folder and its existence again shows that
    // dataFolder() made it.
    QDir(QString::fromStdString(expected)).removeRecursively();
    // Test mode holds for the whole process, so it is switched off for the tests that follow.
    QStandardPaths::setTestModeEnabled(false);
}
