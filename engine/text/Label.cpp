/*
 * Lays out a string in design units, turns it into textured quads and draws them. Work is split by
 * what a change touches: text, font, size, box or alignment run `layout`, which fills `placed_`;
 * outline width and shadow only mark the raster as stale; colours are read at draw time. `draw`
 * calls `raster` when the raster is stale, the atlas has started over or the shown scale has
 * settled at a clearly different value. Layout doesn't depend on pixels, so a label keeps its line
 * breaks at any zoom.
 */
#include "engine/text/Label.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/scene/Director.h"
#include "engine/text/Font.h"

namespace engine {

namespace {
// Slack for float rounding, so a text put in a box of exactly its own width doesn't wrap.
constexpr float kEpsilon = 0.01f;
// A raster is kept until the shown size differs from it by more than this fraction.
constexpr float kRasterTolerance = 0.1f;
// Larger text is magnified from this many pixels to the em, so a glyph always fits an atlas page.
constexpr int kMaxPixels = 256;

// Includes the ideographic space (0x3000) and the no-break space (0xA0). These characters take up
// room but are never drawn, never start a wrap and don't count at the end of a line.
bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }

// The line break tables must be set up before the first use; the static makes that happen once.
void initBreaks() {
    static bool done = [] {
        init_linebreak();
        return true;
    }();
    (void)done;
}
}  // namespace

Label* Label::create() {
    auto* l = makeAutoreleased<Label>();
    l->init();
    return l;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    auto* l = create();
    // The fields are set directly and `setFontFile` comes last, so the whole set-up costs one
    // layout. Without a usable font the result is null.
    l->hAlign_ = hAlign;
    l->vAlign_ = vAlign;
    l->dimensions_ = dimensions;
    l->fontSize_ = fontSize;
    l->text_ = text;
    l->setFontFile(fontFile);
    return l->font_ ? l : nullptr;
}

bool Label::init() {
    Node::init();
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layout();
}

void Label::setFontFile(const std::string& file) {
    // A named font stays the same font (an unnamed one follows the fallbacks, which may change).
    if (font_ && !file.empty() && file == fontFile_) return;
    fontFile_ = file;
    font_ = Font::get(file);
    layout();
}

void Label::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = std::max(size, 0.f);
    layout();
}

// No raster is needed, as the atlas holds white coverage and `draw` multiplies the colour in.
void Label::setTextColor(const Color4B& color) { textColor_ = color; }

void Label::enableOutline(const Color4B& color, float width) {
    outlineColor_ = color;
    if (width == outlineWidth_) return;
    outlineWidth_ = std::max(width, 0.f);
    // The layout stays: an outline reaches beyond the glyphs but changes neither the line breaks
    // nor the content size.
    rasterDirty_ = true;
}

void Label::disableOutline() {
    outlineWidth_ = 0;
    rasterDirty_ = true;
}

void Label::enableShadow(const Color4B& color, const Size& offset) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    // The offset is part of the quads' positions, so they must be built again.
    rasterDirty_ = true;
}

void Label::disableShadow() {
    shadow_ = false;
    rasterDirty_ = true;
}

void Label::disableEffect() {
    disableOutline();
    disableShadow();
}

void Label::setHorizontalAlignment(TextHAlignment a) {
    if (a == hAlign_) return;
    hAlign_ = a;
    layout();
}

void Label::setVerticalAlignment(TextVAlignment a) {
    if (a == vAlign_) return;
    vAlign_ = a;
    layout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlign_ = h;
    vAlign_ = v;
    layout();
}

void Label::setDimensions(float width, float height) {
    Size dimensions(std::max(width, 0.f), std::max(height, 0.f));
    if (dimensions.width == dimensions_.width && dimensions.height == dimensions_.height) return;
    dimensions_ = dimensions;
    layout();
}

void Label::setWrapEnabled(bool on) {
    wrap_ = on;
    layout();
}

void Label::setLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    layout();
}

void Label::setOverflow(Overflow overflow) {
    if (overflow == overflow_) return;
    overflow_ = overflow;
    layout();
}

// Uses the size actually laid out, which is below the font size after shrinking. The spacing is
// added unscaled.
float Label::getLineHeight() const { return (font_ ? font_->lineHeight() : 1.2f) * renderedSize_ + lineSpacing_; }

