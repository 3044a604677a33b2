// Painting of the page model: page fonts, text in model cells, primitives
// at their millimetre places, control images, PNG and PDF output.
#include <gtest/gtest.h>

#include "qt_test_app.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>
#include <limits>
#include <numbers>

#include "painter.h"
#include "pm/text_metrics.h"
#include "render.h"

namespace {

constexpr double kPx96 = 96.0 / 25.4;  // pixels per mm at 96 dpi

class RenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qt_test::ensureApp(); }
};

// Where reviewers find the images the tests leave behind (never the source tree).
QString artifactsDir() {
    QString bin = qEnvironmentVariable("SUITE_BIN_DIR");
    QDir dir(bin.isEmpty() ? QDir::tempPath() : bin);
    dir.mkpath("artifacts");
    return dir.filePath("artifacts");
}

QImage whiteImage(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

pm::FontSpec font(double size, bool vertical = false) {
    pm::FontSpec f;
    f.size = size;
    if (vertical) f.name = pm::kPageFontVertical;
    return f;
}

QImage renderText(const std::string& text, const pm::FontSpec& f, QPointF at, QSize size = {400, 400}) {
    QImage img = whiteImage(size.width(), size.height());
    QPainter p(&img);
    qtfront::drawCellText(p, text, f, at, kPx96, Qt::black);
    return img;
}

// Bounding box of the painted (non-white) pixels.
QRect ink(const QImage& img) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 160) box |= QRect(x, y, 1, 1);
    return box;
}

std::string firstChar(const std::string& s) { return pm::toUtf8({pm::codePoints(s).front()}); }
std::string lastChar(const std::string& s) { return pm::toUtf8({pm::codePoints(s).back()}); }

TEST_F(RenderTest, PageFontsMapToIpaGothicWithJapaneseGlyphs) {
    for (const std::string& name : {pm::kPageFont, pm::kPageFontVertical}) {
        pm::FontSpec f;
        f.name = name;
        const QFont qf = qtfront::qfont(f, kPx96);
        EXPECT_EQ(QFontInfo(qf).family(), "IPAGothic") << name;
        const QFontMetrics fm(qf);
        for (char16_t c : {u'あ', u'ｱ', u'操'}) EXPECT_TRUE(fm.inFont(QChar(c))) << name << " " << int(c);
    }
    // Missing glyphs would all paint the same empty box.
    const double em = pm::emMillimetres(20) * kPx96;
    const QImage img = renderText("操作", font(20), QPointF(0, 0), QSize(int(2 * em), int(em)));
    const QImage left = img.copy(0, 0, int(em), int(em)), right = img.copy(int(em), 0, int(em), int(em));
    int differing = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) differing += left.pixel(x, y) != right.pixel(x, y);
    EXPECT_FALSE(ink(left).isEmpty());
    EXPECT_FALSE(ink(right).isEmpty());
    EXPECT_GT(differing, em * em / 10);
}

