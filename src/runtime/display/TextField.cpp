/*
 * Lays out a field's text with pango and draws it with cairo. Changes to the text, format or box
 * go through changed(), which marks the cached layout stale; build() redoes it when layout() is
 * next asked for. Auto-sized fields are the exception: changed() builds at once, since the box has
 * to follow the text. Metrics, link lookup and drawing all start from layout(), which also brings
 * links_ and layoutOffsetX_ up to date.
 */
#include "runtime/display/TextField.h"

#include <cmath>

#include "runtime/display/FontTable.h"
#include "runtime/display/HtmlText.h"
#include "runtime/display/ImageFilters.h"
#include "runtime/display/Renderer.h"

namespace dvk {

namespace {
constexpr double kGutter = 2;

// One pango context for every layout: 72 dpi (a point is a pixel) and no
// hinting, so metrics do not depend on where a field is drawn.
PangoContext* sharedContext() {
    static PangoContext* ctx = [] {
        PangoFontMap* map = pango_cairo_font_map_get_default();
        PangoContext* c = pango_font_map_create_context(map);
        pango_cairo_context_set_resolution(c, 72);
        cairo_font_options_t* fo = cairo_font_options_create();
        cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(c, fo);
        cairo_font_options_destroy(fo);
        return c;
    }();
    return ctx;
}

// Justify takes the default, left; build() turns on pango's separate justify switch for it.
PangoAlignment pangoAlign(TextAlign a) {
    switch (a) {
        case TextAlign::Center:
            return PANGO_ALIGN_CENTER;
        case TextAlign::Right:
            return PANGO_ALIGN_RIGHT;
        default:
            return PANGO_ALIGN_LEFT;
    }
}
}  // namespace

TextField::TextField() = default;

TextField::~TextField() {
    if (layout_) g_object_unref(layout_);
}

// With isHtml_ off, build() never parses the string, so tags in it show up as ordinary characters.
void TextField::setText(std::string t) {
    text_ = std::move(t);
    html_ = text_;
    isHtml_ = false;
    changed();
}

void TextField::setHtmlText(std::string html) {
    html_ = std::move(html);
    isHtml_ = true;
    // The plain form serves text() and the empty check in renderContent(); build() converts html_
    // again for the markup and the links.
    text_ = HtmlText::convert(html_, styleSheet_.get()).plain;
    changed();
}

void TextField::setStyleSheet(std::shared_ptr<const StyleSheet> sheet) {
    styleSheet_ = std::move(sheet);
    changed();
}

// In markup mode the addition is escaped, so an appended "<b>" reads as those three characters and
// cannot open a tag.
void TextField::appendText(std::string_view t) {
    if (isHtml_)
        setHtmlText(html_ + HtmlText::escape(t));
    else
        setText(text_ + std::string(t));
}

void TextField::setFormat(const TextFormat& f) {
    format_ = f;
    changed();
}
void TextField::setColor(std::uint32_t rgb) {
    format_.color = rgb;
    changed();
}
void TextField::setSize(double px) {
    format_.size = px;
    changed();
}
void TextField::setAutoSize(AutoSize a) {
    autoSize_ = a;
    changed();
}
void TextField::setWordWrap(bool on) {
    wordWrap_ = on;
    changed();
}
void TextField::setMultiline(bool on) {
    multiline_ = on;
    changed();
}
// Negative sizes become 0. On an auto-sized field changed() then overwrites the height, and the
// width too unless word wrap is on.
void TextField::setBoxSize(double w, double h) {
    boxW_ = std::max(0.0, w);
    boxH_ = std::max(0.0, h);
    changed();
}
// The background and border do not affect the layout, so a repaint is enough.
void TextField::setBackground(bool on, std::uint32_t rgb) {
    background_ = on;
    backgroundColor_ = rgb;
    invalidate();
}
void TextField::setBorder(bool on, std::uint32_t rgb) {
    border_ = on;
    borderColor_ = rgb;
    invalidate();
}

void TextField::changed() {
    layoutDirty_ = true;
    invalidate();
    if (autoSize_ == AutoSize::None) return;
    // Auto-size: the box follows the text; centre and right keep their anchor.
    build();
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout_, &ink, &logical);
    double oldW = boxW_;
    // With word wrap the width is an input to the layout and stays as set; only the height follows
    // the text.
    if (!wordWrap_) boxW_ = std::ceil(logical.width + 2 * kGutter);
    boxH_ = std::ceil(logical.height + 2 * kGutter);
    if (!wordWrap_ && oldW != boxW_) {
        // Shrinking from 100 to 60 at x = 10 moves a centred field to 30 and a right-aligned one
        // to 50, so the middle or the right edge stays put.
        if (autoSize_ == AutoSize::Center) setX(x() + (oldW - boxW_) / 2);
        if (autoSize_ == AutoSize::Right) setX(x() + (oldW - boxW_));
    }
    // The layout above was made for the old box, so the next reader must build it again for the
    // new one.
    layoutDirty_ = true;
}