void Label::layout() {
    rasterDirty_ = true;
    // This result is kept even when it doesn't fit, for every overflow mode but SHRINK has to show
    // it.
    bool fits = layoutAt(fontSize_, true);
    bool boxed = dimensions_.width > 0 || dimensions_.height > 0;
    if (fits || overflow_ != Overflow::SHRINK || !boxed || fontSize_ <= 1) return;
    // The largest size that fits, to a tenth of a unit.
    float lo = 1, hi = fontSize_;
    // Halves the range until it is small enough: from 1 to 40 that takes nine trial layouts (39 /
    // 512 is below 0.1). `lo` is either 1 or a size that fitted, so the final layout uses it; a
    // text too large even at 1 ends up at 1.
    while (hi - lo > 0.1f) {
        float mid = (lo + hi) / 2;
        (layoutAt(mid, false) ? lo : hi) = mid;
    }
    layoutAt(lo, true);
}

namespace {
// A half-open range of character indices; `width` leaves out trailing spaces.
struct LaidLine {
    size_t begin, end;
    float width;
};
// One for each character, so `items` and `chars` share their indices. `x` counts from the start of
// the line, before alignment.
struct LaidItem {
    Font* font;
    unsigned glyph;
    float x;
};
/// The working storage of a layout, kept between layouts so that a changing text (a countdown) allocates
/// nothing once it has been laid out at its length. Labels are laid out on the engine thread only.
struct LayoutScratch {
    std::u32string chars;
    std::vector<char> breaks;
    std::vector<LaidLine> lines;
    std::vector<LaidItem> items;
};
// All labels share this one, so its contents are good only within a single `layoutAt` call.
LayoutScratch& layoutScratch() {
    static LayoutScratch scratch;
    return scratch;
}
}  // namespace

