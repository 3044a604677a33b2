#include "control_widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

#include "painter.h"

namespace qtfront {

int mmToPx(double mm) {
    // Nonsense places (NaN, far off any screen) stay inside what Qt's
    // integer geometry can add up without overflowing.
    constexpr double kFarPx = 1 << 20;
    const double px = mm * kWidgetPxPerMm;
    if (!std::isfinite(px)) return px > 0 ? static_cast<int>(kFarPx) : px < 0 ? -static_cast<int>(kFarPx) : 0;
    return static_cast<int>(std::lround(std::clamp(px, -kFarPx, kFarPx)));
}

QRect mmRect(double left, double top, double width, double height) {
    int x = mmToPx(left), y = mmToPx(top);
    return QRect(x, y, std::max(0, mmToPx(left + width) - x), std::max(0, mmToPx(top + height) - y));
}

QString displayText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// ---- labels ----

CellLabel::CellLabel(QWidget* parent) : QLabel(parent) {}

void CellLabel::mirror(const pm::Control& c) {
    text_ = c.text();
    font_ = c.font();
    fore_ = c.enabled() ? toQColor(c.foreColor()) : palette().color(QPalette::Disabled, QPalette::WindowText);
    back_ = toQColor(c.backColor());
    transparent_ = c.transparent();
    align_ = c.align();
    setText(displayText(c.text()));  // read back by tests and accessibility; painting is ours
    update();
}

void CellLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!transparent_) p.fillRect(rect(), back_);
    double lineHeight = pm::textHeight(font_.size) * kWidgetPxPerMm;
    auto lines = pm::splitLines(text_);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const double w = pm::textWidth(lines[i], font_.size) * kWidgetPxPerMm;
        const double x = align_ == pm::TextAlign::Center ? (width() - w) / 2 : align_ == pm::TextAlign::Right ? width() - w : 0;
        drawCellText(p, lines[i], font_, QPointF(x, i * lineHeight), kWidgetPxPerMm, fore_);
    }
}

// ---- line shapes ----

LineShape::LineShape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LineShape::mirror(const pm::Control& c, QPoint containerOrigin) {
    const double ox = c.originX(), oy = c.originY();
    QPointF a((ox + c.x1()) * kWidgetPxPerMm - containerOrigin.x(), (oy + c.y1()) * kWidgetPxPerMm - containerOrigin.y());
    QPointF b((ox + c.x2()) * kWidgetPxPerMm - containerOrigin.x(), (oy + c.y2()) * kWidgetPxPerMm - containerOrigin.y());
    width_ = c.borderWidth();
    colour_ = toQColor(c.borderColor());
    int margin = width_ + 1;
    QRect area = QRectF(a, b).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    setGeometry(area);
    from_ = a - area.topLeft();
    to_ = b - area.topLeft();
    update();
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(colour_);
    pen.setWidth(width_);
    p.setPen(pen);
    p.drawLine(from_, to_);
}

// ---- scroll bars ----

namespace {
bool reversed(const pm::Control& bar) { return bar.min() > bar.max(); }
}  // namespace

int sliderFromValue(const pm::Control& bar, int value) { return reversed(bar) ? -value : value; }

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
            e->setMaxLength(std::numeric_limits<int>::max());  // the model's text is shown whole
            w = e;
            break;
        }
        case pm::ControlKind::Label: w = new CellLabel(parent); break;
        case pm::ControlKind::CommandButton: {
            auto* b = new QPushButton(parent);
            b->setAutoDefault(false);
            w = b;
            break;
        }
        case pm::ControlKind::OptionButton: {
            auto* r = new QRadioButton(parent);
            r->setAutoExclusive(false);  // option groups belong to the model
            w = r;
            break;
        }
        case pm::ControlKind::CheckBox: w = new QCheckBox(parent); break;
        case pm::ControlKind::Frame: w = new QGroupBox(parent); break;
        case pm::ControlKind::Line: w = new LineShape(parent); break;
        case pm::ControlKind::VScrollBar: w = new QScrollBar(Qt::Vertical, parent); break;
        case pm::ControlKind::Timer:
        case pm::ControlKind::Menu: return nullptr;
    }
    // Qt never moves the focus by itself; the page window sets it from the model.
    w->setFocusPolicy(Qt::NoFocus);
    w->setObjectName(QString::fromStdString(c.id()));
    return w;
}