// The ink of a text starts where its first glyph's ink starts in the first
// cell and ends where its last glyph's ink ends in the last cell, the cells
// laid out by the model's metric; a layout measured by Qt drifts at sizes
// whose em is not a whole number of pixels.
TEST_F(RenderTest, TextFillsExactlyTheModelsCells) {
    struct Case {
        std::string text;
        double size;
        bool vertical;
    };
    const Case cases[] = {
        {"ﾒﾆｭ-ﾊﾞ- の Sample", 10, false},
        {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ", 11, false},
        {"操作ガイド: 12.5 mm", 12.75, false},
        {"縦書きﾃｷｽﾄ", 10, true},
        {"ﾀﾃ書き", 14, true},
    };
    const QPointF origin(20.3, 30.6);
    for (const auto& c : cases) {
        const pm::FontSpec f = font(c.size, c.vertical);
        const double em = pm::emMillimetres(c.size) * kPx96;
        const double length = pm::textWidth(c.text, c.size) * kPx96;
        const double lastCell = pm::textWidth(lastChar(c.text), c.size) * kPx96;
        const QPointF lastAt = origin + QPointF(length - lastCell, 0);
        const QRect all = ink(renderText(c.text, f, origin));
        const QRect first = ink(renderText(firstChar(c.text), f, origin));
        const QRect last = ink(renderText(lastChar(c.text), f, lastAt));
        SCOPED_TRACE(c.text);
        ASSERT_FALSE(all.isEmpty());
        // The vertical font keeps the cells; only its glyphs lie turned.
        EXPECT_NEAR(all.left(), first.left(), 1);
        EXPECT_NEAR(all.right(), last.right(), 1);
        EXPECT_LE(all.width(), length + 1);
        EXPECT_GE(all.top(), origin.y() - 1);
        EXPECT_LE(all.bottom(), origin.y() + em + 1);
    }
}

// The vertical font lays full-width glyphs a quarter turn counter-clockwise
// in their cells (a vertical dimension label reads from bottom to top);
// half-width glyphs stay upright.
TEST_F(RenderTest, VerticalFontTurnsFullWidthGlyphsCounterClockwise) {
    const double em = pm::emMillimetres(20) * kPx96;
    const QPointF at(10, 10);
    const QRect upright = ink(renderText("ー", font(20), at));
    const QRect turned = ink(renderText("ー", font(20, true), at));
    ASSERT_FALSE(upright.isEmpty());
    ASSERT_FALSE(turned.isEmpty());
    EXPECT_GT(upright.width(), upright.height());
    EXPECT_GT(turned.height(), turned.width());
    EXPECT_LE(turned.right(), at.x() + em + 1);
    EXPECT_LE(turned.bottom(), at.y() + em + 1);
    // "Ｌ" turned counter-clockwise: its foot runs up the right-hand side.
    const QImage l = renderText("Ｌ", font(20, true), at);
    const QRect box = ink(l);
    int rightInk = 0, leftInk = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        if (qGray(l.pixel(box.right() - 1, y)) < 128) ++rightInk;
        if (qGray(l.pixel(box.left() + 1, y)) < 128) ++leftInk;
    }
    EXPECT_GT(rightInk, leftInk);
    // Half-width glyphs are not turned.
    EXPECT_EQ(renderText("A", font(20, true), at), renderText("A", font(20), at));
}

// Fonts held for a painter draw what fonts resolved for every text draw:
// every kind of text (sizes, bold, underline, the vertical font, a
// character the page font lacks), on the painter they are held for, on
// another painter, and whatever font the painter itself was given.
TEST_F(RenderTest, HeldFontsDrawTheSameTexts) {
    struct Case {
        std::string text;
        double size;
        bool bold, underline, vertical;
    };
    const Case cases[] = {
        {"ﾒﾆｭ-ﾊﾞ- 操作 A_b\\", 9.75, false, false, false},
        {"太字 Bold", 12, true, false, false},
        {"下線 ul", 10, false, true, false},
        {"縦書き ﾀﾃ", 14, false, false, true},
        {"ไทย ก", 11, false, false, false},
        {"操作", 9.75, false, false, false},
    };
    auto drawAll = [&](QPainter& p) {
        double y = 5.3;
        for (const auto& c : cases) {
            pm::FontSpec f = font(c.size, c.vertical);
            f.bold = c.bold;
            f.underline = c.underline;
            qtfront::drawCellText(p, c.text, f, QPointF(7.6, y), kPx96, Qt::black);
            y += 30;
        }
    };
    auto render = [&](auto&& paint) {
        QImage img = whiteImage(300, 200);
        QPainter p(&img);
        p.translate(0.25, 0.5);
        paint(p);
        return img;
    };
    // Texts drawn with nothing shown hold the fonts without painting.
    auto holdFonts = [&](QPainter& p) {
        p.setClipRect(QRect());
        drawAll(p);
        p.setClipping(false);
    };
    const QImage alone = render([&](QPainter& p) { drawAll(p); });
    EXPECT_EQ(render([&](QPainter& p) {
                  const qtfront::CellTextFonts held(p);
                  holdFonts(p);
                  drawAll(p);
              }),
              alone);
    QImage other = whiteImage(300, 200);
    render([&](QPainter& p) {
        const qtfront::CellTextFonts held(p);
        holdFonts(p);
        QPainter q(&other);
        q.translate(0.25, 0.5);
        drawAll(q);
    });
    EXPECT_EQ(other, alone);
    EXPECT_EQ(render([&](QPainter& p) {
                  const qtfront::CellTextFonts held(p);
                  holdFonts(p);
                  QFont large = p.font();
                  large.setPixelSize(40);
                  p.setFont(large);
                  drawAll(p);
              }),
              alone);
}

