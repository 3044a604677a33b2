#pragma once
#include "span_member_picker.h"
#include "window_fixture.h"

// The window started headless, driven as a user drives it.
class WindowTest : public WindowFixture {
protected:
    WindowTest() : WindowFixture(span_member_picker::Form1) {}
};
