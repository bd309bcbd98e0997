#pragma once
// A text field laid out by pango. Plain text or a small HTML subset:
// <font color="#rrggbb" size="n" face="f">, <b>, <i>, <u>, <br>, <p align>,
// <a href="event:x"> (a click on the link sends a TextEvent "link" with
// text "x"), and the entities &lt; &gt; &amp; &quot; &apos; &nbsp;.
// As in the art's text fields, a 2-pixel gutter surrounds the text:
// width = textWidth + 4 when auto-sized. Line breaks ("\n", "\r", <br>)
// always break; the multiline switch is kept for the art's sake only.

#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/TextFormat.h"

namespace dvk {

class StyleSheet;

enum class AutoSize { None, Left, Center, Right };

class TextField : public DisplayObject {
public:
    TextField();
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string t);
    // The markup as set (htmlText), or the plain text when set as text.
    const std::string& htmlText() const { return html_; }
    void setHtmlText(std::string html);
    void appendText(std::string_view t);

    const TextFormat& format() const { return format_; }
    // The default format, applied to all of the text.
    void setFormat(const TextFormat& f);
    void setColor(std::uint32_t rgb);
    void setSize(double px);

    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    bool multiline() const { return multiline_; }
    void setMultiline(bool on);
    // The field's box (the text is clipped to it unless auto-sized).
    double boxWidth() const { return boxW_; }
    double boxHeight() const { return boxH_; }
    void setBoxSize(double w, double h);
    bool selectable() const { return selectable_; }
    void setSelectable(bool on) { selectable_ = on; }
    // Drawn with the fonts the program registered (FontTable::registerFont)
    // rather than the device's; the two map onto the same system fonts.
    bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool on) { embedFonts_ = on; }
    // The styles of the markup set with setHtmlText; none: its tags only.
    const std::shared_ptr<const StyleSheet>& styleSheet() const { return styleSheet_; }
    void setStyleSheet(std::shared_ptr<const StyleSheet> sheet);

    bool background() const { return background_; }
    void setBackground(bool on, std::uint32_t rgb = 0xFFFFFF);
    bool border() const { return border_; }
    void setBorder(bool on, std::uint32_t rgb = 0x000000);

    // Metrics of the laid-out text, without the gutter.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    // The link target ("x" of "event:x") under a local point, or "".
    std::string linkAt(Point local) const;

    // A text field's width and height are its box (not a scale).
    void setWidth(double w) override { setBoxSize(w, boxH_); }
    void setHeight(double h) override { setBoxSize(boxW_, h); }

    Rect contentBounds() const override;
    void renderContent(Renderer& r, RenderContext& ctx) const override;
    bool hitContent(Point local) const override;

    // The laid-out text (pango), valid until the next change.
    PangoLayout* layout() const;

private:
    std::string text_, html_;
    bool isHtml_ = false;
    TextFormat format_;
    AutoSize autoSize_ = AutoSize::None;
    bool wordWrap_ = false, multiline_ = false, selectable_ = true, embedFonts_ = false;
    std::shared_ptr<const StyleSheet> styleSheet_;
    bool background_ = false, border_ = false;
    std::uint32_t backgroundColor_ = 0xFFFFFF, borderColor_ = 0;
    double boxW_ = 100, boxH_ = 100;
    struct Link {
        int start, end;  // byte range in the layout text
        std::string target;
    };
    mutable std::vector<Link> links_;
    mutable PangoLayout* layout_ = nullptr;
    mutable bool layoutDirty_ = true;
    mutable double layoutOffsetX_ = 0;  // set by the alignment inside the box
    void changed();
    void build() const;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace dvk