TEST_F(RenderTest, UnderlineSpansTheTextAndBackslashIsAHalfWidthYen) {
    pm::FontSpec f = font(12);
    f.underline = true;
    const std::string text = "下線 ul";
    const double length = pm::textWidth(text, 12) * kPx96;
    const QRect box = ink(renderText(text, f, QPointF(10, 10)));
    EXPECT_NEAR(box.left(), 10, 1);
    EXPECT_NEAR(box.right() + 1, 10 + length, 1);

    const QImage yen = renderText("¥", font(20), QPointF(10, 10));
    const QImage backslash = renderText("\\", font(20), QPointF(10, 10));
    EXPECT_EQ(yen, backslash);
    EXPECT_LE(ink(backslash).right(), 10 + pm::emMillimetres(20) * kPx96 / 2 + 1);
}

TEST_F(RenderTest, ExtentCoversDrawingAndShownControls) {
    pm::Page page("ExtentPage");
    page.load();
    EXPECT_EQ(qtfront::pageExtentMm(page), QSizeF(290, 190));
    page.line(10, 10, 400, 50, pm::kBlack);
    page.add(pm::ControlKind::Label, "lblFar").move(10, 240, 20, 10);
    page.add(pm::ControlKind::Label, "lblHidden").move(10, 500, 20, 10);
    page.find("lblHidden")->setVisible(false);
    EXPECT_EQ(qtfront::pageExtentMm(page), QSizeF(402, 252));
    // The vertical font keeps the horizontal cells: its text runs to the right.
    page.setFontName(pm::kPageFontVertical);
    page.setFontSize(10);
    page.setCurrentX(400);
    page.setCurrentY(10);
    page.print("縦書き");
    EXPECT_NEAR(qtfront::pageExtentMm(page).width(), 400 + pm::textWidth("縦書き", 10) + 2, 1e-9);
}

// A flat arc of a large circle stretches the image only as far as the arc
// itself; a sweep through the circle's lowest point reaches it.
TEST_F(RenderTest, ExtentOfAnArcIsThePartDrawn) {
    pm::Page page("ArcExtentPage");
    page.load();
    const double pi = std::numbers::pi;
    page.arc(100, 600, 500, pm::kBlack, pi / 2 - 0.1, pi / 2 + 0.1);  // the top of the circle, near y 100
    EXPECT_EQ(qtfront::pageExtentMm(page), QSizeF(290, 190));
    page.arc(100, 100, 150, pm::kBlack, pi, 2 * pi);  // the lower half: x 250, y 250
    EXPECT_EQ(qtfront::pageExtentMm(page), QSizeF(290, 252));
}

bool near(QRgb c, QColor want, int tolerance = 0) {
    return std::abs(qRed(c) - want.red()) <= tolerance && std::abs(qGreen(c) - want.green()) <= tolerance &&
           std::abs(qBlue(c) - want.blue()) <= tolerance;
}

QPoint px(double xMm, double yMm) { return QPoint(int(xMm * kPx96), int(yMm * kPx96)); }

// Whether some pixel within r pixels of the point matches the test.
template <class Test>
bool anyAround(const QImage& img, QPoint at, int r, Test test) {
    for (int y = at.y() - r; y <= at.y() + r; ++y)
        for (int x = at.x() - r; x <= at.x() + r; ++x)
            if (img.valid(x, y) && test(img.pixel(x, y))) return true;
    return false;
}

