#include "engine/render/Texture.h"

#include <SDL2/SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {
/// The decoded picture as RGBA8 rows with no padding: the image library's own surface where it already is
/// one, so that a large sheet isn't copied on its way to GL. Null on failure; frees what it is given.
SDL_Surface* rgbaSurface(SDL_Surface* loaded) {
    if (!loaded) return nullptr;
    if (loaded->format->format == SDL_PIXELFORMAT_ABGR8888 && loaded->pitch == loaded->w * 4) return loaded;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba && rgba->pitch != rgba->w * 4) {
        SDL_FreeSurface(rgba);
        return nullptr;
    }
    return rgba;
}

bool fromSurface(Image& image, SDL_Surface* loaded) {
    SDL_Surface* rgba = rgbaSurface(loaded);
    if (!rgba) return false;
    image.width = rgba->w;
    image.height = rgba->h;
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    image.pixels.assign(pixels, pixels + static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_FreeSurface(rgba);
    image.premultiplied = false;
    return true;
}

void premultiplyPixels(uint8_t* pixels, size_t bytes) {
    for (size_t i = 0; i + 3 < bytes; i += 4) {
        unsigned a = pixels[i + 3];
        for (int c = 0; c < 3; ++c)
            pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * a + 127) / 255);
    }
}

bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

/// A file decoded and premultiplied for GL, or null (and a loud failure); the caller frees it.
SDL_Surface* decodeForGl(const std::string& file) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    SDL_Surface* rgba = path.empty() ? nullptr : rgbaSurface(IMG_Load(path.c_str()));
    if (!rgba) {
        fail("image {} is missing", file);
        return nullptr;
    }
    premultiplyPixels(static_cast<uint8_t*>(rgba->pixels), static_cast<size_t>(rgba->w) * rgba->h * 4);
    return rgba;
}
}  // namespace

bool Image::load(const std::string& path) { return fromSurface(*this, IMG_Load(path.c_str())); }

bool Image::loadFromMemory(const void* data, size_t size) {
    return fromSurface(*this, IMG_Load_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1));
}

void Image::premultiply() {
    if (premultiplied) return;
    premultiplyPixels(pixels.data(), pixels.size());
    premultiplied = true;
}

Texture2D* Texture2D::create(const Image& image, bool mipmaps) {
    auto* t = makeAutoreleased<Texture2D>();
    t->width_ = image.width;
    t->height_ = image.height;
    t->premultiplied_ = image.premultiplied;
    t->mipmaps_ = mipmaps && isPowerOfTwo(image.width) && isPowerOfTwo(image.height);
    glGenTextures(1, &t->name_);
    t->update(image);
    return t;
}

Texture2D* Texture2D::createFromPixels(int width, int height, const uint8_t* premultipliedRgba, bool mipmaps) {
    auto* t = makeAutoreleased<Texture2D>();
    t->width_ = width;
    t->height_ = height;
    t->premultiplied_ = true;
    t->mipmaps_ = mipmaps && isPowerOfTwo(width) && isPowerOfTwo(height);
    glGenTextures(1, &t->name_);
    t->upload(premultipliedRgba);
    return t;
}

void Texture2D::generateMipmaps() {
    if (!mipmaps_) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    glGenerateMipmap(GL_TEXTURE_2D);
}

Texture2D* Texture2D::createEmpty(int width, int height) {
    Image blank;
    blank.width = width;
    blank.height = height;
    blank.pixels.assign(static_cast<size_t>(width) * height * 4, 0);
    blank.premultiplied = true;
    return create(blank, false);
}

Texture2D::~Texture2D() {
    if (name_) glDeleteTextures(1, &name_);
}

void Texture2D::update(const Image& image) { upload(image.pixels.empty() ? nullptr : image.pixels.data()); }

void Texture2D::uploadRows(int y, int rows, const uint8_t* premultipliedRgba) {
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width_, rows, GL_RGBA, GL_UNSIGNED_BYTE, premultipliedRgba);
}

void Texture2D::upload(const uint8_t* pixels) {
    // The filter goes first: a driver sizes the texture's storage by it, and one that has room for the
    // first level only would copy the whole texture anew to make room for the smaller ones.
    setFilter(Filter::LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Images are stored top row first; GL textures here are addressed with v = 0 at the top row too.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (pixels) generateMipmaps();
}

void Texture2D::setFilter(Filter f) {
    glBindTexture(GL_TEXTURE_2D, name_);
    GLint mag = f == Filter::LINEAR ? GL_LINEAR : GL_NEAREST;
    GLint min = mipmaps_ && f == Filter::LINEAR ? GL_LINEAR_MIPMAP_LINEAR : mag;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
}

TextureCache::~TextureCache() = default;

// Pictures go straight from the decoded surface to GL, and the surface is freed before the smaller levels
// are built: a copy of a large page held at any moment is that much more peak memory.
Texture2D* TextureCache::addImage(const std::string& file, bool mipmaps) {
    if (auto* t = getTextureForKey(file)) return t;
    SDL_Surface* rgba = decodeForGl(file);
    if (!rgba) return nullptr;
    Texture2D* t = Texture2D::createFromPixels(rgba->w, rgba->h, nullptr, mipmaps);
    t->uploadRows(0, rgba->h, static_cast<const uint8_t*>(rgba->pixels));
    SDL_FreeSurface(rgba);
    t->generateMipmaps();
    textures_[file] = t;
    return t;
}

Texture2D* TextureCache::addStrips(const std::string& key, int width, int height, const std::vector<std::string>& files,
                                   bool mipmaps) {
    if (auto* t = getTextureForKey(key)) return t;
    Texture2D* t = Texture2D::createFromPixels(width, height, nullptr, mipmaps);
    int y = 0;
    for (const std::string& file : files) {
        SDL_Surface* rgba = decodeForGl(file);
        if (!rgba) return nullptr;
        bool fits = rgba->w == width && rgba->h <= height - y;
        if (fits) t->uploadRows(y, rgba->h, static_cast<const uint8_t*>(rgba->pixels));
        y += rgba->h;
        SDL_FreeSurface(rgba);
        if (!fits) {
            fail("image {}: strip {} doesn't fit its {} x {} page", key, file, width, height);
            return nullptr;
        }
    }
    if (y != height) {
        fail("image {}: its strips cover {} of its {} rows", key, y, height);
        return nullptr;
    }
    t->generateMipmaps();
    textures_[key] = t;
    return t;
}

Texture2D* TextureCache::getTextureForKey(const std::string& file) const {
    auto it = textures_.find(file);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture) { textures_[key] = texture; }

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::removeAllTextures() { textures_.clear(); }

Texture2D* TextureCache::white() {
    if (!white_) {
        Image image;
        image.width = image.height = 2;
        image.pixels.assign(16, 255);
        image.premultiplied = true;
        white_ = Texture2D::create(image);
    }
    return white_.get();
}

}  // namespace engine
