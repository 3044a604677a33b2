// Page fonts and text laid out in the model's character cells.
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QRawFont>
#include <QString>
#include <cmath>
#include <map>

#include "painter.h"
#include "pm/text_metrics.h"

namespace qtfront {

namespace {

constexpr double kLargestEmPx = 10000;

struct Substitution {
    const char* family;
    const char* installed;
};

// Fontconfig knows none of these names; the IPA fonts share their metrics.
constexpr Substitution kSubstitutions[] = {
    {"ＭＳ ゴシック", "IPAGothic"}, {"@ＭＳ ゴシック", "IPAGothic"},   {"MS Gothic", "IPAGothic"},
    {"@MS Gothic", "IPAGothic"},    {"ＭＳ 明朝", "IPAMincho"},        {"@ＭＳ 明朝", "IPAMincho"},
    {"MS Mincho", "IPAMincho"},     {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳ Ｐ明朝", "IPAPMincho"},
};

// The installed family standing for a page font. Asked for a name it does
// not know, Qt first has fontconfig sort every font as a fallback for it
// (costly, once per script) before it tries the substitution; naming the
// substitute directly finds the same font at once.
QString familyOf(const pm::FontSpec& f) {
    return QFont::substitute(QString::fromStdString(f.name.empty() ? pm::kPageFont : f.name));
}

QString faceKey(const QFont& font) { return font.family() + (font.bold() ? "/bold" : ""); }

// A font whose em is emPx pixels on the painter's device (Qt turns point
// sizes into pixels with the device's own resolution).
QFont fontForDevice(const pm::FontSpec& f, double emPx, const QPaintDevice* device) {
    QFont font(familyOf(f));
    const double dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96.0;
    font.setPointSizeF(std::max(emPx * 72.0 / dpi, 0.01));
    font.setBold(f.bold);
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Advance of a glyph as a fraction of the em, from the unhinted design of a
// large size (the small sizes' advances are rounded by hinting). Remembered
// per face: pages draw the same few hundred characters over and over.
double designAdvance(const QFont& font, char32_t cp, const QString& glyph) {
    static constexpr int kReferencePx = 1000;
    static std::map<std::pair<QString, char32_t>, double> known;
    const auto key = std::make_pair(faceKey(font), cp);
    if (auto it = known.find(key); it != known.end()) return it->second;
    QFont big(font);
    big.setPixelSize(kReferencePx);
    big.setHintingPreference(QFont::PreferNoHinting);
    const double advance = QFontMetricsF(big).horizontalAdvance(glyph) / kReferencePx;
    known.emplace(key, advance);
    return advance;
}

// Where the baseline lies in the em box, as a fraction of the em from its top.
// The font's own ascender and descender (hhea) span one em on the page fonts;
// Qt's ascent and descent use the larger clipping box of the window metrics.
double baselineFraction(const QFont& font, const QFontMetricsF& fm) {
    static std::map<QString, double> known;
    const QString key = faceKey(font);
    if (auto it = known.find(key); it != known.end()) return it->second;
    double fraction = fm.ascent() + fm.descent() > 0 ? fm.ascent() / (fm.ascent() + fm.descent()) : 0.88;
    const QByteArray hhea = QRawFont::fromFont(font).fontTable("hhea");
    if (hhea.size() >= 8) {
        auto int16 = [&](int at) {
            return static_cast<int16_t>(static_cast<uint8_t>(hhea[at]) << 8 | static_cast<uint8_t>(hhea[at + 1]));
        };
        const int ascender = int16(4), descender = int16(6);
        if (ascender > 0 && descender <= 0) fraction = double(ascender) / (ascender - descender);
    }
    known[key] = fraction;
    return fraction;
}

// The glyph shown for a code point: the backslash is the yen sign on this page font.
QString glyphText(char32_t cp) {
    const char32_t shown = cp == U'\\' ? U'\u00A5' : cp;
    return QString::fromUcs4(&shown, 1);
}

// Draws one character's glyph at the origin; a character the page font
// lacks goes through Qt's text layout, which finds it in another font.
void drawGlyph(QPainter& p, const QRawFont& raw, const QString& glyph) {
    const QList<quint32> index = raw.isValid() ? raw.glyphIndexesForString(glyph) : QList<quint32>();
    if (index.size() != 1 || index.front() == 0) {
        p.drawText(QPointF(0, 0), glyph);
        return;
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(index);
    run.setPositions({QPointF(0, 0)});
    p.drawGlyphRun(QPointF(0, 0), run);
}

bool drawable(char32_t cp) { return cp >= 0x20 && cp != 0x7F && cp != 0x3000 && cp != U' '; }

}  // namespace

void setupFonts() {
    for (const auto& s : kSubstitutions)
        QFont::insertSubstitution(QString::fromUtf8(s.family), QString::fromUtf8(s.installed));
}

QFont qfont(const pm::FontSpec& f, double pxPerMm) {
    QFont font(familyOf(f));
    const double em = pm::emMillimetres(f.size) * pxPerMm;
    font.setPixelSize(std::isfinite(em) ? std::max(1, static_cast<int>(std::lround(em))) : 1);
    font.setBold(f.bold);
    font.setUnderline(f.underline);
    font.setKerning(false);
    return font;
}

void drawCellText(QPainter& p, const std::string& text, const pm::FontSpec& f, QPointF topLeft, double pxPerMm,
                  const QColor& colour) {
    const double em = pm::emMillimetres(f.size) * pxPerMm;
    // Glyphs smaller than a pixel show nothing; ones far larger than a sheet are nonsense sizes.
    if (!(em > 0.05 && em < kLargestEmPx) || !std::isfinite(topLeft.x()) || !std::isfinite(topLeft.y())) return;
    const QFont font = fontForDevice(f, em, p.device());
    const QFontMetricsF fm(font, p.device());
    const double ascent = baselineFraction(font, fm) * em;
    const bool vertical = f.vertical();

    p.save();
    p.setFont(font);
    p.setPen(colour);
    // The painter's font as resolved for its device. Drawn one at a time,
    // characters would each be shaped by Qt (the costliest step of a page's
    // text); a single glyph needs no shaping, only its index in the font.
    const QRawFont raw = QRawFont::fromFont(p.font());
    double along = 0;  // distance from the start, in pixels
    for (char32_t cp : pm::codePoints(text)) {
        if (cp == U'\r' || cp == U'\n') continue;
        const bool half = pm::isHalfWidth(cp);
        const double cell = half ? em / 2 : em;
        if (cp == U'_') {
            // The font's underscore is a hairline that antialiasing fades
            // to nothing at the page's sizes; drawn as a bar of at least one
            // device pixel at the foot of its cell, it stays readable.
            const double thickness = std::max(1.0, std::round(em / 16));
            const double y = std::round(topLeft.y() + em - thickness);
            p.fillRect(QRectF(topLeft.x() + along, y, cell, thickness), colour);
        } else if (drawable(cp)) {
            const QString glyph = glyphText(cp);
            const double advance = designAdvance(font, cp, glyph) * em;
            const double sx = advance > 0 && std::abs(advance - cell) > cell * 0.005 ? cell / advance : 1.0;
            p.save();
            if (vertical && !half) {
                // The vertical font's full-width glyphs lie turned a quarter
                // counter-clockwise in their cells (the glyph's top faces
                // left), as a vertical font drawn without escapement sets them: a
                // label printed a character at a time up the page reads
                // from bottom to top. Half-width glyphs stay upright.
                p.translate(topLeft.x() + along, topLeft.y() + em);
                p.rotate(-90);
                p.translate(0, ascent);
            } else {
                p.translate(topLeft.x() + along, topLeft.y() + ascent);
            }
            if (sx != 1.0) p.scale(sx, 1.0);
            drawGlyph(p, raw, glyph);
            p.restore();
        }
        along += cell;
    }
    if (f.underline && along > 0) {
        const double thickness = std::max(fm.lineWidth(), em / 20.0);
        const double below = ascent + std::max(fm.underlinePos(), thickness);
        p.fillRect(QRectF(topLeft.x(), topLeft.y() + below, along, thickness), colour);
    }
    p.restore();
}

}  // namespace qtfront