TEST_F(RenderTest, PngHasThePrimitivesAtTheirMillimetrePlaces) {
    pm::Page page("PngPage");
    page.load();
    page.line(10, 50, 100, 50, pm::rgb(255, 0, 0));
    // An arc across 0 degrees, counter-clockwise from -30 to +60.
    page.arc(150, 100, 20, pm::rgb(0, 160, 0), 11 * std::numbers::pi / 6, std::numbers::pi / 3);
    page.fillBox(20, 120, 40, 140, pm::rgb(0, 0, 255));
    page.setForeColor(pm::rgb(128, 0, 128));
    page.setCurrentX(200);
    page.setCurrentY(20);
    page.print("操作");

    QTemporaryDir dir;
    const QString path = dir.filePath("page.png");
    ASSERT_TRUE(qtfront::savePng(page, path));
    QImage img(path);
    ASSERT_EQ(img.size(), QSize(1096, 718));

    // The line: 50 mm is pixel row 189, one pixel thick.
    EXPECT_TRUE(near(img.pixel(200, 189), Qt::red));
    EXPECT_TRUE(near(img.pixel(200, 188), Qt::white));
    EXPECT_TRUE(near(img.pixel(200, 190), Qt::white));
    EXPECT_TRUE(near(img.pixel(px(9, 50).x(), 189), Qt::white));

    auto green = [](QRgb c) { return qGreen(c) > qRed(c) + 60 && qGreen(c) > qBlue(c) + 60; };
    auto onArc = [](double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        return px(150 + 20 * std::cos(a), 100 - 20 * std::sin(a));  // y down on the page
    };
    for (double in : {0.0, 45.0, -20.0}) EXPECT_TRUE(anyAround(img, onArc(in), 2, green)) << in;
    for (double out : {-45.0, 90.0, 180.0}) EXPECT_FALSE(anyAround(img, onArc(out), 3, green)) << out;

    EXPECT_TRUE(near(img.pixel(px(30, 130)), Qt::blue));
    EXPECT_TRUE(near(img.pixel(px(30, 142)), Qt::white));

    auto purple = [](QRgb c) { return qRed(c) > qGreen(c) + 40 && qBlue(c) > qGreen(c) + 40; };
    const double em = pm::emMillimetres(page.font().size);
    EXPECT_TRUE(anyAround(img, px(200 + em / 2, 20 + em / 2), int(em * kPx96 / 2), purple));
    EXPECT_TRUE(anyAround(img, px(200 + 1.5 * em, 20 + em / 2), int(em * kPx96 / 2), purple));
    EXPECT_FALSE(anyAround(img, px(200 + 2 * em + 3, 20 + em / 2), 4, purple));
}

