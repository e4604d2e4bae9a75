/*
 * Reads an atlas text into page textures and named regions, and maps points of a region's
 * untrimmed picture to texture coordinates. The text is first read line by line into local lists;
 * images are loaded only once the whole text has passed, and regions are filled in last. Until
 * then a region knows its page by index, because its texture and page size come from the loaded
 * page. A failure on the way reports itself and gives null, not a half-filled atlas.
 */
#include "engine/skeleton/Atlas.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

namespace engine {

// Goes from fractions of the untrimmed picture to pixels of the trimmed one, through the turn into
// the stored rect, and on to fractions of the page. Nothing is clamped: a point in the trimmed-off
// margin lands outside the rect.
Vec2 AtlasRegion::uvAt(float u, float v) const {
    Size t = trimmed();
    // The point in the trimmed picture, pixels from its top-left corner.
    float px = u * original.width - offset.x;
    // offset.y counts up from the bottom while v counts down from the top, so the top margin has
    // to be worked out: with an original height of 100, a trimmed height of 60 and offset.y 10 it
    // is 30, and v = 0.5 gives py = 20.
    float py = v * original.height - (original.height - offset.y - t.height);
    // Turned clockwise, the picture's left edge lies along the stored rect's top edge.
    float sx = rotated ? t.height - py : px;
    // A picture 10 wide and 20 high is stored 20 wide and 10 high; its top-left corner (0, 0) goes
    // to sx = 20, sy = 0, the stored rect's top-right corner.
    float sy = rotated ? px : py;
    return {(rect.minX() + sx) / pageSize.width, (rect.minY() + sy) / pageSize.height};
}

// The texture must not be null. With no offset, no turn and the page as large as the picture, uvAt
// gives back the fractions it was handed.
AtlasRegion AtlasRegion::wholeTexture(Texture2D* texture) {
    AtlasRegion r;
    r.texture = texture;
    Size px(static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh()));
    r.pageSize = px;
    r.rect = Rect({0, 0}, px);
    r.original = px;
    return r;
}

namespace {

struct LineReader {
    std::istringstream words;
    std::string keyword;
    // Fails on a missing or unreadable number and also on a word left over; `out` may be partly
    // written by then.
    bool numbers(float* out, int count) {
        for (int i = 0; i < count; ++i)
            if (!(words >> out[i])) return false;
        std::string extra;
        return !(words >> extra);
    }
    // Takes the whole remainder, so names may contain spaces. Cutting a trailing '\r' keeps names
    // right in files with Windows line ends.
    std::string rest() {
        std::string s;
        std::getline(words >> std::ws, s);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
            s.pop_back();
        return s;
    }
};

}  // namespace

Atlas* Atlas::create(const std::string& file) {
    std::string text = FileUtils::getInstance()->getStringFromFile(file);
    if (text.empty()) {
        fail("skeleton atlas {} is missing", file);
        return nullptr;
    }
    // "hero/a.atlas" gives the folder "hero/". Without a slash, rfind gives npos, which wraps to 0
    // when 1 is added, so the folder is empty.
    return createFromText(text, file.substr(0, file.rfind('/') + 1), file);
}

