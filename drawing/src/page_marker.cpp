/*
 * Draws a small page-turning marker and records its direction in Page_Dir. The page must already
 * hold the label lblChange; without it a message appears and neither the marker nor Page_Dir
 * changes.
 */
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/page_mapping.h"
#include "drawing/rectangle.h"
#include "drawing/texts.h"
#include "fw/control_names.h"
#include "fw/ctl.h"
#include "pm/control.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace drawing {

int16_t Page_Dir = 0;

namespace {
// Part of the kit state that resetKit brings back.
RESETS_ENTRY("drawing kit", resets::Layer::Kit, &resetKit);
}  // namespace

void gAw_Change_Page(int16_t Dir, float X, float Y) {
    scaleOrOne();
    pm::Control* label = fw::Ctl(fw::names::lblChange);
    if (!label) {
        svc::services().msgBox(
            "PubObj に 'lblChange'の名称の ﾗﾍﾞﾙを 設けて下さい\r\r"
            "AutoSize,BorderStyle,Height,Width は このSubの中で決めます。\r\r"
            "位置は 決めておいて下さい。",
            svc::kOkOnly, "Sub gAw_Change_Page");
        return;
    }
    label->setAutoSize(false);
    label->setBorderless(true);
    label->setHeight(6);
    label->setWidth(19.4);
    // The mapping divides by Ko, so multiplying here keeps the marker 19 by 3.8 mm on the page at
    // any scale.
    const float w = 19 * Ko, h = 3.8f * Ko;
    switch (Dir) {
        case 0:
            Page_Dir = 0;
            // Tens digit 1 selects the filled form without black edges, painted over the same box
            // the other directions outline. The radius is not used for it.
            Gs(12.999f, X, Y, 0, w, h, 1);
            break;
        case -1:
            Page_Dir = -1;
            gMoji_Size(12.999f, X + 1.3f * Ko, Y - 1.2f * Ko, 9, "前のﾍﾟ-ｼﾞへ　");
            Gs(2.009f, X, Y, 0, w, h, 1);
            break;
        case 1:
            Page_Dir = 1;
            gMoji_Size(1.0091f, X + 1.3f * Ko, Y - 1.2f * Ko, 9, "次のﾍﾟ-ｼﾞへ　");
            Gs(2.009f, X, Y, 0, w, h, 1);
            break;
        default: break;
    }
}

}  // namespace drawing
