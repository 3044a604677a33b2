/*
 * Turns a page into plain text, one record per line: the page's state, caption and focus, then its
 * shown controls, then its drawing in list order. The helpers format colours, lengths, angles,
 * fonts and pens, and dump() joins their results according to the kind of each control or
 * primitive. Line breaks in captions and texts are escaped, so a text of several lines cannot
 * split a record.
 */
#include "pm/dump.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace pm {

// Hex without leading zeros: 255 gives &HFF and 0 gives &H0. The cast supplies the unsigned
// argument that %X expects.
std::string colourText(Colour c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "&H%X", static_cast<unsigned>(c));
    return buf;
}

std::string mm(double v) {
    char buf[32];
    if (std::abs(v) < 0.005) v = 0;  // no "-0.00"
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

namespace {

// Escapes carriage returns, line feeds and double quotes; other bytes pass unchanged, so UTF-8
// text stays readable.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '"')
            out += "\\\"";
        else
            out += c;
    }
    return out + "\"";
}

std::string fontText(const FontSpec& f) {
    std::ostringstream o;
    o << "size=" << f.size;
    if (f.bold) o << " bold";
    if (f.underline) o << " underline";
    if (f.vertical()) o << " vertical";
    return o.str();
}

// The switch has no default, so a compiler can warn when a new style lacks a case; a value outside
// the cases gives "?".
const char* styleName(LineStyle s) {
    switch (s) {
        case LineStyle::Solid: return "solid";
        case LineStyle::Dash: return "dash";
        case LineStyle::Dot: return "dot";
        case LineStyle::DashDot: return "dashdot";
        case LineStyle::DashDotDot: return "dashdotdot";
        case LineStyle::Transparent: return "none";
        case LineStyle::InsideSolid: return "inside";
    }
    return "?";
}

// Starts with a blank so that it can follow the coordinates directly. Filled shapes and text are
// written with a colour alone instead.
std::string pen(const Primitive& p) {
    return " pen=" + colourText(p.colour) + "/" + std::to_string(p.width) + "/" + styleName(p.style);
}

// Primitives hold angles in radians; half of pi comes out as 90.00.
std::string deg(double radians) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", radians * 180.0 / 3.14159265358979323846);
    return buf;
}

}  // namespace

std::string dump(Page& page) {
    std::ostringstream o;
    o << "page " << page.name() << (page.loaded() ? " loaded" : " unloaded") << (page.visible() ? " shown" : " hidden")
      << "\n";
    o << "caption " << quoted(page.caption()) << "\n";
    o << "focus " << (page.focus() ? page.focus()->id() : std::string("-")) << "\n";
    for (const auto& cp : page.controls()) {
        Control& c = *cp;
        // A Timer is skipped whatever shown() says.
        if (!c.shown() || c.kind() == ControlKind::Timer) continue;
        o << "control " << kindName(c.kind()) << " " << c.id();
        // A frame's children are placed from the frame's top left.
        if (const Control* frame = c.containerControl()) o << " in " << frame->id();
        // A line shape is described by its two ends, so its record finishes here, without text,
        // font or size.
        if (c.kind() == ControlKind::Line) {
            o << " from " << mm(c.x1()) << "," << mm(c.y1()) << " to " << mm(c.x2()) << "," << mm(c.y2())
              << " colour=" << colourText(c.borderColor()) << "\n";
            continue;
        }
        o << " text=" << quoted(c.text());
        if (c.kind() == ControlKind::OptionButton || c.kind() == ControlKind::CheckBox ||
            c.kind() == ControlKind::VScrollBar)
            o << " value=" << c.value();
        // A menu's record stops after its text and enabled state; position, colours and font are
        // not written for it.
        if (c.kind() == ControlKind::Menu) {
            o << (c.enabled() ? "" : " disabled") << "\n";
            continue;
        }
        // Defaults stay silent: no align word means neither centred nor right-aligned, and only a
        // disabled control mentions its state.
        o << " at " << mm(c.left()) << "," << mm(c.top()) << " size " << mm(c.width()) << "x" << mm(c.height())
          << " fore=" << colourText(c.foreColor()) << " back=" << (c.transparent() ? "none" : colourText(c.backColor()))
          << " " << fontText(c.font())
          << (c.align() == TextAlign::Center  ? " align=center"
              : c.align() == TextAlign::Right ? " align=right"
                                              : "")
          << (c.enabled() ? "" : " disabled") << "\n";
    }
    for (const auto& p : page.displayList()) {
        switch (p.kind) {
            case Primitive::Kind::Line:
                o << "line " << mm(p.x1) << "," << mm(p.y1) << " " << mm(p.x2) << "," << mm(p.y2) << pen(p) << "\n";
                break;
            case Primitive::Kind::Point: o << "point " << mm(p.x1) << "," << mm(p.y1) << pen(p) << "\n"; break;
            case Primitive::Kind::Box:
                o << "box " << mm(p.x1) << "," << mm(p.y1) << " " << mm(p.x2) << "," << mm(p.y2) << pen(p) << "\n";
                break;
            case Primitive::Kind::FilledBox:
                o << "fill-box " << mm(p.x1) << "," << mm(p.y1) << " " << mm(p.x2) << "," << mm(p.y2)
                  << " colour=" << colourText(p.colour) << "\n";
                break;
            case Primitive::Kind::Circle:
                o << "circle " << mm(p.x1) << "," << mm(p.y1) << " r=" << mm(p.radius) << pen(p) << "\n";
                break;
            // Start and end are written as stored, neither swapped nor brought into one turn.
            case Primitive::Kind::Arc:
                o << "arc " << mm(p.x1) << "," << mm(p.y1) << " r=" << mm(p.radius) << " from " << deg(p.startAngle)
                  << " to " << deg(p.endAngle) << pen(p) << "\n";
                break;
            case Primitive::Kind::FilledSector:
                o << "fill-sector " << mm(p.x1) << "," << mm(p.y1) << " r=" << mm(p.radius) << " from "
                  << deg(p.startAngle) << " to " << deg(p.endAngle) << " colour=" << colourText(p.colour) << "\n";
                break;
            // Vertices come in stored order, and the first is not repeated at the end.
            case Primitive::Kind::FilledPolygon:
                o << "fill-polygon";
                for (const auto& pt : p.points) o << " " << mm(pt.x) << "," << mm(pt.y);
                o << " colour=" << colourText(p.colour) << "\n";
                break;
            case Primitive::Kind::Text:
                o << "text " << mm(p.x1) << "," << mm(p.y1) << " " << fontText(p.font)
                  << " colour=" << colourText(p.colour) << " " << quoted(p.text) << "\n";
                break;
        }
    }
    return o.str();
}

}  // namespace pm
