#pragma once
// A skeleton's texture atlas: page images and the named pictures (regions) cut from them.
//
// The file is text of our own (docs/assets.md, "Skeletons"): a `page` line opens a page and `region`
// lines cut pictures from the last page opened. Page images load through the director's texture cache
// and are held for as long as the atlas lives.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/render/Texture.h"

namespace engine {

struct AtlasPage {
    std::string file;  // asset name of the image
    Size size;         // pixels, as the regions measure them
    Ref<Texture2D> texture;
};

/// A picture on a page. It may be trimmed of its transparent edges and stored turned to pack tighter.
struct AtlasRegion {
    std::string name;
    Texture2D* texture = nullptr;  // the page's texture, held by the atlas (or by whoever made the region)
    Size pageSize;                 // pixels
    Rect rect;                     // where it is stored on the page, pixels, y down from the page's top
    bool rotated = false;          // stored turned 90 degrees clockwise: the rect is as wide as the picture is high
    Size original;                 // the untrimmed picture, pixels
    Vec2 offset{0, 0};             // the trimmed picture's bottom-left corner inside the untrimmed one, pixels

    /// The trimmed picture's size the right way up, pixels.
    Size trimmed() const { return rotated ? Size(rect.size.height, rect.size.width) : rect.size; }
    /// The texture coordinates of a point of the untrimmed picture, given as fractions of its width and
    /// height from its top-left corner.
    Vec2 uvAt(float u, float v) const;
    /// A region showing a whole texture, untrimmed (for replacing a slot's picture).
    static AtlasRegion wholeTexture(Texture2D* texture);
};

class Atlas : public Object {
public:
    /// Reads an atlas file and its page images; null (and a loud failure naming the file) when either is
    /// missing or the text is damaged. Page images are named relative to the atlas file's folder.
    static Atlas* create(const std::string& file);
    /// The same from text in memory; `folder` (ending in "/") prefixes the page names, `name` is for messages.
    static Atlas* createFromText(const std::string& text, const std::string& folder, const std::string& name);

    /// A region by name, or null.
    const AtlasRegion* findRegion(const std::string& name) const;
    const std::vector<AtlasPage>& getPages() const { return pages_; }
    size_t getRegionCount() const { return regions_.size(); }

private:
    std::vector<AtlasPage> pages_;
    std::unordered_map<std::string, AtlasRegion> regions_;  // node-based: region pointers stay valid
};

}  // namespace engine