// Breaks the text into lines at `size` and returns whether they fit the box. With `keep` false it
// is a mere trial and leaves the label's own fields untouched.
bool Label::layoutAt(float size, bool keep) {
    LayoutScratch& scratch = layoutScratch();
    std::u32string& chars = scratch.chars;
    std::vector<char>& breaks = scratch.breaks;
    std::vector<LaidLine>& lines = scratch.lines;
    std::vector<LaidItem>& items = scratch.items;
    if (font_)
        utf8ToUtf32(text_, chars);
    else
        chars.clear();
    breaks.assign(chars.size(), 0);
    if (!chars.empty()) {
        initBreaks();
        set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(chars.data()), chars.size(), nullptr, breaks.data());
    }
    lines.clear();
    items.assign(chars.size(), LaidItem{});
    // Without wrapping the limit is infinite, so only a newline ends a line.
    float maxWidth = wrap_ && dimensions_.width > 0 ? dimensions_.width : std::numeric_limits<float>::infinity();
    size_t begin = 0, lastBreak = 0;
    float x = 0;
    unsigned previous = 0;
    Font* previousFont = nullptr;
    // Closes the line [begin, end) and starts the next at `next`. The two differ for a newline,
    // which belongs to neither line.
    auto endLine = [&](size_t end, size_t next) {
        // The width is up to the last visible character, so trailing spaces don't shift alignment.
        float width = 0;
        for (size_t k = begin; k < end; ++k) {
            if (!isSpace(chars[k]) && chars[k] != '\n' && chars[k] != '\r')
                width = std::max(width, items[k].x + items[k].font->advance(items[k].glyph) * size);
        }
        lines.push_back({begin, end, width});
        begin = lastBreak = next;
        x = 0;
        previous = 0;
        previousFont = nullptr;
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        if (c == '\n') {
            endLine(i, i + 1);
            continue;
        }
        if (c == '\r') {
            // Takes no width and has glyph 0, so "\r\n" acts as a single line break.
            items[i] = {font_, 0, x};
            continue;
        }
        Font* font = font_;
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): without a font there are no characters
        unsigned glyph = font_->glyphFor(c, font);
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): glyphFor always names a font
        float kern = font == previousFont ? font->kerning(previous, glyph) * size : 0;
        float advance = font->advance(glyph) * size;
        // `i > begin` lets a line hold at least one character even when that is wider than the
        // box; without it the loop would never advance. Spaces may hang over the edge.
        if (x + kern + advance > maxWidth + kEpsilon && i > begin && !isSpace(c)) {
            // In "hello world" with room for eight characters, the "r" at index 8 overflows while
            // `lastBreak` is 6. The line ends at 6, `i` becomes 5, and the loop goes on with the
            // "w" at x = 0.
            if (lastBreak > begin && lastBreak <= i) {
                size_t at = lastBreak;
                endLine(at, at);
                i = at - 1;  // lay the rest out again from the break
            } else {
                // No break is possible in this line, so the word is cut before this character;
                // stepping back makes the loop place it again on the new line.
                endLine(i, i);
                --i;
            }
            continue;
        }
        items[i] = {font, glyph, x + kern};
        x += kern + advance;
        previous = glyph;
        previousFont = font;
        // The mark allows a break after character i, so the next line would start at i + 1.
        if (breaks[i] == LINEBREAK_ALLOWBREAK) lastBreak = i + 1;
    }
    // Closes the last line. A newline at the very end opens one more, empty line, so "a\n" is two
    // lines high.
    if (begin < chars.size() || lines.empty() || (!chars.empty() && chars.back() == '\n')) endLine(chars.size(), 0);
    if (chars.empty()) lines.clear();

    float em = font_ ? font_->lineHeight() * size : 0;
    float lineStep = em + lineSpacing_;
    // Spacing stands between lines only: three lines of 24 with a spacing of 4 are 80 high.
    float textHeight = lines.empty() ? 0 : lines.size() * em + (lines.size() - 1) * lineSpacing_;
    float textWidth = 0;
    for (const LaidLine& l : lines)
        textWidth = std::max(textWidth, l.width);
    // A side of 0 sets no limit, and RESIZE_HEIGHT lets the height grow.
    bool fits = (dimensions_.width <= 0 || textWidth <= dimensions_.width + kEpsilon) &&
                (dimensions_.height <= 0 || overflow_ == Overflow::RESIZE_HEIGHT ||
                 textHeight <= dimensions_.height + kEpsilon);
    if (!keep) return fits;

    renderedSize_ = size;
    length_ = chars.size();
    lines_ = lines.size();
    Size box(dimensions_.width > 0 ? dimensions_.width : textWidth,
             dimensions_.height > 0 && overflow_ != Overflow::RESIZE_HEIGHT ? dimensions_.height : textHeight);
    // Measured from the bottom of the box, with y going up: a text 60 high in a box of 100 starts
    // at 100 for TOP, 80 for CENTER and 60 otherwise.
    float top = vAlign_ == TextVAlignment::TOP      ? box.height
                : vAlign_ == TextVAlignment::CENTER ? (box.height + textHeight) / 2
                                                    : textHeight;
    float ascent = font_ ? font_->ascender() * size : 0, descent = font_ ? font_->descender() * size : 0;
    // The font's line gap is shared above and below the glyphs.
    float firstBaseline = top - (em - (ascent - descent)) / 2 - ascent;
    bool clamp = overflow_ == Overflow::CLAMP;
    placed_.clear();
    for (size_t n = 0; n < lines.size(); ++n) {
        const LaidLine& l = lines[n];
        float baseline = firstBaseline - n * lineStep;
        float shift = hAlign_ == TextHAlignment::LEFT     ? 0
                      : hAlign_ == TextHAlignment::CENTER ? (box.width - l.width) / 2
                                                          : box.width - l.width;
        // CLAMP drops a line as a whole once its descent falls below the box or its ascent rises
        // above it.
        if (clamp && ((dimensions_.height > 0 && baseline + descent < -kEpsilon) || baseline + ascent > box.height + 1))
            continue;
        for (size_t k = l.begin; k < l.end; ++k) {
            // A character that no font has (glyph 0) leaves a gap of its advance but draws
            // nothing.
            if (isSpace(chars[k]) || chars[k] == '\r' || chars[k] == '\n' || !items[k].glyph) continue;
            Vec2 pen(items[k].x + shift, baseline);
            if (clamp && dimensions_.width > 0 &&
                (pen.x < -kEpsilon ||
                 pen.x + items[k].font->advance(items[k].glyph) * size > dimensions_.width + kEpsilon))
                continue;
            placed_.push_back({items[k].font, items[k].glyph, pen});
        }
    }
    Node::setContentSize(box);
    return fits;
}

