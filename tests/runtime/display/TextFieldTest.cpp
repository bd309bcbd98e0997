/*
 * Checks how TextField lays out and draws text: measured width, height and line count, autosizing
 * and wrapping, the HTML subset, alignment, and the mapping of font families. Most tests build a
 * field, change its format or box, and read the metrics straight back, with no stage involved. Two
 * tests put a field on a Stage instead and measure the rendered pixels by colour. Font-dependent
 * values are mostly checked as ranges or ratios rather than exact numbers.
 */
#include <gtest/gtest.h>

#include "runtime/display/FontTable.h"
#include "runtime/display/HtmlText.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace dvk {
namespace {

// Leaves the box at its default, so a test that depends on the box sets it itself.
std::shared_ptr<TextField> field(const std::string& text, double size = 20) {
    auto t = std::make_shared<TextField>();
    TextFormat f;
    f.size = size;
    t->setFormat(f);
    t->setText(text);
    return t;
}

TEST(TextField, MetricsFollowSizeAndText) {
    auto small = field("Hello", 12), big = field("Hello", 24);
    EXPECT_GT(small->textWidth(), 20);
    EXPECT_LT(small->textWidth(), 45);
    // Going from size 12 to 24 should double the width; the tolerance leaves room for glyph
    // advances that do not scale exactly.
    EXPECT_NEAR(big->textWidth() / small->textWidth(), 2.0, 0.15);
    EXPECT_GE(big->textHeight(), 24);
    EXPECT_LE(big->textHeight(), 34);
    EXPECT_EQ(big->numLines(), 1);
    // Both \r and \n end a line, so two breaks give three lines, without multiline being switched
    // on.
    EXPECT_EQ(field("one\rtwo\nthree")->numLines(), 3);
    auto bold = field("Hello", 24);
    // This is a local copy: the bold flag reaches the field only when the format is set again.
    TextFormat bf = bold->format();
    bf.bold = true;
    bold->setFormat(bf);
    EXPECT_GT(bold->textWidth(), big->textWidth());
}

TEST(TextField, AutoSizeAndWrapping) {
    auto t = field("Hello world", 20);
    t->setBoxSize(300, 100);
    t->setAutoSize(AutoSize::Left);
    // The box is the text plus 4 pixels of gutter in all, rounded up: a text width of 96.3 would
    // give 101. The 300 by 100 set before is given up.
    EXPECT_DOUBLE_EQ(t->width(), std::ceil(t->textWidth() + 4));
    EXPECT_DOUBLE_EQ(t->height(), std::ceil(t->textHeight() + 4));

    auto c = field("Hi", 20);
    c->setBoxSize(200, 30);
    // The box now spans 100 to 300. Autosizing narrows it around the middle, so x has to move
    // right as the width shrinks.
    c->setX(100);
    c->setAutoSize(AutoSize::Center);  // keeps its centre at 200
    EXPECT_NEAR(c->x() + c->width() / 2, 200, 0.5);

    auto w = field("the quick brown fox jumps over the lazy dog", 20);
    w->setBoxSize(120, 40);
    // Read before wrapping is on: a line wider than the box still counts as one.
    int oneLine = w->numLines();
    w->setWordWrap(true);
    w->setMultiline(true);
    EXPECT_EQ(oneLine, 1);
    EXPECT_GE(w->numLines(), 3);
    // 116 is the box width of 120 less the 4 pixels of gutter.
    EXPECT_LE(w->textWidth(), 116);
    w->setAutoSize(AutoSize::Left);  // wrapped: the width stays, the height grows
    EXPECT_DOUBLE_EQ(w->width(), 120);
    EXPECT_GT(w->height(), 60);

    // Width and height set the box, not the scale.
    auto box = field("Loading", 20);
    // The height goes first, so the later width call must leave it at 40.
    box->setHeight(40);
    box->setWidth(300);
    EXPECT_DOUBLE_EQ(box->boxHeight(), 40);
    EXPECT_DOUBLE_EQ(box->boxWidth(), 300);
    EXPECT_DOUBLE_EQ(box->scaleY(), 1);
    EXPECT_DOUBLE_EQ(box->height(), 40);

    auto lead = field("a\nb", 20);
    double plain = lead->textHeight();
    TextFormat lf = lead->format();
    lf.leading = 10;
    lead->setFormat(lf);
    // Two lines gain 10 in total, not 20: the leading counts once here, between the lines.
    EXPECT_NEAR(lead->textHeight() - plain, 10, 1);
}

TEST(TextField, HtmlSubset) {
    HtmlText h = HtmlText::convert(
        "<font color='#ff0000' size=\"30\">Big</font><br/><b>bold</b> &lt;&amp;&gt; <a "
        "href=\"event:go\">link</a><unknown>x</unknown>");
    EXPECT_EQ(h.plain, "Big\nbold <&> linkx");
    ASSERT_EQ(h.links.size(), 1u);
    // Link offsets index the plain text, not the markup, and the end is exclusive: "link" runs
    // from 13 to 17.
    EXPECT_EQ(h.plain.substr(h.links[0].start, h.links[0].end - h.links[0].start), "link");
    // The "event:" prefix is not part of the target.
    EXPECT_EQ(h.links[0].target, "go");
    EXPECT_NE(h.markup.find("foreground=\"#ff0000\""), std::string::npos);

    // A font size in the markup changes the metrics.
    auto sized = std::make_shared<TextField>(), plain = std::make_shared<TextField>();
    sized->setHtmlText("<font size=\"36\">Hello</font>");
    plain->setHtmlText("Hello");
    // A ratio of 3 for size 36 means that a field without a set format uses about size 12.
    EXPECT_NEAR(sized->textWidth() / plain->textWidth(), 3.0, 0.3);

    auto t = std::make_shared<TextField>();
    t->setHtmlText("<p align=\"center\">one<br>two</p>");
    EXPECT_EQ(t->text(), "one\ntwo");
    EXPECT_EQ(t->numLines(), 2);
    // Bad markup still shows its text.
    t->setHtmlText("<b>unclosed <i>tags & stray");
    EXPECT_EQ(t->text(), "unclosed tags & stray");
    // The width shows that the text was laid out too, not just stored.
    EXPECT_GT(t->textWidth(), 50);
}

TEST(TextField, DrawsInItsColourInsideItsBox) {
    auto stage = std::make_shared<Stage>(200, 60);
    stage->setBackgroundColor(0x000000);
    auto t = std::make_shared<TextField>();
    TextFormat f;
    f.size = 40;
    f.color = 0x00FF00;
    f.bold = true;
    t->setFormat(f);
    t->setBoxSize(200, 60);
    t->setText("\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88");  // full blocks
    stage->addChild(t);
    const auto& frame = *stage->render();
    // Mask and colour are the same value, so this bounds the pixels whose green is full.
    Rect ink = frame.colorBoundsRect(0x0000FF00, 0x0000FF00);
    EXPECT_FALSE(ink.empty());
    EXPECT_GE(ink.x, 2);
    // A few pixels inside the first block, away from its edges, the colour must be pure and
    // opaque.
    EXPECT_EQ(frame.getPixel32(int(ink.x + 5), int(ink.y + 10)), 0xFF00FF00u);
    EXPECT_EQ(frame.colorBoundsRect(0x00FF0000, 0x00FF0000), Rect{});  // no red anywhere
}

TEST(TextField, AlignmentPlacesTheLineInItsBox) {
    struct Row {
        TextAlign align;
        double centre;  // expected centre of the ink, in a 300-wide box
    };
    // A centre of -1 skips the check in the loop. Left and right are compared after it, where the
    // row order gives the indices: 0 left, 1 centre, 2 right.
    const Row rows[] = {{TextAlign::Left, -1}, {TextAlign::Center, 150}, {TextAlign::Right, -1}};
    std::vector<Rect> inks;
    for (const Row& row : rows) {
        auto stage = std::make_shared<Stage>(300, 40);
        stage->setBackgroundColor(0x000000);
        auto t = std::make_shared<TextField>();
        TextFormat f;
        f.size = 20;
        f.color = 0x00FF00;
        f.align = row.align;
        t->setFormat(f);
        t->setBoxSize(300, 40);
        t->setText("\xE2\x96\x88\xE2\x96\x88");
        stage->addChild(t);
        Rect ink = stage->render()->colorBoundsRect(0x0000FF00, 0x0000FF00);
        // Stops the test at once, so the three entries indexed below exist whenever they are
        // reached.
        ASSERT_FALSE(ink.empty());
        if (row.centre >= 0) {
            EXPECT_NEAR(ink.x + ink.width / 2, row.centre, 2);
        }
        inks.push_back(ink);
    }
    EXPECT_LT(inks[0].x, 10);                      // at the left gutter
    EXPECT_GT(inks[2].x + inks[2].width, 290);     // at the right gutter
    EXPECT_NEAR(inks[0].width, inks[2].width, 1);  // the same line, moved
    EXPECT_LT(inks[0].x, inks[1].x);
    EXPECT_LT(inks[1].x, inks[2].x);
}

TEST(TextField, FontTableMapsGameFamilies) {
    // Lookup ignores case, reads a weight such as "Bold" out of the name, and falls back to DejaVu
    // Sans for a family it does not know.
    EXPECT_EQ(FontTable::lookup("HelveticaNeueLTStd").family, "DejaVu Sans");
    EXPECT_TRUE(FontTable::lookup("Futura Bold").bold);
    EXPECT_EQ(FontTable::lookup("times new roman").family, "DejaVu Serif");
    EXPECT_EQ(FontTable::lookup("NoSuchFont").family, "DejaVu Sans");
    // The Chinese families draw with the CJK fonts.
    EXPECT_EQ(FontTable::lookup("SimSun").family, "Noto Serif CJK SC");
    EXPECT_EQ(FontTable::lookup("微软雅黑").family, "Noto Sans CJK SC");
    EXPECT_EQ(FontTable::lookup("PMingLiU").family, "Noto Serif CJK TC");
    FontTable::map("MyTitle", {"DejaVu Sans Mono", false});
    EXPECT_EQ(FontTable::lookup("mytitle").family, "DejaVu Sans Mono");
    // A monospace mapping changes the metrics: 'i' as wide as 'W'.
    auto a = field("iiii"), b = field("WWWW");
    TextFormat f = a->format();
    f.font = "MyTitle";
    a->setFormat(f);
    b->setFormat(f);
    // In a proportional font four 'i' would be far narrower than four 'W', so near-equal widths
    // show that the mapped family is the one measured.
    EXPECT_NEAR(a->textWidth(), b->textWidth(), 1);
}

}  // namespace
}  // namespace dvk
