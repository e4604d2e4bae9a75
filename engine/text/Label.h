#pragma once
// A node that shows UTF-8 text in a TrueType font.
//
// Sizes are design units: the font size is the em height. Text is laid out at once when anything
// changes (so `getContentSize` is right straight after a setter) and rasterised when drawn, at the
// pixel size it is shown at: the label's world scale times the frame scale. A scale that changes
// noticeably and then holds still for a frame rasterises the glyphs again. Each run of glyphs on one
// atlas page is one batch; grey and colour are per vertex and break none.
//
// With a width, lines wrap at the break opportunities of the Unicode line-breaking rules (between
// words, and between Chinese or Japanese characters), and inside a word that is wider than a line.

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Font;
class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
public:
    /// What happens to text that does not fit the dimensions.
    enum class Overflow {
        NONE,           // it shows outside the box
        CLAMP,          // glyphs outside the box are not drawn
        SHRINK,         // the font shrinks until the text fits the box
        RESIZE_HEIGHT,  // the box grows to the text's height
    };

    static Label* create();
    /// Null when no font at all can be read (the failure is reported by name).
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = {}, TextHAlignment hAlign = TextHAlignment::LEFT,
                                TextVAlignment vAlign = TextVAlignment::TOP);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    /// A font file by asset name; a missing one falls back to another font, loudly.
    void setFontFile(const std::string& file);
    const std::string& getFontFile() const { return fontFile_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    /// The size actually used: smaller than the font size when shrinking to fit.
    float getRenderedFontSize() const { return renderedSize_; }
    /// The colour of the glyphs (the node colour tints it further).
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    /// A ring of `width` design units around each glyph.
    void enableOutline(const Color4B& color, float width);
    void disableOutline();
    bool isOutlined() const { return outlineWidth_ > 0; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    float getOutlineWidth() const { return outlineWidth_; }
    /// A copy of the glyphs (with their outline) behind them, moved by `offset` design units.
    void enableShadow(const Color4B& color = {0, 0, 0, 128}, const Size& offset = {2, -2});
    void disableShadow();
    /// Drops the outline and the shadow.
    void disableEffect();

    void setHorizontalAlignment(TextHAlignment a);
    void setVerticalAlignment(TextVAlignment a);
    void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    /// The box the text is laid out in; 0 along an axis means "as large as the text".
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setMaxLineWidth(float width) { setWidth(width); }
    /// Off: lines break only at newlines, even with a width.
    void setWrapEnabled(bool on);
    /// Extra design units between lines (may be negative).
    void setLineSpacing(float spacing);
    float getLineSpacing() const { return lineSpacing_; }
    /// The distance between baselines.
    float getLineHeight() const;
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return overflow_; }
    int getStringNumLines() const { return static_cast<int>(lines_); }
    /// Characters (code points) in the text.
    int getStringLength() const { return static_cast<int>(length_); }

    /// The text, for tools that list the screen (unless the widget that owns the label speaks for it).
    std::string getDescription() const override { return describe_ ? text_ : std::string(); }
    void setDescriptionEnabled(bool on) { describe_ = on; }

    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

private:
    struct Placed {
        Font* font;
        unsigned glyph;
        Vec2 pen;  // on the baseline, local design units
    };
    struct Quad {
        Texture2D* page;
        Vertex v[4];  // local positions and UVs; colour is the effect's own, unpremultiplied
    };
    void layout();
    bool layoutAt(float size, bool keep);
    void raster(float pixelScale);

    std::string text_, fontFile_;
    Font* font_ = nullptr;
    float fontSize_ = 24, renderedSize_ = 24;
    Color4B textColor_ = Color4B::WHITE, outlineColor_ = Color4B::BLACK, shadowColor_{0, 0, 0, 128};
    float outlineWidth_ = 0;
    bool shadow_ = false;
    Size shadowOffset_{2, -2};
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    Size dimensions_;
    bool wrap_ = true;
    float lineSpacing_ = 0;
    Overflow overflow_ = Overflow::NONE;
    bool describe_ = true;

    std::vector<Placed> placed_;
    size_t lines_ = 0, length_ = 0;
    std::vector<Quad> quads_;
    std::vector<Vertex> scratch_;
    Rect localBounds_;
    bool rasterDirty_ = true;
    float rasterScale_ = 0, lastScale_ = 0;
    uint32_t rasterGeneration_ = 0;
};

}  // namespace engine
