// The widget style of the application, and the one of the page's scroll
// bars, whose parts lie where the page image draws them.
#include <QApplication>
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

}  // namespace

void setupStyle() {
    if (QStyle* style = QStyleFactory::create(kStyleName)) QApplication::setStyle(style);
}

QStyle* scrollBarStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new ScrollBarStyle;
        style->setParent(qApp);  // goes with the application, after every window
    }
    return style;
}

}  // namespace qtfront
