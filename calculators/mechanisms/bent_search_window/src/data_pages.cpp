/*
 * Shows the kept rows of the last search as tables on a second window, one page at a time. Opening
 * the window, loading it and picking a page option all lead to Print_Data, which copies the page's
 * rows from the shared table fw::R_ into fw::O_, rounded to 3 decimals, sets the columns for the
 * searched stroke, prints, and adds the group headings. The row count and the stroke come from
 * result_pages.cpp, so showPages must have run before there are rows to print.
 */
#include <algorithm>
#include <string>

#include "bent_coupler/ratio_search.h"
#include "bent_coupler/result_page.h"
#include "bent_search_window/bent_search_window.h"
#include "bent_search_window/data_pages.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/pen.h"
#include "fw/print_columns.h"
#include "fw/printing.h"
#include "fw/rounding.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"

namespace bent_search_window {

namespace {

using pm::ControlKind;

constexpr float kX0 = 25, kY0 = 15;
// The page title stands above the group headings (the two would meet at
// y0 - 4).
constexpr float kTitleY = kY0 - 9;

void designDataPages(pm::Page& p) {
    p.setBackColor(pm::kWhite);
    p.setMaximised(true);
    auto& frame = p.add(ControlKind::Frame, "fraPrint");
    frame.setText("表示");
    frame.move(2, 30, 20, 15);
    static const char* const pages[] = {"", "1頁目", "2頁目"};
    for (int i = 1; i <= 2; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optPrint", i);
        o.setText(pages[i]);
        o.setContainer("fraPrint");
        o.move(2, 4 + 5.0 * (i - 1), 16, 4.5);
    }
    auto& end = p.add(ControlKind::CommandButton, "cmdEnd");
    end.setText("終了");
    end.move(5, 48, 14, 7);
    fw::addFrameworkControls(p);
    static const char* const menu[] = {".", "        <--- 戻る", "     印刷", "     終了"};
    fw::addMenu(p, "mnu_Form3", menu);
}

// The group headings over the columns and the thin lines that bound them.
void groupHeadings(float stroke) {
    // Standing in the middle of the 5 mm band over the header, clear of its rules.
    const float y = kY0 + 2;
    fw::Moji_XY_M4(0, fw::Col_X(1) + 7, y, 10, bent_coupler::strokeHeading(stroke));
    fw::Moji_XY_M4(0, fw::Col_X(5) + 5, y, 10, "折れ角");
    fw::Moji_XY_M4(0, fw::Col_X(6) + 15, y, 10, "ｾﾝﾀ 位置");
    fw::Moji_XY_M4(0, fw::Col_X(10) + 10, y, 10, "ｱ-ﾑ角");
    fw::LineX(9, fw::Col_X(1), kY0 - 5, fw::Col_X(13));
    // The rules part the columns into the groups 1-4, 5, 6-9, 10-11 and 12; a column put in front
    // or between shifts these numbers and the heading places above.
    for (int j : {1, 5, 6, 10, 12, 13}) fw::LineY(9, fw::Col_X(j), kY0, kY0 - 5);
}

void load(int) {
    // Guidance starts off on each load: menu entry 0 passes AN_Mode == 0 as the new state, so the
    // first choice after loading turns it on.
    fw::AN_Mode = 0;
    if (pm::Control* an = DataForm.find(fw::names::lblAN)) an->setVisible(false);
    fw::PubObj = &DataForm;
    DataForm.show();
    DataForm.setCaption(fw::Pro_Name + "          " + fw::Pro_Date);
    fw::Sousa_Hide_5();
    Print_Data(1);
}

void menu(int index) {
    switch (index) {
        case 0: fw::setGuidance(DataForm, fw::AN_Mode == 0); break;
        case 1: fw::backToMainForm(DataForm); break;
        case 2:
            if (pm::Control* end = DataForm.find("cmdEnd")) end->setVisible(false);
            fw::Printer_Print();
            if (pm::Control* end = DataForm.find("cmdEnd")) end->setVisible(true);
            break;
        case 3: fw::endProgram();
        default: break;
    }
}

void designWithHandlersDataPages(pm::Page& p) {
    designDataPages(p);
    p.on(pm::Event::Load, "", load);
    p.on(pm::Event::Click, "optPrint", [](int i) {
        if (pm::Control* o = DataForm.find("optPrint", i)) o->setValue(0);
        Print_Data(i);
    });
    p.on(pm::Event::Click, "mnu_Form3", menu);
    p.on(pm::Event::Close, "", [](int) { fw::backToMainForm(DataForm); });
}

}  // namespace

pm::Page DataForm("Form3", designWithHandlersDataPages);

// Without the first test, page 0 would compute kept + kDataRowsPerPage and claim a full page. For
// valid pages the clamp shares out the rows: one row more than kDataRowsPerPage gives a full page
// 1 and 1 row on page 2, and fewer rows give page 2 zero, not a negative count.
int dataPageRows(int page, int kept) {
    if (page < 1 || page > kDataPages) return 0;
    return std::clamp(kept - kDataRowsPerPage * (page - 1), 0, kDataRowsPerPage);
}

void Print_Data(int page) {
    if (page < 1 || page > kDataPages) return;
    fw::PubObj = &DataForm;
    // Rows beyond the search's own are left blank, never an older search's.
    const int k = std::min(dataPageRows(page, keptRows()), fw::O_.lastRow());
    const int lastCol = std::min(bent_coupler::kColumns, fw::O_.lastCol());
    for (int i = 1; i <= k; ++i)
        for (int j = 0; j <= lastCol; ++j) fw::O_(i, j) = fw::Pround(fw::R_(i + kDataRowsPerPage * (page - 1), j), 3);
    DataForm.cls();
    fw::Moji_XY_M4(1, kX0 + 7, kTitleY, -10, "結果表示");
    fw::Moji_XY_M4(0, kX0 + 25, kTitleY, -10, fw::NumText(page) + " / " + fw::NumText(kDataPages) + " ﾍﾟ-ｼﾞ");
    const page_store::PageLayout& layout = bent_coupler::resultPageLayout(searchedStroke());
    for (std::size_t j = 0; j < layout.columns.size(); ++j) fw::setPrintColumn(static_cast<int>(j), layout.columns[j]);
    // Rows 1, 6, 11 and so on answer true. An empty page has k = 0, yet the range passed still
    // ends at 1.
    fw::setRowRules(2, std::max(k, 1), [](int row) { return (row - 1) % 5 == 0; });
    fw::PrintJL_2(kX0, kY0, 10, 0, 2, -1, k, bent_coupler::kColHdef);
    groupHeadings(searchedStroke());
    fw::Row_Flag_Clr();
}

void openDataPages() {
    fw::PubObj = &DataForm;
    // The first opening runs the load handler, which prints page 1 itself; a later one only shows
    // the window, which may have been left on another page, so page 1 is printed below in both
    // cases.
    if (!DataForm.loaded())
        DataForm.load();
    else
        DataForm.show();
    if (pm::Control* o = DataForm.find("optPrint", 1)) o->setValue(0);
    Print_Data(1);
}

}  // namespace bent_search_window