Atlas* Atlas::createFromText(const std::string& text, const std::string& folder, const std::string& name) {
    Ref<Atlas> atlas = Ref<Atlas>::adopt(new Atlas);
    struct PendingPage {
        std::string file;
        Size size;
        Texture2D::Filter filter = Texture2D::Filter::LINEAR;
        bool mipmaps = false;
    };
    std::vector<PendingPage> pages;
    std::vector<std::pair<AtlasRegion, size_t>> regions;  // with their page
    std::vector<bool> hasRect;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    // Returns nullptr so that a branch can report the current line and leave in one statement.
    auto damaged = [&](const std::string& why) {
        fail("skeleton atlas {} is damaged at line {}: {}", name, lineNumber, why);
        return nullptr;
    };
    enum { NOTHING, PAGE, REGION } context = NOTHING;  // what the attribute lines describe
    while (std::getline(lines, line)) {
        ++lineNumber;
        // A '#' starts a comment wherever it stands, so page and region names cannot contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        LineReader r{std::istringstream(line), {}};
        if (!(r.words >> r.keyword)) continue;
        float n[4];
        if (r.keyword == "page") {
            // The size stays empty until a size line comes; an empty one is replaced by the
            // image's own size after loading.
            pages.push_back({r.rest(), {}});
            if (pages.back().file.empty()) return damaged("a page needs an image file");
            context = PAGE;
        } else if (r.keyword == "region") {
            if (pages.empty()) return damaged("a region before any page");
            AtlasRegion region;
            region.name = r.rest();
            if (region.name.empty()) return damaged("a region needs a name");
            // Names are the keys of regions_, where a second region would overwrite the first.
            for (const auto& [earlier, page] : regions)
                if (earlier.name == region.name) return damaged("a second region " + region.name);
            regions.push_back({region, pages.size() - 1});
            hasRect.push_back(false);
            context = REGION;
        } else if (context == PAGE && r.keyword == "size") {
            if (!r.numbers(n, 2) || n[0] <= 0 || n[1] <= 0) return damaged("size wants a width and a height");
            pages.back().size = {n[0], n[1]};
        } else if (context == PAGE && r.keyword == "filter") {
            std::string f = r.rest();
            if (f == "linear") {
                pages.back().filter = Texture2D::Filter::LINEAR;
            } else if (f == "nearest") {
                pages.back().filter = Texture2D::Filter::NEAREST;
            } else if (f == "mipmap") {
                // Leaves the filter alone, so a page can have one line for nearest and another for
                // mipmap.
                pages.back().mipmaps = true;
            } else {
                return damaged("filter is linear, nearest or mipmap");
            }
        } else if (context == REGION && r.keyword == "rect") {
            AtlasRegion& region = regions.back().first;
            if (!r.numbers(n, 4) || n[2] <= 0 || n[3] <= 0) return damaged("rect wants x, y, width and height");
            region.rect = Rect(n[0], n[1], n[2], n[3]);
            hasRect.back() = true;
        } else if (context == REGION && r.keyword == "rotated") {
            if (!r.rest().empty()) return damaged("rotated takes nothing");
            regions.back().first.rotated = true;
        } else if (context == REGION && r.keyword == "original") {
            if (!r.numbers(n, 2) || n[0] <= 0 || n[1] <= 0) return damaged("original wants a width and a height");
            regions.back().first.original = {n[0], n[1]};
        } else if (context == REGION && r.keyword == "offset") {
            if (!r.numbers(n, 2)) return damaged("offset wants x and y");
            regions.back().first.offset = {n[0], n[1]};
        } else {
            return damaged("unexpected " + r.keyword);
        }
    }
    // Can only be checked after the last line, since a rect may come anywhere among its region's
    // attributes.
    for (size_t i = 0; i < regions.size(); ++i) {
        if (!hasRect[i]) {
            fail("skeleton atlas {}: region {} has no rect", name, regions[i].first.name);
            return nullptr;
        }
    }
    TextureCache* cache = Director::getInstance()->getTextureCache();
    for (auto& p : pages) {
        Texture2D* texture = cache->addImage(folder + p.file, p.mipmaps);
        if (!texture) {
            fail("skeleton atlas {}: page {} is missing", name, p.file);
            return nullptr;
        }
        texture->setFilter(p.filter);
        // A size line wins over the image's real size. Rects are measured in it, so coordinates
        // stay right when the image is supplied at another resolution.
        Size size = p.size.width > 0 ? p.size
                                     : Size(static_cast<float>(texture->getPixelsWide()),
                                            static_cast<float>(texture->getPixelsHigh()));
        atlas->pages_.push_back({p.file, size, texture});
    }
    for (auto& [region, page] : regions) {
        region.texture = atlas->pages_[page].texture.get();
        region.pageSize = atlas->pages_[page].size;
        // Without an original line the picture counts as untrimmed. This has to wait until here
        // because trimmed() needs both the rect and the rotated flag.
        if (region.original.width <= 0) region.original = region.trimmed();
        atlas->regions_[region.name] = region;
    }
    atlas->retain();  // the pool takes over the reference that the handle gives back
    atlas->autorelease();
    return atlas.get();
}

const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : &it->second;
}

}  // namespace engine
