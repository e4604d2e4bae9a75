#pragma once
// Textures on the GPU, premultiplied, and the cache that loads them by file name.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {

/// An RGBA8 image in memory, rows from the top.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4
    bool premultiplied = false;
    /// Reads PNG, JPEG or WebP through the image library; false on failure.
    bool load(const std::string& path);
    bool loadFromMemory(const void* data, size_t size);
    void premultiply();
    uint8_t* at(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

class Texture2D : public Object {
public:
    enum class Filter { LINEAR, NEAREST };
    static Texture2D* create(const Image& image, bool mipmaps = false);
    /// A texture of premultiplied RGBA8 rows, top row first, which GL copies: the caller keeps the pixels.
    /// Null pixels leave it to be filled by uploadRows, and its smaller levels to generateMipmaps.
    static Texture2D* createFromPixels(int width, int height, const uint8_t* premultipliedRgba, bool mipmaps = false);
    /// An empty texture to render into.
    static Texture2D* createEmpty(int width, int height);
    ~Texture2D() override;

    unsigned getName() const { return name_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    /// Pixels per design unit of the picture (sheets drawn at 2x say 2).
    float getContentScale() const { return contentScale_; }
    void setContentScale(float s) { contentScale_ = s; }
    Size getContentSize() const { return {width_ / contentScale_, height_ / contentScale_}; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    void setFilter(Filter f);
    /// Builds the smaller levels again from the first, as after uploadRows; nothing for a texture without
    /// them (mipmaps are for power-of-two sizes only).
    void generateMipmaps();
    /// Replaces the pixels (same size).
    void update(const Image& image);
    /// Replaces whole rows from y down with premultiplied RGBA8 rows of the texture's width.
    void uploadRows(int y, int rows, const uint8_t* premultipliedRgba);

private:
    void upload(const uint8_t* pixels);

    unsigned name_ = 0;
    int width_ = 0, height_ = 0;
    float contentScale_ = 1;
    bool premultiplied_ = true;
    bool mipmaps_ = false;
};

/// Loads each image file once; the asset search path resolves names.
class TextureCache {
public:
    ~TextureCache();
    /// The texture of a file name, loaded on first use; null (and a loud failure) when it can't be read.
    Texture2D* addImage(const std::string& file, bool mipmaps = false);
    /// A width x height picture stored as strips of whole rows, top first, one file each: loaded a strip at
    /// a time, so that no more than one strip is ever held beside the texture. Cached under `key`; null (and
    /// a loud failure) when a strip can't be read or the strips don't make up the picture.
    Texture2D* addStrips(const std::string& key, int width, int height, const std::vector<std::string>& files,
                         bool mipmaps);
    Texture2D* getTextureForKey(const std::string& file) const;
    void addTexture(const std::string& key, Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    /// A 2x2 white texture for untextured drawing.
    Texture2D* white();

private:
    std::unordered_map<std::string, Ref<Texture2D>> textures_;
    Ref<Texture2D> white_;
};

}  // namespace engine
