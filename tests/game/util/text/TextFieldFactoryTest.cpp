/*
 * Checks the fields made by the text field factory: wrapping, format, embedded fonts, style
 * sheets, outlines and coloured quoted words. The factory is a singleton and the font table is
 * global, and no fixture resets them. The test that registers fonts therefore has to clear both
 * before it ends, or later fields would come out embedded and styled. The outline and colour
 * helpers are static and change the field they are given, so they are called after the field has
 * its text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Screenshot.h"
#include "game/util/text/TextFieldFactory.h"
#include "runtime/Log.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/HtmlText.h"

namespace dvk {
namespace {

// These live as long as the program, which the font set below relies on when it returns them by
// reference.
const FontFamily kText("Futura Bold");
const FontFamily kTip("Times New Roman", "normal", "bold");

TEST(TextFieldFactory, FieldsGrowOnOneLineOrWrapAtTheirWidth) {
    auto& f = TextFieldFactory::getInstance();
    // With no width given, the field stays on one line and grows with its text. A width turns
    // wrapping on.
    auto line = f.create(kText, 14);
    line->setText("a label that grows with its text");
    EXPECT_EQ(line->numLines(), 1);
    EXPECT_FALSE(line->wordWrap());
    // The fractional width shows that the box is kept exactly and not rounded to whole pixels.
    auto wrapped = f.create(kText, 14, 0x336699, "center", 149.6);
    wrapped->setText("a longer text that cannot fit on one line of this width");
    EXPECT_GT(wrapped->numLines(), 1);
    EXPECT_DOUBLE_EQ(wrapped->boxWidth(), 149.6);
    EXPECT_LE(wrapped->textWidth(), 149.6);
    // The lower bound rules out a field that breaks its lines far too early, which the upper bound
    // alone would let through.
    EXPECT_GT(wrapped->textWidth(), 100);
    EXPECT_EQ(wrapped->format().align, TextAlign::Center);
    EXPECT_EQ(wrapped->format().color, 0x336699u);
    EXPECT_FALSE(wrapped->selectable());
}

TEST(TextFieldFactory, LeadingAndUnregisteredFamilies) {
    auto& f = TextFieldFactory::getInstance();
    // Read from a bare field instead of written as a number, because a NaN leading means that the
    // runtime's own value stays. Leaving the argument out gives 5.
    double runtimeDefault = TextField().format().leading;
    EXPECT_EQ(f.create(kText, 12)->format().leading, 5);
    EXPECT_EQ(f.create(kText, 12, 0, "left", 0, std::nan(""))->format().leading, runtimeDefault);
    // While a family is not registered, its name is still used but its bold or italic style is
    // dropped.
    for (const FontFamily& family : {kTip, FontFamily("Times New Roman", "italic")}) {
        auto field = f.create(family, 12);
        EXPECT_FALSE(field->format().bold);
        EXPECT_FALSE(field->format().italic);
        EXPECT_EQ(field->format().font, "Times New Roman");
    }
}

// A font set whose resources the runtime lists under two family names.
struct TwoFonts : IGameFonts {
    std::vector<std::string> getFontList() const override {
        return {"Futura Bold", "Times New Roman", "Futura Bold"};
    }
    const FontFamily& titleFontFamily() const override { return kText; }
    const FontFamily& textFontFamily() const override { return kText; }
    const FontFamily& toolTipFontFamily() const override { return kTip; }
    const FontFamily& mapWordFontFamily() const override { return kTip; }
};

TEST(TextFieldFactory, RegisteredFontsTurnOnEmbeddingAndTheFamilysStyle) {
    auto& f = TextFieldFactory::getInstance();
    log::Capture logs;
    f.registerFonts(TwoFonts());
    EXPECT_TRUE(logs.contains("Futura Bold__bold__embedded")) << logs.text();
    EXPECT_TRUE(logs.contains("Times New Roman__regular__embedded")) << logs.text();
    // The set lists three names, one of them twice, so two fonts remain.
    EXPECT_EQ(FontTable::enumerateFonts().size(), 2u);  // each font once
    auto tip = f.create(kTip, 12);
    EXPECT_TRUE(tip->embedFonts());
    EXPECT_TRUE(tip->format().bold);
    // Registration goes by name: a second family object with the same font name gets its own
    // italic style, although the font was logged as regular.
    EXPECT_TRUE(f.create(FontFamily("Times New Roman", "italic"), 12)->format().italic);
    // Other fonts being registered changes nothing for this family; it gets neither embedding nor
    // its style.
    auto title = f.create(FontFamily("HelveticaNeueLTStd", "italic", "bold"), 12);
    EXPECT_FALSE(title->embedFonts());
    EXPECT_FALSE(title->format().bold);
    // The factory and the font table each keep their own record, so both are cleared. The check
    // after them shows that a new field is no longer embedded.
    f.clearFonts();
    FontTable::clearRegisteredFonts();
    EXPECT_FALSE(f.create(kTip, 12)->embedFonts());
}

TEST(TextFieldFactory, AStylizedFieldDrawsItsMarkupInTheSheetsStyles) {
    auto sheet = std::make_shared<StyleSheet>();
    TextStyle title;
    title.fontSize = 28;
    title.color = 0xCC0000;
    title.bold = true;
    sheet->setStyle(".title", title);
    TextStyle blue;
    blue.color = 0x0000FF;
    // The name is in capitals while the markup uses a lower-case tag, so matching tag names must
    // ignore case.
    sheet->setStyle("B", blue);
    auto field = TextFieldFactory::getInstance().createStylizedTextField(sheet, 200);
    // Embedding is on here without any font registered, unlike the fields that come from create().
    EXPECT_TRUE(field->embedFonts());
    EXPECT_FALSE(field->selectable());
    EXPECT_TRUE(field->wordWrap());
    EXPECT_DOUBLE_EQ(field->boxWidth(), 200);
    EXPECT_EQ(field->autoSize(), AutoSize::Left);
    const std::string html =
        "<p class=\"x\"><span class='title'>Big</span> and <b>blue</b> "
        "words that wrap at the field's width</p>";
    field->setHtmlText(html);
    EXPECT_GT(field->numLines(), 1);
    // The converter is called directly with the field's text and sheet to see the colours it
    // writes: 0xCC0000 comes out as lower-case #cc0000.
    const HtmlText styled = HtmlText::convert(html, sheet.get());
    EXPECT_NE(styled.markup.find("foreground=\"#cc0000\""), std::string::npos) << styled.markup;
    EXPECT_NE(styled.markup.find("foreground=\"#0000ff\""), std::string::npos) << styled.markup;
    // Styles may change only the markup; the readable text has to be the same with and without the
    // sheet.
    EXPECT_EQ(styled.plain, HtmlText::convert(html).plain);
    // The large title makes the first line taller than the plain one.
    auto plain = TextFieldFactory::getInstance().createStylizedTextField(nullptr, 200);
    plain->setHtmlText(html);
    EXPECT_GT(field->textHeight(), plain->textHeight());
    // A tag without a style, or a class the sheet lacks, is dropped as before.
    EXPECT_EQ(HtmlText::convert("<em class=\"none\">x</em>", sheet.get()).markup, "x");
}

TEST(TextFieldFactory, OutlinesAreStrongGlowsAddedLast) {
    // The blur is a tenth of the font size, so 22 gives 2.2 and size 0 gives no blur.
    GlowFilter g = TextFieldFactory::generateOutlineByFontSize(0, 22);
    EXPECT_DOUBLE_EQ(g.blurX, 2.2);
    EXPECT_DOUBLE_EQ(g.blurY, 2.2);
    EXPECT_EQ(g.strength, 50);
    EXPECT_FALSE(g.inner || g.knockout);
    EXPECT_EQ(TextFieldFactory::generateOutlineByFontSize(0, 0).blurX, 0);
    auto field = TextFieldFactory::getInstance().create(kText, 18.7);
    // A filter that is already there shows that outlining appends to the list and does not replace
    // it.
    field->setFilters({DropShadowFilter{}});
    TextFieldFactory::outlineText(*field, 0x000000);
    ASSERT_EQ(field->filters().size(), 2u);
    EXPECT_TRUE(std::holds_alternative<DropShadowFilter>(field->filters()[0]));
    // The fraction is dropped before the tenth is taken: 18.7 counts as 18 and gives 1.8, not
    // 1.87.
    EXPECT_DOUBLE_EQ(std::get<GlowFilter>(field->filters()[1]).blurX, 1.8);  // from size 18
}

TEST(TextFieldFactory, SpecialTextColourKeepsTheQuotes) {
    auto field = TextFieldFactory::getInstance().create(kText, 12);
    // Two closed pairs, an ampersand and a quote that is never closed. The readable text must
    // survive the way through markup unchanged, so the ampersand may not be lost and the open
    // quote stays as it is.
    field->setText("Build \"Farm\" & \"Mill\" now \"open");
    TextFieldFactory::changeSpecialTextColor(*field, 0x00FF00);
    EXPECT_EQ(field->text(), "Build \"Farm\" & \"Mill\" now \"open");
    // The colour starts after the opening quote and ends before the closing one, so the quotes
    // themselves keep the field's colour.
    EXPECT_NE(field->htmlText().find("\"<font color=\"#00FF00\">Farm</font>\""), std::string::npos)
        << field->htmlText();
}

TEST(TextFieldFactory, OutlinedFieldsLookRight) {
    auto& f = TextFieldFactory::getInstance();
    auto box = std::make_shared<DisplayContainer>();
    auto title = f.create(FontFamily("HelveticaNeueLTStd"), 22, 0xFFCC00);
    title->setText("Level up!");
    title->setFilters({TextFieldFactory::generateOutlineByFontSize(0, 22)});
    auto tip = f.create(kTip, 14, 0xFFFFFF, "left", 160);
    tip->setText("A wrapped tooltip with an \"outlined\" word");
    // Called without a colour, this uses the default. It works on the text already in the field,
    // so it has to follow setText().
    TextFieldFactory::changeSpecialTextColor(*tip);
    TextFieldFactory::outlineText(*tip, 0);
    tip->setY(34);
    box->addChild(title);
    box->addChild(tip);
    testing::ScreenshotOptions o;
    o.width = 180;
    o.height = 100;
    o.background = 0xFF5A7A5A;
    EXPECT_TRUE(testing::matchesScreenshot(*box, "text/outlined_fields", o));
}

}  // namespace
}  // namespace dvk
