// Page fonts and text laid out in the model's character cells.
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRawFont>
#include <QString>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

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

// Installed families found for page font names (see familyOf); emptied
// when the substitutions are registered.
std::map<std::string, QString>& knownFamilies() {
    static std::map<std::string, QString> known;
    return known;
}

// The installed family standing for a page font. Asked for a name it does
// not know, Qt first has fontconfig sort every font as a fallback for it
// (costly, once per script) before it tries the substitution; naming the
// substitute directly finds the same font at once. Remembered per name: a
// page draws hundreds of texts in its one or two fonts.
QString familyOf(const pm::FontSpec& f) {
    const std::string& name = f.name.empty() ? pm::kPageFont : f.name;
    auto& known = knownFamilies();
    if (auto it = known.find(name); it != known.end()) return it->second;
    return known.emplace(name, QFont::substitute(QString::fromStdString(name))).first->second;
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
// large size (the small sizes' advances are rounded by hinting).
double laidOutAdvance(const QFont& font, const QString& glyph) {
    static constexpr int kReferencePx = 1000;
    QFont big(font);
    big.setPixelSize(kReferencePx);
    big.setHintingPreference(QFont::PreferNoHinting);
    return QFontMetricsF(big).horizontalAdvance(glyph) / kReferencePx;
}

// The glyph shown for a code point: the backslash is the yen sign on this page font.
QString glyphText(char32_t cp) {
    const char32_t shown = cp == U'\\' ? U'\u00A5' : cp;
    return QString::fromUcs4(&shown, 1);
}

int uint16At(const QByteArray& table, int at) {
    return static_cast<uint8_t>(table[at]) << 8 | static_cast<uint8_t>(table[at + 1]);
}

// What the cells need of one face (a family, bold or not), looked up once
// per face and character: pages draw the same few hundred characters over
// and over, at several sizes.
class Face {
public:
    struct Glyph {
        quint32 index = 0;     // in the face; 0: the face lacks it
        double advance = 0.0;  // as a fraction of the em
    };

    Face(const pm::FontSpec& f, const QRawFont& raw) : spec_(f) {
        if (!raw.isValid()) return;
        const QByteArray head = raw.fontTable("head"), hhea = raw.fontTable("hhea");
        hmtx_ = raw.fontTable("hmtx");
        if (head.size() >= 20) unitsPerEm_ = uint16At(head, 18);
        if (hhea.size() >= 36) metrics_ = uint16At(hhea, 34);
        if (hmtx_.size() < 4 * metrics_) metrics_ = 0;
    }

    const Glyph& glyph(char32_t cp, const QRawFont& raw) {
        if (auto it = glyphs_.find(cp); it != glyphs_.end()) return it->second;
        const QString shown = glyphText(cp);
        Glyph g;
        const QList<quint32> index = raw.glyphIndexesForString(shown);
        if (index.size() == 1) g.index = index.front();
        // The face's own advance (hmtx) is the unhinted design advance. Where
        // it fills the character's cell exactly, that is what the text layout
        // gives too; any other glyph (one the layout treats specially, one
        // from another font) is measured by the layout itself.
        const double cell = pm::isHalfWidth(cp) ? 0.5 : 1.0;
        const double own = designAdvance(g.index);
        g.advance = own == cell ? own : laidOutAdvance(fontForDevice(spec_, 1, nullptr), shown);
        return glyphs_.emplace(cp, g).first->second;
    }

    // Where the baseline lies in the em box, as a fraction of the em from its
    // top. The font's own ascender and descender (hhea) span one em on the
    // page fonts; Qt's ascent and descent use the larger clipping box of the
    // window metrics.
    double baselineFraction(const QFont& font, const QPaintDevice* device, const QRawFont& raw) {
        if (baseline_ >= 0) return baseline_;
        const QFontMetricsF fm(font, device);
        baseline_ = fm.ascent() + fm.descent() > 0 ? fm.ascent() / (fm.ascent() + fm.descent()) : 0.88;
        const QByteArray hhea = raw.isValid() ? raw.fontTable("hhea") : QByteArray();
        if (hhea.size() >= 8) {
            const auto ascender = static_cast<int16_t>(uint16At(hhea, 4));
            const auto descender = static_cast<int16_t>(uint16At(hhea, 6));
            if (ascender > 0 && descender <= 0) baseline_ = double(ascender) / (ascender - descender);
        }
        return baseline_;
    }

private:
    // The advance of glyph index in the face's metrics, as a fraction of the
    // em; -1 where the face has none for it.
    double designAdvance(quint32 index) const {
        if (index == 0 || metrics_ <= 0 || unitsPerEm_ <= 0) return -1;
        const int entry = static_cast<int>(std::min<quint32>(index, metrics_ - 1));
        return static_cast<double>(uint16At(hmtx_, 4 * entry)) / unitsPerEm_;
    }

    // The page font the face was first asked for (any of the names that map
    // to it), for the layout's measure. Kept as the model's font, not a
    // QFont: a QFont holds Qt's font engines, which must not outlive the
    // application.
    pm::FontSpec spec_;
    QByteArray hmtx_;
    int unitsPerEm_ = 0, metrics_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    double baseline_ = -1;
};

Face& faceOf(const pm::FontSpec& f, const QFont& font, const QRawFont& raw) {
    static std::map<QString, std::unique_ptr<Face>> known;
    std::unique_ptr<Face>& face = known[faceKey(font)];
    if (!face) face = std::make_unique<Face>(f, raw);
    return *face;
}

// Whether glyphs drawn at their places land exactly where glyphs drawn at
// the origin and moved there by the painter's transform land: on the
// raster engine, with transforms that only move and glyphs small enough
// for its glyph cache, both are the same sums. The engine fills larger
// glyphs as outlines (from 64 pixels, unless QT_MAX_CACHED_GLYPH_SIZE says
// otherwise), placed another way.
bool placesAsMoves(QPainter& p, const QRawFont& raw) {
    static constexpr double kLargestCachedGlyphPx = 48;  // well inside the cache's bound
    static const bool defaultGlyphCache = qEnvironmentVariableIsEmpty("QT_MAX_CACHED_GLYPH_SIZE");
    return p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster && !p.viewTransformEnabled() &&
           p.worldTransform().type() <= QTransform::TxTranslate &&
           p.deviceTransform().type() <= QTransform::TxTranslate && raw.pixelSize() < kLargestCachedGlyphPx &&
           defaultGlyphCache;
}

// Puts a text's glyphs on the painter, each where a transform of its own
// places it: the painter's transform, then the glyph's move to its cell and
// any turn or scale. Where the places are the same either way (see
// placesAsMoves), glyphs drawn at their own width and upright (nearly all)
// are gathered and drawn as one glyph run per stretch, in the same order:
// the pixels are those of drawing them glyph by glyph.
class GlyphPlacer {
public:
    // font: the painter's font for characters the face lacks.
    GlyphPlacer(QPainter& p, const QFont& font, const QRawFont& raw)
        : p_(p), font_(font), base_(p.worldTransform()), gather_(placesAsMoves(p, raw)) {
        run_.setRawFont(raw);
    }

    // A glyph of the face moved by (dx, dy) from the painter's origin.
    void upright(quint32 index, double dx, double dy) {
        QTransform at = base_;
        at.translate(dx, dy);
        if (!gather_) {
            alone(at, index, 0);
            return;
        }
        indexes_.append(index);
        places_.append(QPointF(at.dx(), at.dy()));
    }

    // One glyph with a transform of its own; index 0: the character cp
    // through Qt's text layout, which finds it in another font.
    void alone(const QTransform& at, quint32 index, char32_t cp) {
        flush();
        p_.setWorldTransform(at);
        state_ = State::Glyph;
        if (index == 0) {
            p_.setFont(font_);
            p_.drawText(QPointF(0, 0), glyphText(cp));
            return;
        }
        run_.setGlyphIndexes({index});
        run_.setPositions({QPointF(0, 0)});
        p_.drawGlyphRun(QPointF(0, 0), run_);
    }

    // The painter as it came, for what is drawn in its coordinates.
    void atBase() {
        flush();
        if (state_ != State::Base) p_.setWorldTransform(base_);
        state_ = State::Base;
    }

    const QTransform& base() const { return base_; }

private:
    enum class State { Base, Unmoved, Glyph };

    void flush() {
        if (indexes_.isEmpty()) return;
        if (state_ != State::Unmoved) p_.setWorldTransform(QTransform());
        state_ = State::Unmoved;
        run_.setGlyphIndexes(indexes_);
        run_.setPositions(places_);
        p_.drawGlyphRun(QPointF(0, 0), run_);
        indexes_.clear();
        places_.clear();
    }

    QPainter& p_;
    const QFont& font_;
    const QTransform base_;
    const bool gather_;
    State state_ = State::Base;
    QGlyphRun run_;
    QList<quint32> indexes_;
    QList<QPointF> places_;
};

// A page font at one size as a painter draws it.
struct PainterFont {
    pm::FontSpec spec;
    double em = 0;
    QFont font;    // as asked for
    QRawFont raw;  // as resolved for the painter's device
    Face* face = nullptr;
};

// Resolves a page font at em pixels for the painter, whose font it sets.
std::unique_ptr<PainterFont> resolve(QPainter& p, const pm::FontSpec& f, double em) {
    auto r = std::make_unique<PainterFont>();
    r->spec = f;
    r->em = em;
    r->font = fontForDevice(f, em, p.device());
    p.setFont(r->font);
    // The painter's font as resolved for its device. Drawn one at a time,
    // characters would each be shaped by Qt (the costliest step of a page's
    // text); a single glyph needs no shaping, only its index in the font.
    r->raw = QRawFont::fromFont(p.font());
    r->face = &faceOf(f, r->font, r->raw);
    return r;
}

bool drawable(char32_t cp) { return cp >= 0x20 && cp != 0x7F && cp != 0x3000 && cp != U' '; }

thread_local CellTextFonts::Held* innermostFonts = nullptr;

}  // namespace