// Const because it only fills the mutable caches. The layout object is created once and then
// reused, so its pointer stays the same while its contents change.
void TextField::build() const {
    if (!layoutDirty_ && layout_) return;
    if (!layout_) layout_ = pango_layout_new(sharedContext());
    SystemFont sys = FontTable::lookup(format_.font);
    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, sys.family.c_str());
    // Sizes below one pixel are raised to 1. Pango counts in units of 1/1024, so size 12 is passed
    // as 12288.
    pango_font_description_set_absolute_size(fd, std::max(1.0, format_.size) * PANGO_SCALE);
    pango_font_description_set_weight(
        fd, (format_.bold || sys.bold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(fd, format_.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout_, fd);
    pango_font_description_free(fd);

    // The field's format goes under the markup's own spans.
    auto baseAttrs = [this](PangoAttrList* list) {
        // Pango's colour channels are 16 bits wide: multiplying by 257 takes 0xFF to 65535 and 0
        // to 0, covering the full range.
        std::uint32_t c = format_.color;
        pango_attr_list_insert_before(
            list, pango_attr_foreground_new(((c >> 16) & 0xFF) * 257, ((c >> 8) & 0xFF) * 257,
                                            (c & 0xFF) * 257));
        if (format_.underline)
            pango_attr_list_insert_before(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (format_.letterSpacing != 0)
            pango_attr_list_insert_before(list, pango_attr_letter_spacing_new(static_cast<int>(
                                                    format_.letterSpacing * PANGO_SCALE)));
    };

    TextAlign align = format_.align;
    links_.clear();
    PangoAttrList* attrs = nullptr;
    if (isHtml_) {
        HtmlText h = HtmlText::convert(html_, styleSheet_.get());
        char* plain = nullptr;
        // A failed parse leaves attrs null; the text is then shown without its markup, in the
        // field's own format.
        if (pango_parse_markup(h.markup.c_str(), -1, 0, &attrs, &plain, nullptr, nullptr)) {
            pango_layout_set_text(layout_, plain, -1);
            g_free(plain);
        } else {
            pango_layout_set_text(layout_, h.plain.c_str(), -1);
        }
        for (const auto& l : h.links) links_.push_back({l.start, l.end, l.target});
        // An alignment found in the markup wins over the format's.
        if (h.align) align = *h.align;
    } else {
        // Works on a copy, so text() still returns the string as it was set.
        std::string t = text_;
        for (char& ch : t)
            if (ch == '\r') ch = '\n';
        pango_layout_set_text(layout_, t.c_str(), -1);
    }
    // Plain text and failed markup arrive here without a list, and the base format needs one to go
    // into.
    if (!attrs) attrs = pango_attr_list_new();
    baseAttrs(attrs);
    pango_layout_set_attributes(layout_, attrs);
    pango_attr_list_unref(attrs);
    pango_layout_set_spacing(layout_, static_cast<int>(format_.leading * PANGO_SCALE));
    pango_layout_set_alignment(layout_, pangoAlign(align));
    pango_layout_set_justify(layout_, align == TextAlign::Justify);
    if (wordWrap_) {
        // A box of 100 leaves 96 for the lines. The minimum of 1 keeps a tiny box from producing a
        // negative width, which pango takes as no wrapping at all.
        pango_layout_set_width(layout_,
                               static_cast<int>(std::max(1.0, boxW_ - 2 * kGutter) * PANGO_SCALE));
        // Breaks between words where possible, and inside a word that is too long for the line.
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    } else {
        pango_layout_set_width(layout_, -1);
    }
    layoutOffsetX_ = 0;
    // Without a width pango aligns lines only against each other, so the whole block is shifted
    // inside the box here. Box 100 and text 60 leave room 36: centre shifts by 18, right by 36.
    // Text wider than the box makes room negative and shifts it left.
    if (!wordWrap_ && autoSize_ == AutoSize::None && align != TextAlign::Left) {
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout_, nullptr, &logical);
        double room = boxW_ - 2 * kGutter - logical.width;
        layoutOffsetX_ = align == TextAlign::Center  ? room / 2
                         : align == TextAlign::Right ? room
                                                     : 0;
    }
    layoutDirty_ = false;
}

PangoLayout* TextField::layout() const {
    build();
    return layout_;
}

double TextField::textWidth() const {
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout(), nullptr, &logical);
    return logical.width;
}

