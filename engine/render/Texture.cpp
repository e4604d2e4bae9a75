#include "engine/render/Texture.h"

#include <SDL2/SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {
bool fromSurface(Image& image, SDL_Surface* loaded) {
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.pixels[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    image.premultiplied = false;
    return true;
}
bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }
}  // namespace

bool Image::load(const std::string& path) { return fromSurface(*this, IMG_Load(path.c_str())); }

bool Image::loadFromMemory(const void* data, size_t size) {
    return fromSurface(*this, IMG_Load_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1));
}

void Image::premultiply() {
    if (premultiplied) return;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        unsigned a = pixels[i + 3];
        for (int c = 0; c < 3; ++c)
            pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * a + 127) / 255);
    }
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

void Texture2D::update(const Image& image) {
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Images are stored top row first; GL textures here are addressed with v = 0 at the top row too.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.empty() ? nullptr : image.pixels.data());
    if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
    setFilter(Filter::LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (image_) *image_ = image;
}

void Texture2D::setFilter(Filter f) {
    glBindTexture(GL_TEXTURE_2D, name_);
    GLint mag = f == Filter::LINEAR ? GL_LINEAR : GL_NEAREST;
    GLint min = mipmaps_ && f == Filter::LINEAR ? GL_LINEAR_MIPMAP_LINEAR : mag;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
}

void Texture2D::keepImage(const Image& image) { image_ = std::make_unique<Image>(image); }

TextureCache::~TextureCache() = default;

Texture2D* TextureCache::addImage(const std::string& file, bool mipmaps) {
    if (auto* t = getTextureForKey(file)) return t;
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    Image image;
    if (path.empty() || !image.load(path)) {
        fail("image {} is missing", file);
        return nullptr;
    }
    image.premultiply();
    Texture2D* t = Texture2D::create(image, mipmaps);
    textures_[file] = t;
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