struct CellTextFonts::Held {
    QPainter& painter;
    // What the painter paints on: its fonts are resolved for this device and
    // against its default font, which stay as they are while it paints.
    const QPaintDevice* device;
    Held* outer;
    std::vector<std::unique_ptr<PainterFont>> fonts;

    // The font for f at em on p: held, newly resolved and held, or (another
    // painter, or one painting elsewhere now) resolved for this text alone.
    static const PainterFont& lookUp(QPainter& p, const pm::FontSpec& f, double em,
                                     std::unique_ptr<PainterFont>& alone) {
        Held* held = innermostFonts;
        while (held && &held->painter != &p) held = held->outer;
        if (!held || p.device() != held->device) return *(alone = resolve(p, f, em));
        for (const auto& font : held->fonts)
            if (font->em == em && font->spec.bold == f.bold && font->spec.name == f.name) return *font;
        return *held->fonts.emplace_back(resolve(p, f, em));
    }
};

CellTextFonts::CellTextFonts(QPainter& p) : held_(new Held{p, p.device(), innermostFonts, {}}) {
    innermostFonts = held_.get();
}

CellTextFonts::~CellTextFonts() { innermostFonts = held_->outer; }

void setupFonts() {
    for (const auto& s : kSubstitutions)
        QFont::insertSubstitution(QString::fromUtf8(s.family), QString::fromUtf8(s.installed));
    knownFamilies().clear();
}

