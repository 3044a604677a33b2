/*
 * Drives a viewer form in tests: start hooks the waits and then shows the form, so every wait
 * records page mark, clock and note text and can click a menu entry from inside the running
 * display.
 */
#include "catalog_viewer_testing/viewer_test.h"

#include "pm/user_input.h"

namespace catalog_viewer::testing {
std::string pageMarkOn(const pm::Page& page) {
    std::string mark;
    for (const std::string& t : texts(page))
        if (t.size() > 2 && t.substr(t.size() - 2) == "/4") mark = t;
    return mark;
}

void ViewerTest::chooseMenu(pm::Page& form, int index) { pm::user::click(*form.find("mnu_Form1", index)); }

void ViewerTest::start(pm::Page& form, std::vector<Choice> choices) {
    // Choices count waits from here, so atWait 1 is this form's first.
    const long before = services->waits();
    services->onWaitBegin = [this, &form, choices, before](long n) {
        marks.push_back(pageMarkOn(form));
        clock.push_back(services->elapsed());
        notes.push_back(hasText(form, " 3 (sec) 後 次の 数値 表示 に 移ります"));
        for (const Choice& c : choices)
            if (c.atWait == n - before) chooseMenu(form, c.entry);
    };
    form.show();
}

}  // namespace catalog_viewer::testing