// A page with every kind of primitive and control, saved for review; the
// checks cover what the control images must show.
TEST_F(RenderTest, ControlImagesShowTheModelsState) {
    pm::Page page("Form1", [](pm::Page& p) {
        using pm::ControlKind;
        auto& frame = p.add(ControlKind::Frame, "fraWait");
        frame.move(10, 20, 40, 25);
        frame.setText("表示時間");
        for (int i = 1; i <= 3; ++i) {
            auto& o = p.add(ControlKind::OptionButton, "optWait", i);
            o.setContainer("fraWait");
            o.move(2, 6 * i, 30, 5);  // from the frame's top left
            o.setText(std::to_string(i) + " 秒");
        }
        auto& underline = p.add(ControlKind::Line, "linWait");
        underline.setContainer("fraWait");
        underline.setLine(2, 23, 35, 23);  // page y 43, from the frame's top left
        p.add(ControlKind::CheckBox, "chkGrid").move(60, 20, 30, 5);
        p.find("chkGrid")->setText("格子");
        auto& v = p.add(ControlKind::VScrollBar, "vscT_Wait");
        v.move(100, 20, 5, 40);
        v.setMin(50);
        v.setMax(0);
        p.add(ControlKind::TextBox, "txtInp", 1).move(60, 30, 25, 5);
        p.add(ControlKind::Label, "lblTick").move(60, 40, 40, 10);
        p.add(ControlKind::CommandButton, "cmdCalc").move(10, 60, 25, 7);
        p.find("cmdCalc")->setText("計算");
        p.add(ControlKind::Line, "Line0").setLine(5, 75, 200, 75);
        p.add(ControlKind::Label, "lblHidden").move(150, 20, 30, 10);
        p.add(ControlKind::Timer, "Timer1");
        p.add(ControlKind::Menu, "mnuMain", 0).setText("終了");
    });
    page.load();
    page.find("optWait", 2)->setValue(1);
    page.find("chkGrid")->setValue(1);
    page.find("vscT_Wait")->setValue(50);  // Min: the thumb at the top
    page.find("txtInp", 1)->setText("12.5");
    page.find("lblTick")->setText("1行目\r2行目");
    page.find("lblTick")->setBackColor(pm::rgb(255, 255, 192));
    page.find("lblHidden")->setBackColor(pm::rgb(255, 0, 0));
    page.find("lblHidden")->setVisible(false);

    // Drawing under the controls: every primitive kind and pen style.
    page.setDrawWidth(3);
    page.line(120, 90, 200, 140, pm::rgb(0, 0, 192));
    page.setDrawWidth(1);
    const pm::LineStyle styles[] = {pm::LineStyle::Dash, pm::LineStyle::Dot, pm::LineStyle::DashDot,
                                    pm::LineStyle::DashDotDot};
    for (int i = 0; i < 4; ++i) {
        page.setDrawStyle(styles[i]);
        page.line(10, 90 + 5 * i, 100, 90 + 5 * i, pm::kBlack);
    }
    page.setDrawStyle(pm::LineStyle::Solid);
    page.box(10, 120, 60, 150, pm::kBlack);
    page.circle(85, 135, 12, pm::rgb(192, 0, 0));
    page.fillSector(85, 135, 10, pm::rgb(255, 160, 0), 0, std::numbers::pi / 2);
    page.fillPolygon({{215, 150}, {235, 150}, {225, 165}}, pm::rgb(0, 128, 128));
    page.point(150, 150, pm::kBlack);
    page.setCurrentX(120);
    page.setCurrentY(160);
    page.print("ﾒﾆｭ-ﾊﾞ- の Sample ¥\\100");
    pm::FontSpec vertical = page.font();
    vertical.name = pm::kPageFontVertical;
    vertical.size = 12;
    page.setFont(vertical);
    page.setCurrentX(220);
    page.setCurrentY(20);
    page.print("縦書きのﾃｷｽﾄ（ｰとー）、。");
    pm::FontSpec bold = page.font();
    bold.name = pm::kPageFont;
    bold.bold = bold.underline = true;
    page.setFont(bold);
    page.setCurrentX(120);
    page.setCurrentY(170);
    page.print("太字 下線 Bold");

    const QString path = QDir(artifactsDir()).filePath("render_sample.png");
    ASSERT_TRUE(qtfront::savePng(page, path));
    const QImage img(path);
    ASSERT_FALSE(img.isNull());

    const double mark = 13.0 / 2 + 1;  // centre of an option's or check box's mark, in px from the left
    auto markCentre = [&](const pm::Control& c) {
        return QPoint(int(c.pageLeft() * kPx96 + mark), int((c.pageTop() + c.height() / 2) * kPx96));
    };
    EXPECT_TRUE(near(img.pixel(markCentre(*page.find("optWait", 2))), Qt::black, 60));
    EXPECT_TRUE(near(img.pixel(markCentre(*page.find("optWait", 1))), Qt::white));
    EXPECT_TRUE(anyAround(img, markCentre(*page.find("chkGrid")), 2, [](QRgb c) { return qGray(c) < 100; }));
    EXPECT_TRUE(near(img.pixel(px(80, 32.5)), Qt::white));                            // text box interior
    EXPECT_TRUE(near(img.pixel(px(99, 49)), QColor(255, 255, 192)));                  // label back colour
    EXPECT_TRUE(near(img.pixel(px(12, 61)), QColor(240, 240, 240)));                  // button face
    EXPECT_TRUE(near(img.pixel(px(150, 75).x(), int(75 * kPx96 + 0.5)), Qt::black));  // line shape
    EXPECT_TRUE(near(img.pixel(px(30, 43).x(), int(43 * kPx96 + 0.5)), Qt::black));   // line shape in the frame
    EXPECT_FALSE(anyAround(img, px(165, 25), 10, [](QRgb c) { return near(c, Qt::red); }));
    // Scroll bar thumb at Min, the top: right below the upper arrow button.
    const double button = 5 * kPx96;
    EXPECT_TRUE(near(img.pixel(int(102.5 * kPx96), int(20 * kPx96 + button * 1.5)), QColor(205, 205, 205)));
    EXPECT_TRUE(near(img.pixel(int(102.5 * kPx96), int(20 * kPx96 + button * 2.5)), QColor(230, 230, 230)));
}

