/*
 * Loads font files through FreeType, answers layout questions in em units and rasterises glyphs
 * into shared texture pages. Text is first decoded to code points; `glyphFor` turns a code point
 * into a glyph index plus the font that has it, and that pair goes on to `advance`, `kerning` and
 * the atlas. A glyph index means nothing without its font, since a fallback may have supplied it.
 * Results are cached at each step, including failures. When the atlas runs out of room it starts
 * over and raises its generation, which tells holders of old texture coordinates that these no
 * longer hold.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {
// Started on first use and shared by all faces and strokers; `load` gives up when it is null.
FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) fail("FreeType could not start");
        return l;
    }();
    return lib;
}

// Fonts live for the whole process: labels keep plain pointers to them.
std::unordered_map<std::string, Font*>& fonts() {
    // Allocated and never deleted, so no destructor runs at exit while something still holds a
    // font.
    static auto* map = new std::unordered_map<std::string, Font*>();
    return *map;
}
std::vector<std::string>& fallbacks() {
    static auto* list = new std::vector<std::string>();
    return *list;
}

FT_Face faceOf(void* f) { return static_cast<FT_Face>(f); }
}  // namespace

std::u32string utf8ToUtf32(const std::string& text) {
    std::u32string out;
    utf8ToUtf32(text, out);
    return out;
}

void utf8ToUtf32(const std::string& text, std::u32string& out) {
    out.clear();
    out.reserve(text.size());
    auto* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size(), i = 0;
    while (i < n) {
        unsigned char c = s[i];
        // The leading bits of the first byte give the number of continuation bytes: 0xE2 >> 4 is
        // 14, so two follow. A continuation byte in first place, or 0xF8 and above, gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the first byte. For E2 82 AC that is 2; the following
        // bytes add six bits each, giving 0x82 and then 0x20AC, the euro sign.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n || (s[i + k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the first byte of a broken sequence is skipped, so a good character right after
            // a cut one is still decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
}

Font* Font::load(const std::string& file) {
    std::vector<uint8_t> data = FileUtils::getInstance()->getDataFromFile(file);
    if (data.empty() || !library()) return nullptr;
    std::unique_ptr<Font> font(new Font());
    font->file_ = file;
    // The bytes move into the font before the face is opened: FreeType doesn't copy them, so they
    // must stay in place for as long as the face lives.
    font->data_ = std::move(data);
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library(), font->data_.data(), static_cast<FT_Long>(font->data_.size()), 0, &face) != 0)
        return nullptr;
    font->face_ = face;
    // Font units become fractions of an em: an ascender of 1900 at 2048 units per em is about
    // 0.93. A face without that scale keeps the defaults.
    if (face->units_per_EM > 0) {
        float em = face->units_per_EM;
        font->ascender_ = face->ascender / em;
        font->descender_ = face->descender / em;
        // Some fonts state a height smaller than their ascender and descender together; the larger
        // value keeps lines from overlapping.
        font->lineHeight_ = std::max(face->height / em, font->ascender_ - font->descender_);
    }
    font->kerning_ = FT_HAS_KERNING(face);
    return font.release();
}

Font::~Font() {
    // The body runs before the members are destroyed, so the face is closed while `data_` still
    // exists.
    if (face_) FT_Done_Face(faceOf(face_));
}

Font* Font::get(const std::string& file) {
    if (file.empty()) {
        // No font named: the first fallback, quietly.
        for (const std::string& other : fallbacks()) {
            // An empty name in the list is skipped, as asking for it would come back here without
            // end.
            if (Font* f = other.empty() ? nullptr : get(other)) return f;
        }
        static bool reported = false;
        if (!reported) fail("no default font: no fallback font is set or readable");
        reported = true;
        return nullptr;
    }
    auto& map = fonts();
    // A null result is remembered too: a name that found neither its file nor a fallback stays
    // null on later calls.
    if (auto it = map.find(file); it != map.end()) return it->second;
    Font* font = load(file);
    if (!font) {
        fail("font {} is missing or unreadable", file);
        for (const std::string& other : fallbacks()) {
            if (other == file) continue;
            auto it = map.find(other);
            // Calls `load` rather than `get`, so an unreadable fallback adds no report of its own
            // and starts no further search.
            font = it != map.end() ? it->second : load(other);
            if (font) {
                map.emplace(other, font);
                break;
            }
        }
    }
    // A missing file maps to its fallback, so the failure is reported once.
    map.emplace(file, font);
    return font;
}

// Answers already cached, by file name or by character, stay as they are; the new list counts for
// later lookups.
void Font::setFallbacks(std::vector<std::string> files) { fallbacks() = std::move(files); }

unsigned Font::glyphFor(char32_t c, Font*& font) {
    if (auto it = glyphs_.find(c); it != glyphs_.end()) {
        font = it->second.second;
        return it->second.first;
    }
    font = this;
    unsigned g = FT_Get_Char_Index(faceOf(face_), c);
    // Glyph 0 is FreeType's "missing" glyph. Control characters and the space don't go looking in
    // other fonts. When no fallback has the character either, the result is glyph 0 of this font.
    if (g == 0 && c > 0x20) {
        for (const std::string& other : fallbacks()) {
            Font* f = Font::get(other);
            if (!f || f == this) continue;
            if (unsigned h = FT_Get_Char_Index(faceOf(f->face_), c)) {
                g = h;
                font = f;
                break;
            }
        }
    }
    glyphs_.emplace(c, std::make_pair(g, font));
    return g;
}

float Font::advance(unsigned glyph) {
    if (auto it = advances_.find(glyph); it != advances_.end()) return it->second;
    FT_Face face = faceOf(face_);
    float a = 0;
    // Unscaled loading gives the advance in font units, free of hinting: 1139 of 2048 units is
    // about 0.556 em. A glyph that can't be loaded counts as 0 wide.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0 && face->units_per_EM > 0)
        a = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
    advances_.emplace(glyph, a);
    return a;
}

float Font::kerning(unsigned left, unsigned right) {
    // Glyph 0 on either side means no pair, which is also how a caller marks the start of a line.
    if (!kerning_ || !left || !right) return 0;
    FT_Vector k{0, 0};
    FT_Face face = faceOf(face_);
    if (FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &k) != 0 || face->units_per_EM == 0) return 0;
    return static_cast<float>(k.x) / face->units_per_EM;
}

// The atlas

struct GlyphAtlas::Page {
    Ref<Texture2D> texture;
    stbrp_context packer;
    std::vector<stbrp_node> nodes;
    // The packer keeps a pointer into `nodes`, so a page must not be copied or moved; `pages_`
    // therefore holds pointers. With as many nodes as the page is wide, stb_rect_pack needn't
    // round widths up.
    Page() : nodes(PAGE_SIZE) { reset(); }
    void reset() { stbrp_init_target(&packer, PAGE_SIZE, PAGE_SIZE, nodes.data(), PAGE_SIZE); }
};

size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.font);
    h = h * 31 + k.glyph;
    h = h * 31 + static_cast<size_t>(k.size);
    return h * 31 + static_cast<size_t>(k.outline);
}

GlyphAtlas* GlyphAtlas::getInstance() {
    // Kept for the whole process; its pages belong to the GL context of the time (see releasePages).
    static auto* atlas = new GlyphAtlas();
    return atlas;
}

void GlyphAtlas::clear() {
    // What is batched already was made with the old pictures: draw it before they are overwritten.
    if (Director* d = Director::current()) d->getRenderer()->flush();
    // Pages are kept (a label may still point at one until it sees the new generation); only their
    // space is given back.
    for (Page* p : pages_)
        p->reset();
    glyphs_.clear();
    // Labels compare this number with the one they rasterised at; without the step they would go
    // on showing whatever is drawn over their old places.
    ++generation_;
}

// Unlike `clear`, this draws nothing first and gives up the pages themselves, so `page` pointers
// handed out earlier must not be used afterwards.
void GlyphAtlas::releasePages() {
    for (Page* p : pages_)
        delete p;
    pages_.clear();
    glyphs_.clear();
    ++generation_;
}

bool GlyphAtlas::place(int w, int h, int& x, int& y, Page*& page) {
    stbrp_rect r{};
    r.w = w;
    r.h = h;
    // Pages are tried in order, so gaps in older ones fill up before a new page is made. False
    // with all pages in use is the caller's sign to start over.
    for (Page* p : pages_) {
        if (stbrp_pack_rects(&p->packer, &r, 1) && r.was_packed) {
            x = r.x, y = r.y, page = p;
            return true;
        }
    }
    if (pages_.size() >= MAX_PAGES) return false;
    // Pages are freed only with the GL context: textures handed to labels stay valid as long as it lives.
    auto* p = new Page();
    p->texture = Texture2D::createEmpty(PAGE_SIZE, PAGE_SIZE);
    pages_.push_back(p);
    if (!stbrp_pack_rects(&p->packer, &r, 1) || !r.was_packed) return false;
    x = r.x, y = r.y, page = p;
    return true;
}

// The reference returned stays valid while more glyphs are added, but ends with `clear` or
// `releasePages`, and another call to this method may run `clear`.
const GlyphImage& GlyphAtlas::glyph(Font* font, unsigned glyph, int pixelSize, int outlinePixels) {
    Key key{font, glyph, pixelSize, outlinePixels};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    GlyphImage out;
    FT_Face face = faceOf(font->face_);
    FT_Glyph stroked = nullptr;
    const FT_Bitmap* bitmap = nullptr;
    int left = 0, top = 0;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(1, pixelSize))) == 0 &&
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0) {
        if (outlinePixels <= 0) {
            if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
                bitmap = &face->glyph->bitmap;
                left = face->glyph->bitmap_left;
                top = face->glyph->bitmap_top;
            }
        } else if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE && FT_Get_Glyph(face->glyph, &stroked) == 0) {
            FT_Stroker stroker = nullptr;
            FT_Stroker_New(library(), &stroker);
            // The radius is in 1/64 pixel, so 3 pixels are passed as 192. The stroke runs along
            // both sides of the contour.
            FT_Stroker_Set(stroker, outlinePixels * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_Stroke(&stroked, stroker, 1);
            FT_Stroker_Done(stroker);
            // On success the stroked outline is replaced by a bitmap glyph that owns the pixels,
            // so `stroked` may be freed only after they are copied.
            if (FT_Glyph_To_Bitmap(&stroked, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
                auto* b = reinterpret_cast<FT_BitmapGlyph>(stroked);
                bitmap = &b->bitmap;
                left = b->left;
                top = b->top;
            }
        }
    }
    if (bitmap && bitmap->width > 0 && bitmap->rows > 0 && bitmap->pixel_mode == FT_PIXEL_MODE_GRAY &&
        bitmap->width + 2 <= PAGE_SIZE && bitmap->rows + 2 <= PAGE_SIZE) {
        int w = static_cast<int>(bitmap->width), h = static_cast<int>(bitmap->rows);
        int x = 0, y = 0;
        Page* page = nullptr;
        // One pixel of clear border on every side keeps filtering from picking up a neighbour.
        if (!place(w + 2, h + 2, x, y, page)) {
            if (stroked) FT_Done_Glyph(stroked);
            clear();
            // After `clear` the pages are empty and the size was checked above, so the second call
            // finds room and the recursion goes one level deep.
            return this->glyph(font, glyph, pixelSize, outlinePixels);
        }
        std::vector<uint8_t> rgba(static_cast<size_t>(w + 2) * (h + 2) * 4, 0);
        for (int row = 0; row < h; ++row) {
            const uint8_t* src = bitmap->buffer + static_cast<ptrdiff_t>(row) * bitmap->pitch;
            // The picture starts one pixel in and one down: for a 10 pixel wide glyph the rows are
            // 12 wide, and row 0 starts at pixel 13, byte 52.
            uint8_t* dst = &rgba[(static_cast<size_t>(row + 1) * (w + 2) + 1) * 4];
            for (int col = 0; col < w; ++col, dst += 4)
                dst[0] = dst[1] = dst[2] = dst[3] = src[col];
        }
        glBindTexture(GL_TEXTURE_2D, page->texture->getName());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The clear border is uploaded along with the picture, since after `clear` the page still
        // holds old pixels there.
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w + 2, h + 2, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        float inv = 1.f / PAGE_SIZE;
        out.page = page->texture.get();
        // The border is left out of the coordinates: a glyph 10 wide packed at x = 100 spans
        // 101/1024 to 111/1024.
        out.uv = Rect((x + 1) * inv, (y + 1) * inv, w * inv, h * inv);
        out.left = static_cast<float>(left);
        out.top = static_cast<float>(top);
        out.width = static_cast<float>(w);
        out.height = static_cast<float>(h);
    }
    if (stroked) FT_Done_Glyph(stroked);
    // A glyph without a picture is stored as well, with a null page, so it isn't tried again at
    // each use.
    return glyphs_.emplace(key, out).first->second;
}

}  // namespace engine
