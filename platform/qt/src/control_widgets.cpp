/*
 * Mirrors model controls in Qt widgets, in one direction: nothing here writes back to a control.
 * Settings that depend only on the kind are made once at creation, while place, font, text and
 * value are written again by each sync. Places start as page millimetres, become page pixels with
 * finite input bounded, and are then shifted by the parent's origin. Scroll bar values pass
 * through a sign change that must be undone when a slider position is read back.
 */
#include "control_widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

#include "painter.h"

namespace qtfront {

namespace {
// Nonsense places (NaN, far off any screen) stay inside what Qt's integer
// geometry can add up without overflowing.
constexpr int kFarPx = 1 << 20;
}  // namespace

int mmToPx(double mm) {
    const double px = mm * kWidgetPxPerMm;
    // NaN fails both comparisons and becomes 0; an infinity takes the bound of its sign.
    // std::clamp would pass NaN through, and lround has no defined result for it.
    if (!std::isfinite(px)) return px > 0 ? kFarPx : px < 0 ? -kFarPx : 0;
    return static_cast<int>(std::lround(std::clamp(px, -double(kFarPx), double(kFarPx))));
}

QRect mmRect(double left, double top, double width, double height) {
    int x = mmToPx(left), y = mmToPx(top);
    // At 0.4 mm left and 0.4 mm wide, the edges 1.51 and 3.02 round to 2 and 3, so the width is 1,
    // though 0.4 mm alone rounds to 2. A negative width or height gives 0.
    return QRect(x, y, std::max(0, mmToPx(left + width) - x), std::max(0, mmToPx(top + height) - y));
}

QString displayText(const std::string& text) {
    QString s = QString::fromStdString(text);
    // The pair must go first: replacing the lone carriage returns before it would turn one "\r\n"
    // into two newlines.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// ---- scroll bars ----

namespace {
bool reversed(const pm::Control& bar) { return bar.min() > bar.max(); }
}  // namespace

int sliderFromValue(const pm::Control& bar, int value) { return reversed(bar) ? -value : value; }

// Negation undoes itself, so this is the exact inverse of sliderFromValue as long as Min and Max
// keep their order between the two calls.
int valueFromSlider(const pm::Control& bar, int slider) { return reversed(bar) ? -slider : slider; }

// ---- creation and mirroring ----

QWidget* createControlWidget(const pm::Control& c, QWidget* parent) {
    QWidget* w = nullptr;
    switch (c.kind()) {
        case pm::ControlKind::TextBox: {
            auto* e = new QLineEdit(parent);
            // No Qt editing of its own: no context menu, no drag and drop.
            e->setContextMenuPolicy(Qt::NoContextMenu);
            e->setDragEnabled(false);
            e->setAcceptDrops(false);
            // QLineEdit otherwise cuts text at 32767 characters.
            e->setMaxLength(std::numeric_limits<int>::max());  // the model's text is shown whole
            w = e;
            break;
        }
        case pm::ControlKind::Label: {
            auto* l = new QLabel(parent);
            l->setTextFormat(Qt::PlainText);  // a caption is never markup
            w = l;
            break;
        }
        case pm::ControlKind::CommandButton: {
            auto* b = new QPushButton(parent);
            b->setAutoDefault(false);
            w = b;
            break;
        }
        case pm::ControlKind::OptionButton: {
            auto* r = new QRadioButton(parent);
            // With auto-exclusion Qt would uncheck sibling buttons by itself and refuse to clear
            // the checked one, so a sync could not show a group with no choice made.
            r->setAutoExclusive(false);  // option groups belong to the model
            w = r;
            break;
        }
        case pm::ControlKind::CheckBox: w = new QCheckBox(parent); break;
        case pm::ControlKind::Frame: w = new QGroupBox(parent); break;
        case pm::ControlKind::Line:
            w = new QWidget(parent);
            // The widget covers the line's whole bounding box, so a diagonal would otherwise take
            // clicks meant for the controls beneath it.
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
            break;
        case pm::ControlKind::VScrollBar:
            w = new QScrollBar(Qt::Vertical, parent);
            w->setStyle(scrollBarStyle());
            break;
        case pm::ControlKind::Timer:
        // Returns at once because the code after the switch dereferences w.
        case pm::ControlKind::Menu: return nullptr;
    }
    // Qt never moves the focus by itself; the page window sets it from the model.
    w->setFocusPolicy(Qt::NoFocus);
    w->setObjectName(QString::fromStdString(c.id()));
    return w;
}

namespace {

// A line shape's widget covers the line's extent, with room for its width.
QRect lineRect(const pm::Control& c, QPoint containerOrigin) {
    const double ox = c.originX(), oy = c.originY();
    const QPointF a((ox + c.x1()) * kWidgetPxPerMm, (oy + c.y1()) * kWidgetPxPerMm);
    const QPointF b((ox + c.x2()) * kWidgetPxPerMm, (oy + c.y2()) * kWidgetPxPerMm);
    // A horizontal or vertical line has a box without height or width, so the margin is what makes
    // it visible. Width 3 gives 4 pixels on each side; a width of 0 or less counts as 1.
    const int margin = std::clamp(c.borderWidth(), 1, kWidestPen) + 1;
    // The end point may lie left of or above the start; normalizing keeps the size from being
    // negative.
    const QRectF box = QRectF(a, b).normalized();
    if (!std::isfinite(box.left()) || !std::isfinite(box.top()) || !std::isfinite(box.right()) ||
        !std::isfinite(box.bottom()))
        return {};
    const QRect far(-kFarPx, -kFarPx, 2 * kFarPx, 2 * kFarPx);
    // The cut to the far bounds is made in page pixels, before the shift into the parent's
    // coordinates.
    return (box.toAlignedRect().adjusted(-margin, -margin, margin, margin) & far).translated(-containerOrigin);
}

}  // namespace

// w must be the widget createControlWidget made for a control of this same kind: the casts below
// are unchecked, and the null it returns for timers and menus is not handled.
void syncControlWidget(QWidget* w, const pm::Control& c, QPoint containerOrigin) {
    if (c.kind() == pm::ControlKind::Line) {
        w->setGeometry(lineRect(c, containerOrigin));
    } else {
        w->setGeometry(mmRect(c.pageLeft(), c.pageTop(), c.width(), c.height()).translated(-containerOrigin));
        w->setFont(qfont(c.font(), kWidgetPxPerMm, w));
    }
    w->setEnabled(c.enabled());
    switch (c.kind()) {
        case pm::ControlKind::TextBox: {
            auto* e = static_cast<QLineEdit*>(w);
            QString t = QString::fromStdString(c.text());
            // setText drops the selection and undo history and signals a change, so equal text is
            // left alone.
            if (e->text() != t) e->setText(t);
            e->setCursorPosition(static_cast<int>(t.size()));  // the model types at the end
            e->setFrame(!c.borderless());
            e->setAlignment(c.align() == pm::TextAlign::Center  ? Qt::AlignHCenter | Qt::AlignVCenter
                            : c.align() == pm::TextAlign::Right ? Qt::AlignRight | Qt::AlignVCenter
                                                                : Qt::AlignLeft | Qt::AlignVCenter);
            break;
        }
        case pm::ControlKind::Label: static_cast<QLabel*>(w)->setText(displayText(c.text())); break;
        case pm::ControlKind::CommandButton: static_cast<QPushButton*>(w)->setText(displayText(c.text())); break;
        case pm::ControlKind::OptionButton: {
            auto* r = static_cast<QRadioButton*>(w);
            r->setText(displayText(c.text()));
            r->setChecked(c.value() != 0);
            break;
        }
        case pm::ControlKind::CheckBox: {
            auto* b = static_cast<QCheckBox*>(w);
            b->setText(displayText(c.text()));
            // Setting the partial state switches tristate on and the other states do not switch it
            // off, so it is reset here. Any value other than 0 and 2 shows as checked.
            b->setTristate(c.value() == 2);  // 2: greyed
            b->setCheckState(c.value() == 2 ? Qt::PartiallyChecked : c.value() ? Qt::Checked : Qt::Unchecked);
            break;
        }
        case pm::ControlKind::Frame: {
            auto* g = static_cast<QGroupBox*>(w);
            QString title = displayText(c.text());
            // displayText has already reduced the break styles to "\n", so one replacement joins
            // the lines: "A\r\nB" becomes "A B".
            title.replace(QLatin1Char('\n'), QLatin1Char(' '));
            g->setTitle(title);
            break;
        }
        case pm::ControlKind::VScrollBar: {
            auto* s = static_cast<QScrollBar*>(w);
            if (s->isSliderDown()) break;  // the user is dragging: the value follows on release
            // Setting range and value would emit the same signals as a user's scroll; they stay
            // blocked until the end of this case.
            QSignalBlocker block(s);
            // Min 100 and Max 0 give a = -100 and b = 0, and value 30 sits at -30. For Min 0 and
            // Max 100 nothing changes sign.
            int a = sliderFromValue(c, c.min()), b = sliderFromValue(c, c.max());
            s->setRange(std::min(a, b), std::max(a, b));
            s->setSingleStep(std::max(1, c.smallChange()));
            s->setPageStep(std::max(1, c.largeChange()));
            // Comes after setRange because Qt clamps a value to the current range: 50 set while
            // the old range was 0 to 10 would end up as 10.
            s->setValue(sliderFromValue(c, c.value()));
            break;
        }
        default: break;
    }
    w->update();  // the image shows the model's state, changed or not in the widget's own
    // Comes last, so a widget being shown already has its new place and content.
    w->setVisible(c.visible());
}

}  // namespace qtfront
