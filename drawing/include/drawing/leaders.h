#pragma once
#include <cstdint>
#include <string>

#include "drawing/page_mapping.h"

// Leaders, the block arrow and the page marker. Direction codes: 1 = 60,
// 2 = 120, 3 = 240, 4 = 300 degrees; any other code is itself the angle.
namespace drawing {

extern float Leader_Dir;  // integer part of the last gLeader code
extern int16_t Page_Dir;  // the last marker of gAw_Change_Page: -1, 0, 1

// A dot at (X, Y), a line of length L in the code's direction, a shelf and
// the text on it (right of the elbow when the leader points right).
void gLeader(float Typ, float X, float Y, float L, const std::string& Text);
// A rectangle on the page, mm, y downward.
struct PageRect {
    double left = 0, top = 0, right = 0, bottom = 0;
};
// Whether the stroke from (x1, y1) to (x2, y2) runs through the inside of
// the rectangle; a stroke along or outside its border does not. Label
// placers use it to keep lines off texts.
bool strokeThrough(const PageRect& b, double x1, double y1, double x2, double y2);
// Where gLeader with these arguments would write its text (the white
// ground under it), drawing nothing: a caller can keep the label off a
// place before it draws.
PageRect gLeaderTextBox(float Typ, float X, float Y, float L, const std::string& Text);
// Radius leader for the circle of radius R about (X, Y): from the centre
// out to an elbow L page mm beyond the circle, an arrowhead on the circle,
// the shelf and the text followed by |R|. R = 0: a plain leader. Leaves
// in Down_X the x where the text starts.
void gLeader_R(float Typ, float X, float Y, float R, float L, const std::string& Text);
// Where gLeader_R with these arguments writes its text, drawing nothing;
// `elbow`, when given, gets the page point where its leader meets the shelf.
PageRect gLeader_RTextBox(float Typ, float X, float Y, float R, float L, const std::string& Text,
                          PagePoint* elbow = nullptr);
// A leader of length L with a 3 mm black head pointing into (X, Y).
void gLeader_Arrow(float Typ, float X, float Y, float L, const std::string& Text);

// Block arrow (load arrow), tip at (X, Y) pointing along Ang: head
// Int(|Typ|) page mm (0: 3), total length L page mm (at least the head);
// outline in the colour of the decimals, an axis when Typ < 0. Writes its
// outline to rows 0 to 8 of V_.
void gArrow_Bold(float Typ, float X, float Y, float Ang, float L);

// The framed marker "前のﾍﾟ-ｼﾞへ" (Dir -1) or "次のﾍﾟ-ｼﾞへ" (Dir 1) at
// (X, Y), or its erasure (Dir 0); shapes the page's label lblChange to
// 19.4 x 6 mm as the place the user clicks. A page without lblChange gets
// a message and nothing else.
void gAw_Change_Page(int16_t Dir, float X, float Y);

}  // namespace drawing
