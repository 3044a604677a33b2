// The widget style of the application, and the one of the page's scroll
// bars, whose parts lie where the page image draws them.
#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include "control_widgets.h"
#include "painter.h"

namespace qtfront {

namespace {

constexpr const char* kStyleName = "Fusion";

// Qt works out from these places which part a press hits and how far a
// dragged thumb has gone; the page window paints the bar with its image.
class ScrollBarStyle : public QProxyStyle {
public:
    ScrollBarStyle() : QProxyStyle(QStyleFactory::create(kStyleName)) {}

    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt);
        if (cc != CC_ScrollBar || !bar || bar->orientation != Qt::Vertical)
            return QProxyStyle::subControlRect(cc, opt, sc, widget);
        const double range = static_cast<double>(bar->maximum) - bar->minimum;
        const double fraction = range == 0 ? 0 : (static_cast<double>(bar->sliderPosition) - bar->minimum) / range;
        const ScrollBarParts parts = scrollBarParts(QRectF(bar->rect), fraction);
        switch (sc) {
            case SC_ScrollBarSubLine: return parts.upper.toRect();
            case SC_ScrollBarAddLine: return parts.lower.toRect();
            case SC_ScrollBarGroove: return parts.groove.toRect();
            case SC_ScrollBarSlider: return parts.thumb.toRect();
            case SC_ScrollBarSubPage: return QRectF(parts.groove.topLeft(), parts.thumb.topRight()).toRect();
            case SC_ScrollBarAddPage: return QRectF(parts.thumb.bottomLeft(), parts.groove.bottomRight()).toRect();
            default: return {};
        }
    }
};

// An icon of the base style made on first use. Every menu bar asks for its
// extension button's icon when it is made, and loading that image makes Qt
// load all its image format plugins; the button mostly never shows.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(p, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& icon() {
        if (!made_) {
            if (style_) icon_ = style_->standardIcon(which_);
            made_ = true;
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool made_ = false;
};

class ApplicationStyle : public QProxyStyle {
public:
    ApplicationStyle() : QProxyStyle(QStyleFactory::create(kStyleName)) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* opt, const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredIconEngine(baseStyle(), which));
        return QProxyStyle::standardIcon(which, opt, widget);
    }
};

}  // namespace

void setupStyle() { QApplication::setStyle(new ApplicationStyle); }

QStyle* scrollBarStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new ScrollBarStyle;
        style->setParent(qApp);  // goes with the application, after every window
    }
    return style;
}

}  // namespace qtfront
