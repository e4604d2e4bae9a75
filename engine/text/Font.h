#pragma once
// Fonts through FreeType, and the glyph atlas they are rasterised into.
//
// A font is a font file by asset name (one face per file, loaded once and kept). Metrics for layout
// are unhinted and scale linearly with the size, so a line measures the same at any pixel size;
// glyph pictures are rasterised at the pixel size they are shown at and kept in a few atlas pages
// (white, premultiplied coverage), optionally as an outline ring drawn with FreeType's stroker.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {

class Texture2D;

class Font {
public:
    /// The font of an asset name, loaded on first use. A missing or unreadable file falls back to the
    /// first readable fallback font and is reported loudly once; null only when nothing can be read.
    /// An empty name is the first fallback (the default font).
    static Font* get(const std::string& file);
    /// Fonts tried, in order, when a file is missing and for characters a font lacks.
    static void setFallbacks(std::vector<std::string> files);

    const std::string& getFile() const { return file_; }
    /// The glyph of a character in this font or, when it lacks it, in a fallback; `font` says which.
    unsigned glyphFor(char32_t c, Font*& font);
    /// Horizontal advance of a glyph in em units (multiply by the font size).
    float advance(unsigned glyph);
    /// Kerning between two glyphs of this font, in em units.
    float kerning(unsigned left, unsigned right);
    /// Ascender and descender (negative) and the recommended line height, in em units.
    float ascender() const { return ascender_; }
    float descender() const { return descender_; }
    float lineHeight() const { return lineHeight_; }

    ~Font();

private:
    Font() = default;
    static Font* load(const std::string& file);
    friend class GlyphAtlas;

    std::string file_;
    std::vector<uint8_t> data_;  // FreeType reads the face from this memory
    void* face_ = nullptr;       // FT_Face
    bool kerning_ = false;
    float ascender_ = 0.8f, descender_ = -0.2f, lineHeight_ = 1.2f;
    std::unordered_map<unsigned, float> advances_;
    std::unordered_map<char32_t, std::pair<unsigned, Font*>> glyphs_;
};

/// One rasterised glyph: where it is in the atlas and where it sits against the pen, in pixels.
struct GlyphImage {
    Texture2D* page = nullptr;  // null for a glyph with no picture (a space)
    Rect uv;                    // in texture coordinates, v = 0 at the top
    float left = 0, top = 0;    // bitmap's left edge and top edge against the pen on the baseline, y up
    float width = 0, height = 0;
};

/// The pages that hold rasterised glyphs. Glyphs are packed with stb_rect_pack; when every page is
/// full the atlas starts again and `generation()` changes, so labels rasterise anew.
class GlyphAtlas {
public:
    static GlyphAtlas* getInstance();
    /// The glyph at a pixel size, with an outline ring of `outlinePixels` (0: the glyph itself).
    const GlyphImage& glyph(Font* font, unsigned glyph, int pixelSize, int outlinePixels);
    uint32_t generation() const { return generation_; }
    size_t pageCount() const { return pages_.size(); }
    /// Forgets every glyph and starts the pages afresh.
    void clear();
    /// Forgets every glyph and lets the pages' textures go with the GL context that ends; the next glyph
    /// makes a new page.
    void releasePages();

    static constexpr int PAGE_SIZE = 1024;
    static constexpr size_t MAX_PAGES = 4;

private:
    struct Page;
    struct Key {
        const Font* font;
        unsigned glyph;
        int size, outline;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    bool place(int w, int h, int& x, int& y, Page*& page);

    std::vector<Page*> pages_;
    std::unordered_map<Key, GlyphImage, KeyHash> glyphs_;
    uint32_t generation_ = 0;
};

/// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::u32string utf8ToUtf32(const std::string& text);
/// The same into `out`, replacing what it held and keeping its storage.
void utf8ToUtf32(const std::string& text, std::u32string& out);

}  // namespace engine