double TextField::textHeight() const {
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout(), nullptr, &logical);
    return logical.height;
}

int TextField::numLines() const {
    return pango_layout_get_line_count(layout());
}

std::string TextField::linkAt(Point local) const {
    // Comes before the test of links_, because build() is what fills that list.
    PangoLayout* l = layout();
    if (links_.empty()) return {};
    int index = 0, trailing = 0;
    // Takes the gutter and the alignment shift back off, mirroring where renderContent() places
    // the text. A point outside the layout makes the call return false, so empty space beside a
    // link does not count as the link.
    if (!pango_layout_xy_to_index(
            l, static_cast<int>((local.x - kGutter - layoutOffsetX_) * PANGO_SCALE),
            static_cast<int>((local.y - kGutter) * PANGO_SCALE), &index, &trailing))
        return {};
    for (const auto& k : links_)
        if (index >= k.start && index < k.end) return k.target;
    return {};
}

Rect TextField::contentBounds() const {
    return {0, 0, boxW_, boxH_};
}

// The whole box takes hits, including parts where nothing is drawn.
bool TextField::hitContent(Point local) const {
    return contentBounds().contains(local.x, local.y);
}

void TextField::renderContent(Renderer& r, RenderContext& ctx) const {
    cairo_t* cr = ctx.cr;
    cairo_save(cr);
    auto solid = [&](std::uint32_t rgb) {
        // The colour starts opaque; any transparency comes from the context's colour transform.
        std::uint32_t c = ctx.colors.apply(0xFF000000u | rgb);
        cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                              (c & 0xFF) / 255.0, (c >> 24) / 255.0);
    };
    if (background_) {
        solid(backgroundColor_);
        cairo_rectangle(cr, 0, 0, boxW_, boxH_);
        cairo_fill(cr);
    }
    if (border_) {
        solid(borderColor_);
        cairo_set_line_width(cr, 1);
        // The line is centred on its path, so the half-pixel inset makes it cover whole pixels: in
        // a box of 100 the outer edge runs from 0 to 100.
        cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, boxW_ - 1), std::max(0.0, boxH_ - 1));
        cairo_stroke(cr);
    }
    // Must precede the use of layoutOffsetX_, which build() sets.
    PangoLayout* l = layout();
    if (!text_.empty()) {
        cairo_rectangle(cr, 0, 0, boxW_, boxH_);
        cairo_clip(cr);
        bool plain = ctx.colors.identity();
        // Markup can give spans their own colours, so the text is drawn into a group first and the
        // transform is applied to the finished pixels.
        if (!plain) cairo_push_group(cr);
        cairo_move_to(cr, kGutter + layoutOffsetX_, kGutter);
        pango_cairo_show_layout(cr, l);
        if (!plain) {
            cairo_pattern_t* group = cairo_pop_group(cr);
            cairo_surface_t* s = nullptr;
            if (cairo_pattern_get_surface(group, &s) == CAIRO_STATUS_SUCCESS &&
                cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE) {
                ColorTransform rgbOnly = ctx.colors;
                // Alpha is left out here because the paint below applies it; otherwise it would
                // count twice.
                rgbOnly.alphaMultiplier = 1;
                if (!rgbOnly.identity()) applyColorTransform(s, rgbOnly);
            }
            cairo_set_source(cr, group);
            cairo_paint_with_alpha(cr, std::clamp(ctx.colors.alphaMultiplier, 0.0, 1.0));
            // The pattern belongs to this function, while the surface taken from it is only
            // borrowed and must not be destroyed.
            cairo_pattern_destroy(group);
        }
    }
    cairo_restore(cr);
    ++r.stats.drawn;
}

}  // namespace dvk