// Builds the quads from `placed_`, in the label's own units, with glyph pictures made for
// `pixelScale` pixels per unit.
void Label::raster(float pixelScale) {
    GlyphAtlas* atlas = GlyphAtlas::getInstance();
    // Fetching a glyph can make the atlas start over, which leaves the quads built before it
    // pointing at reused places. The generation shows that, and the second round begins on emptied
    // pages.
    for (int attempt = 0; attempt < 2; ++attempt) {
        uint32_t generation = atlas->generation();
        quads_.clear();
        // Size 20 at scale 2.5 gives 50 pixels and `perUnit` 2.5. Size 200 would need 500, is held
        // at 256, and `perUnit` 1.28 stretches the quads to the right size.
        int pixels = std::clamp(static_cast<int>(std::lround(renderedSize_ * pixelScale)), 1, kMaxPixels);
        float perUnit = renderedSize_ > 0 ? pixels / renderedSize_ : 1;  // pixels of this raster per design unit
        // A thin outline is kept at one pixel at least, so it doesn't vanish at small scales.
        int ring = outlineWidth_ > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth_ * perUnit))) : 0;
        auto add = [&](const GlyphImage& g, Vec2 pen, Vec2 offset, uint8_t kind) {
            if (!g.page) return;
            // `left` and `top` are pixels from the pen, so dividing by `perUnit` brings them to
            // label units. The corners run bottom left, bottom right, top left, top right, and v
            // is flipped because it starts at the top.
            float x0 = pen.x + offset.x + g.left / perUnit, y1 = pen.y + offset.y + g.top / perUnit;
            float x1 = x0 + g.width / perUnit, y0 = y1 - g.height / perUnit;
            Quad q;
            q.page = g.page;
            q.v[0].position = {x0, y0}, q.v[0].texCoord = {g.uv.minX(), g.uv.maxY()};
            q.v[1].position = {x1, y0}, q.v[1].texCoord = {g.uv.maxX(), g.uv.maxY()};
            q.v[2].position = {x0, y1}, q.v[2].texCoord = {g.uv.minX(), g.uv.minY()};
            q.v[3].position = {x1, y1}, q.v[3].texCoord = {g.uv.maxX(), g.uv.minY()};
            // The pass number travels in a spare byte of the first vertex; `draw` uses it to
            // choose the colour.
            q.v[0].pad[0] = kind;
            quads_.push_back(q);
        };
        // Back to front: shadow, outline, glyphs; each pass grouped by atlas page so it batches.
        for (uint8_t kind = 0; kind < 3; ++kind) {
            if (kind == 0 && !shadow_) continue;
            if (kind == 1 && !ring) continue;
            size_t first = quads_.size();
            Vec2 offset = kind == 0 ? Vec2(shadowOffset_.width, shadowOffset_.height) : Vec2(0, 0);
            for (const Placed& p : placed_) {
                // The shadow is made from the outline ring when there is one and from the plain
                // glyph otherwise.
                int outline = kind == 2 ? 0 : ring;
                add(atlas->glyph(p.font, p.glyph, pixels, outline), p.pen, offset, kind);
            }
            // A stable insertion sort: nothing to do for the usual single page, and no temporary buffer.
            auto byPage = [](const Quad& a, const Quad& b) { return std::less<Texture2D*>()(a.page, b.page); };
            // Sorts only from `first`, the quads of this pass. Sorting across passes would put
            // shadows over glyphs.
            for (auto it = quads_.begin() + static_cast<ptrdiff_t>(first); it != quads_.end(); ++it) {
                auto at = std::upper_bound(quads_.begin() + static_cast<ptrdiff_t>(first), it, *it, byPage);
                if (at != it) std::rotate(at, it, it + 1);
            }
        }
        if (atlas->generation() == generation) break;  // else the atlas started again midway
    }
    // Starts from the content box and grows with the ink, such as an outline or shadow that
    // reaches outside it.
    float x0 = 0, y0 = 0, x1 = getContentSize().width, y1 = getContentSize().height;
    for (const Quad& q : quads_) {
        x0 = std::min(x0, q.v[0].position.x), y0 = std::min(y0, q.v[0].position.y);
        x1 = std::max(x1, q.v[3].position.x), y1 = std::max(y1, q.v[3].position.y);
    }
    localBounds_ = Rect(x0, y0, x1 - x0, y1 - y0);
    rasterScale_ = pixelScale;
    rasterGeneration_ = atlas->generation();
    rasterDirty_ = false;
}