namespace {

void setColours(QWidget* w, QPalette::ColorRole back, QPalette::ColorRole fore, const pm::Control& c) {
    QPalette pal = w->palette();
    pal.setColor(back, toQColor(c.backColor()));
    pal.setColor(QPalette::Active, fore, toQColor(c.foreColor()));
    pal.setColor(QPalette::Inactive, fore, toQColor(c.foreColor()));
    w->setPalette(pal);
}

}  // namespace

void syncControlWidget(QWidget* w, const pm::Control& c, QPoint containerOrigin) {
    if (c.kind() == pm::ControlKind::Line) {
        static_cast<LineShape*>(w)->mirror(c, containerOrigin);
    } else {
        w->setGeometry(mmRect(c.pageLeft(), c.pageTop(), c.width(), c.height()).translated(-containerOrigin));
        w->setFont(qfont(c.font(), kWidgetPxPerMm));
    }
    w->setEnabled(c.enabled());
    switch (c.kind()) {
        case pm::ControlKind::TextBox: {
            auto* e = static_cast<QLineEdit*>(w);
            QString t = QString::fromStdString(c.text());
            if (e->text() != t) e->setText(t);
            e->setCursorPosition(static_cast<int>(t.size()));  // the model types at the end
            e->setFrame(!c.borderless());
            e->setAlignment(c.align() == pm::TextAlign::Center  ? Qt::AlignHCenter | Qt::AlignVCenter
                            : c.align() == pm::TextAlign::Right ? Qt::AlignRight | Qt::AlignVCenter
                                                                : Qt::AlignLeft | Qt::AlignVCenter);
            setColours(e, QPalette::Base, QPalette::Text, c);
            break;
        }
        case pm::ControlKind::Label: static_cast<CellLabel*>(w)->mirror(c); break;
        case pm::ControlKind::CommandButton:
            static_cast<QPushButton*>(w)->setText(displayText(c.text()));
            setColours(w, QPalette::Button, QPalette::ButtonText, c);
            break;
        case pm::ControlKind::OptionButton: {
            auto* r = static_cast<QRadioButton*>(w);
            r->setText(displayText(c.text()));
            r->setChecked(c.value() != 0);
            setColours(w, QPalette::Window, QPalette::WindowText, c);
            r->setAutoFillBackground(true);
            break;
        }
        case pm::ControlKind::CheckBox: {
            auto* b = static_cast<QCheckBox*>(w);
            b->setText(displayText(c.text()));
            b->setTristate(c.value() == 2);  // 2: greyed
            b->setCheckState(c.value() == 2 ? Qt::PartiallyChecked : c.value() ? Qt::Checked : Qt::Unchecked);
            setColours(w, QPalette::Window, QPalette::WindowText, c);
            b->setAutoFillBackground(true);
            break;
        }
        case pm::ControlKind::Frame: {
            auto* g = static_cast<QGroupBox*>(w);
            QString title = displayText(c.text());
            title.replace(QLatin1Char('\n'), QLatin1Char(' '));
            g->setTitle(title);
            setColours(w, QPalette::Window, QPalette::WindowText, c);
            g->setAutoFillBackground(true);
            break;
        }
        case pm::ControlKind::VScrollBar: {
            auto* s = static_cast<QScrollBar*>(w);
            if (s->isSliderDown()) break;  // the user is dragging: the value follows on release
            QSignalBlocker block(s);
            int a = sliderFromValue(c, c.min()), b = sliderFromValue(c, c.max());
            s->setRange(std::min(a, b), std::max(a, b));
            s->setSingleStep(std::max(1, c.smallChange()));
            s->setPageStep(std::max(1, c.largeChange()));
            s->setValue(sliderFromValue(c, c.value()));
            break;
        }
        default: break;
    }
    w->setVisible(c.visible());
}

}  // namespace qtfront