QFont qfont(const pm::FontSpec& f, double pxPerMm, const QPaintDevice* device) {
    double em = pm::emMillimetres(f.size) * pxPerMm;
    if (!(em > 0.05 && em < kLargestEmPx)) em = std::isfinite(em) && em > 1 ? kLargestEmPx : 1.0;
    QFont font = fontForDevice(f, em, device);
    font.setUnderline(f.underline);
    return font;
}

void drawCellText(QPainter& p, const std::string& text, const pm::FontSpec& f, QPointF topLeft, double pxPerMm,
                  const QColor& colour) {
    const double em = pm::emMillimetres(f.size) * pxPerMm;
    // Glyphs smaller than a pixel show nothing; ones far larger than a sheet are nonsense sizes.
    if (!(em > 0.05 && em < kLargestEmPx) || !std::isfinite(topLeft.x()) || !std::isfinite(topLeft.y())) return;
    const bool vertical = f.vertical();

    p.save();
    p.setPen(colour);
    std::unique_ptr<PainterFont> alone;
    const PainterFont& font = CellTextFonts::Held::lookUp(p, f, em, alone);
    Face& face = *font.face;
    const QRawFont& raw = font.raw;
    const double ascent = face.baselineFraction(font.font, p.device(), raw) * em;
    GlyphPlacer placer(p, font.font, raw);
    double along = 0;  // distance from the start, in pixels
    for (char32_t cp : pm::codePoints(text)) {
        if (cp == U'\r' || cp == U'\n') continue;
        const bool half = pm::isHalfWidth(cp);
        const double cell = half ? em / 2 : em;
        if (cp == U'_') {
            // The font's underscore is a hairline that antialiasing fades
            // to nothing at the page's sizes; drawn as a bar of at least one
            // device pixel at the foot of its cell, it stays readable. A PDF
            // gets the glyph as well, beneath the bar, so that its text (what
            // a reader searches and copies) holds the underscore.
            if (p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Pdf) {
                const Face::Glyph& glyph = face.glyph(cp, raw);
                if (glyph.index != 0) placer.upright(glyph.index, topLeft.x() + along, topLeft.y() + ascent);
            }
            const double thickness = std::max(1.0, std::round(em / 16));
            const double y = std::round(topLeft.y() + em - thickness);
            placer.atBase();
            p.fillRect(QRectF(topLeft.x() + along, y, cell, thickness), colour);
        } else if (drawable(cp)) {
            const Face::Glyph& glyph = face.glyph(cp, raw);
            const double advance = glyph.advance * em;
            const double sx = advance > 0 && std::abs(advance - cell) > cell * 0.005 ? cell / advance : 1.0;
            const bool turned = vertical && !half;
            if (!turned && sx == 1.0 && glyph.index != 0) {
                placer.upright(glyph.index, topLeft.x() + along, topLeft.y() + ascent);
            } else {
                QTransform at = placer.base();
                if (turned) {
                    // The vertical font's full-width glyphs lie turned a quarter
                    // counter-clockwise in their cells (the glyph's top faces
                    // left), as a vertical font drawn without escapement sets them: a
                    // label printed a character at a time up the page reads
                    // from bottom to top. Half-width glyphs stay upright.
                    at.translate(topLeft.x() + along, topLeft.y() + em);
                    at.rotate(-90);
                    at.translate(0, ascent);
                } else {
                    at.translate(topLeft.x() + along, topLeft.y() + ascent);
                }
                if (sx != 1.0) at.scale(sx, 1.0);
                placer.alone(at, glyph.index, cp);
            }
        }
        along += cell;
    }
    placer.atBase();
    if (f.underline && along > 0) {
        const QFontMetricsF fm(font.font, p.device());
        const double thickness = std::max(fm.lineWidth(), em / 20.0);
        const double below = ascent + std::max(fm.underlinePos(), thickness);
        p.fillRect(QRectF(topLeft.x(), topLeft.y() + below, along, thickness), colour);
    }
    p.restore();
}

}  // namespace qtfront