void Label::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    if (placed_.empty() || getDisplayedOpacity() == 0) return;
    Vec2 frame = Director::getInstance()->getFrameScale();
    float sx = std::hypot(transform.a, transform.b) * frame.x, sy = std::hypot(transform.c, transform.d) * frame.y;
    // Pixels per unit along the more enlarged axis, so neither axis has to magnify the raster.
    float scale = std::max(sx, sy);
    if (scale <= 0) return;
    // True when the scale is the same as at the last draw. While a label is being zoomed the old
    // raster is stretched, and a new one is made once it stands still. Otherwise each frame would
    // fill the atlas with another size.
    bool settled = std::abs(scale - lastScale_) <= scale * 1e-4f;
    // Made at scale 2, a raster is still used at 2.1 (5% off) but not at 2.5 (25% off).
    bool drifted = std::abs(scale / rasterScale_ - 1) > kRasterTolerance;
    lastScale_ = scale;
    // Off screen costs nothing, not even rasterising: the box with room for ink beyond it.
    const Size& box = getContentSize();
    float margin =
        renderedSize_ + outlineWidth_ + (shadow_ ? std::abs(shadowOffset_.width) + std::abs(shadowOffset_.height) : 0);
    Rect reach(-margin, -margin, box.width + 2 * margin, box.height + 2 * margin);
    if (!transform.applyRect(reach).intersects(renderer.visibleRect())) return;
    if (rasterDirty_ || rasterGeneration_ != GlyphAtlas::getInstance()->generation() || (drifted && settled))
        raster(scale);
    if (quads_.empty()) return;
    // The first test used a rough margin; now the real extent of the quads is known and can rule
    // out more.
    if (!transform.applyRect(localBounds_).intersects(renderer.visibleRect())) return;

    const Color3B& tint = getDisplayedColor();
    uint8_t opacity = getDisplayedOpacity();
    // Tint and opacity are multiplied in before premultiplying, as the blend function expects: a
    // red of 200 under a tint of 128 becomes 100.
    auto colour = [&](const Color4B& c) {
        return premultiplied({static_cast<uint8_t>(c.r * tint.r / 255), static_cast<uint8_t>(c.g * tint.g / 255),
                              static_cast<uint8_t>(c.b * tint.b / 255)},
                             static_cast<uint8_t>(c.a * opacity / 255));
    };
    // The order must match the pass numbers set in `raster`: shadow, outline, glyphs.
    Color4B colours[3] = {colour(shadowColor_), colour(outlineColor_), colour(textColor_)};
    uint8_t grey = isGrey() ? 255 : 0;
    // Unrotated text snaps each glyph to whole pixels, so its texels meet the screen's one to one.
    bool snap = transform.b == 0 && transform.c == 0;
    scratch_.resize(quads_.size() * 4);
    for (size_t q = 0; q < quads_.size(); ++q) {
        const Quad& quad = quads_[q];
        Vertex* out = &scratch_[q * 4];
        Vec2 delta(0, 0);
        if (snap) {
            Vec2 p = transform.apply(quad.v[0].position);
            // All four corners move by the same amount, so the glyph keeps its size. With a frame
            // scale of 2, x = 10.3 is pixel 20.6, rounds to 21 and gives 10.5, a shift of 0.2.
            delta = Vec2(std::round(p.x * frame.x) / frame.x - p.x, std::round(p.y * frame.y) / frame.y - p.y);
        }
        Color4B c = colours[quad.v[0].pad[0]];
        for (int i = 0; i < 4; ++i) {
            out[i].position = transform.apply(quad.v[i].position) + delta;
            out[i].texCoord = quad.v[i].texCoord;
            out[i].color = c;
            out[i].grey = grey;
        }
    }
    size_t start = 0;
    // Sends each run of neighbouring quads on the same page as one call, keeping their order. `q`
    // goes one past the end to send the last run, and the size test comes first so that no quad is
    // read there.
    for (size_t q = 1; q <= quads_.size(); ++q) {
        if (q == quads_.size() || quads_[q].page != quads_[start].page) {
            renderer.drawQuads(quads_[start].page, BlendFunc::ALPHA_PREMULTIPLIED, getProgram(), &scratch_[start * 4],
                               static_cast<int>(q - start));
            start = q;
        }
    }
}

}  // namespace engine