// Whatever a calculation computes, painting neither crashes nor makes a
// huge image: non-finite values are skipped, far ones bounded.
TEST_F(RenderTest, NonsenseGeometryIsSkippedOrBounded) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    pm::Page page("Nonsense");
    page.load();
    page.line(nan, 10, 20, 20, pm::kBlack);
    page.line(10, 10, inf, 20, pm::kBlack);
    page.line(10, 60, 1e12, 60, pm::rgb(255, 0, 0));  // clipped, still drawn across the page
    page.circle(50, 50, 1e300, pm::kBlack);
    page.arc(50, 50, 10, pm::kBlack, nan, 1);
    page.fillSector(50, 50, 0, pm::kBlack, 0, 1);
    page.fillPolygon({{0, 0}, {nan, 1}, {1, 1}}, pm::kBlack);
    page.setDrawWidth(1 << 30);
    page.point(40, 40, pm::kBlack);
    page.setFontSize(1e9);
    page.print("巨大");
    page.setFontSize(0);
    page.print("無");

    const QSizeF extent = qtfront::pageExtentMm(page);
    EXPECT_LE(extent.width(), 1000);
    EXPECT_LE(extent.height(), 1000);
    QTemporaryDir dir;
    ASSERT_TRUE(qtfront::savePng(page, dir.filePath("nonsense.png")));
    const QImage img(dir.filePath("nonsense.png"));
    EXPECT_TRUE(near(img.pixel(px(200, 60).x(), int(60 * kPx96 + 0.5)), Qt::red));
}

TEST(SheetPlacement, TrueSizeCentredUnlessTooLarge) {
    struct Case {
        QSizeF area, extent;
        double scale;
        QPointF offset;
    };
    const Case cases[] = {
        {{297, 210}, {290, 190}, 1.0, {3.5, 10}},                                   // A4 landscape, the usual page
        {{297, 210}, {402, 190}, 297.0 / 402, {0, (210 - 190 * 297.0 / 402) / 2}},  // wide drawing
        {{297, 210}, {290, 420}, 0.5, {(297 - 145) / 2.0, 0}},                      // tall drawing
        {{280, 195}, {290, 190}, 280.0 / 290, {0, (195 - 190 * 280.0 / 290) / 2}},  // printer margins
    };
    for (const auto& c : cases) {
        const auto place = qtfront::placeOnSheet(c.area, c.extent);
        EXPECT_DOUBLE_EQ(place.scale, c.scale);
        EXPECT_NEAR(place.offsetMm.x(), c.offset.x(), 1e-9);
        EXPECT_NEAR(place.offsetMm.y(), c.offset.y(), 1e-9);
    }
}

TEST_F(RenderTest, PdfIsWrittenAndAnUnwritablePathFails) {
    pm::Page page("PdfPage");
    page.load();
    page.line(10, 10, 280, 180, pm::kBlack);
    page.print("印刷 Print");
    QTemporaryDir dir;
    const QString path = dir.filePath("page.pdf");
    ASSERT_TRUE(qtfront::printPdf(page, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_GT(file.size(), 500);
    EXPECT_TRUE(file.read(4) == "%PDF");
    EXPECT_TRUE(file.readAll().contains("/MediaBox [0 0 842"));  // A4 landscape, in points
    file.close();
    const QString kept = QDir(artifactsDir()).filePath("render_sample.pdf");
    QFile::remove(kept);
    QFile::copy(path, kept);

    const QString unwritable = dir.filePath("no-such-folder/page.pdf");
    EXPECT_FALSE(qtfront::printPdf(page, unwritable));
    EXPECT_FALSE(qtfront::savePng(page, dir.filePath("no-such-folder/page.png")));
}

}  // namespace

// The underscore lies low in its cell; at the page's usual sizes it must
// still be drawn, inside the line's one-em box.
TEST_F(RenderTest, UnderscoreIsDrawnInsideTheLine) {
    for (double size : {8.0, 9.75, 10.0, 12.0}) {
        SCOPED_TRACE(size);
        const QPointF at(10, 10);
        const QRect box = ink(renderText("_", font(size), at));
        ASSERT_FALSE(box.isEmpty());
        EXPECT_LE(box.bottom(), at.y() + pm::emMillimetres(size) * kPx96 + 0.5);
    }
}
