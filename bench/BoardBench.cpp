// hoofhaven-bench: the cost of drawing a scrolling board.
//
// 3,200 board-sized pictures (200 x 121) stand on a diamond board far larger than the 720 x 1280
// screen; the view scrolls every frame. The same frames are drawn by the engine's scene graph (sprites
// of one sheet, culled and batched by the renderer) and by SDL's own 2D renderer on a second offscreen
// window of the same size, as a simple program would draw them: every frame it tests each picture's
// rectangle against the screen and copies those that meet it. The two take turns in blocks of frames,
// so a busy machine slows both alike. Both wait for the GPU each frame (the engine with glFinish, SDL
// by reading a pixel back before presenting), so the GPU's work counts.
//
// Prints one row per figure: name, measured, target, and "ok" or "over".

#include <SDL.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kScreenW = 720, kScreenH = 1280;
constexpr int kRows = 40, kCols = 80;  // 3,200 cells
constexpr float kCellW = 200, kCellH = 121;
constexpr int kPictures = 10;  // frames of the sheet, 5 by 2
constexpr int kSheetW = 1024, kSheetH = 256;
constexpr int kWarmupFrames = 60, kBlockFrames = 30, kBlocks = 30;  // 900 measured frames each
constexpr float kFrameBudgetMs = 1000.f / 60;

struct Cell {
    float x, y;  // centre on the board, y up
    int picture;
};

/// Back to front: the farther up the board, the earlier drawn.
std::vector<Cell> boardCells() {
    std::vector<Cell> cells;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c)
            cells.push_back({(c - r) * kCellW / 2, (c + r) * kCellH / 2, (r * 7 + c * 3) % kPictures});
    }
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.y > b.y; });
    return cells;
}

SDL_Rect pictureRect(int i) { return {2 + (i % 5) * 204, 2 + (i / 5) * 125, 200, 121}; }

/// The sheet: ten shaded diamonds with transparent corners, straight alpha, rows from the top.
engine::Image sheetImage() {
    engine::Image image;
    image.width = kSheetW;
    image.height = kSheetH;
    image.pixels.assign(static_cast<size_t>(kSheetW) * kSheetH * 4, 0);
    for (int i = 0; i < kPictures; ++i) {
        SDL_Rect r = pictureRect(i);
        float hue = static_cast<float>(i) / kPictures * 6.2832f;
        for (int y = 0; y < r.h; ++y) {
            for (int x = 0; x < r.w; ++x) {
                float dx = std::fabs((x + 0.5f) / r.w * 2 - 1), dy = std::fabs((y + 0.5f) / r.h * 2 - 1);
                float inside = 1 - (dx + dy);
                if (inside <= 0) continue;
                float light = 0.6f + 0.4f * (1 - static_cast<float>(y) / r.h);
                uint8_t* p = image.at(r.x + x, r.y + y);
                p[0] = static_cast<uint8_t>(255 * light * (0.5f + 0.5f * std::cos(hue)));
                p[1] = static_cast<uint8_t>(255 * light * (0.5f + 0.5f * std::cos(hue - 2.1f)));
                p[2] = static_cast<uint8_t>(255 * light * (0.5f + 0.5f * std::cos(hue + 2.1f)));
                p[3] = static_cast<uint8_t>(255 * std::min(1.f, inside * 20));  // a soft edge
            }
        }
    }
    return image;
}

/// Where the board's origin sits on screen in frame n (y up): the view travels to and fro along the
/// board's long axis, weaving a little across it.
engine::Vec2 boardOffset(int n) {
    float t = static_cast<float>(n) / 60;
    float along = 40 + 25 * std::sin(t * 6.2832f / 12), across = 20 + 6 * std::sin(t * 6.2832f / 5);
    float cx = (along - across) * kCellW / 2, cy = (along + across) * kCellH / 2;
    return {kScreenW / 2.f - cx, kScreenH / 2.f - cy};
}

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The board drawn by the engine.
class EngineBoard {
public:
    bool open(const std::vector<Cell>& cells, const engine::Image& straight) {
        using namespace engine;
        std::string error;
        WindowOptions options;
        options.headless = true;
        options.width = kScreenW;
        options.height = kScreenH;
        options.resizable = false;
        if (!Platform::open(options, &error)) {
            std::fprintf(stderr, "hoofhaven-bench: %s\n", error.c_str());
            return false;
        }
        window_ = SDL_GL_GetCurrentWindow();
        context_ = SDL_GL_GetCurrentContext();
        director_ = Director::getInstance();
        director_->setDesignResolutionSize(kScreenW, kScreenH);
        Image premultiplied = straight;
        premultiplied.premultiply();
        sheet_ = Texture2D::create(premultiplied);
        std::vector<SpriteFrame*> frames;
        for (int i = 0; i < kPictures; ++i) {
            SDL_Rect r = pictureRect(i);
            SpriteFrame* frame = SpriteFrame::create(sheet_, Rect(r.x, r.y, r.w, r.h));
            // As the asset build outlines every board picture: these are diamonds.
            float w = static_cast<float>(r.w), h = static_cast<float>(r.h);
            frame->setOutline({{w / 2, 0}, {w, h / 2}, {w / 2, h}, {0, h / 2}});
            frames.push_back(frame);
        }
        Scene* scene = Scene::create();
        board_ = Node::create();
        for (const Cell& c : cells) {
            Sprite* s = Sprite::createWithSpriteFrame(frames[c.picture]);
            s->setPosition(c.x, c.y);
            board_->addChild(s);
        }
        scene->addChild(board_);
        director_->runWithScene(scene);
        return true;
    }

    void activate() { SDL_GL_MakeCurrent(window_, context_); }

    /// One frame; returns its time in milliseconds.
    double frame(int n) {
        auto start = Clock::now();
        board_->setPosition(boardOffset(n));
        director_->tick(1.f / 60);
        director_->draw();
        glFinish();
        engine::Platform::swapBuffers();
        return msSince(start);
    }
    int drawCalls() const { return director_->getRenderer()->lastFrameDrawCalls(); }

    void close() {
        activate();
        board_ = nullptr;
        sheet_ = nullptr;
        engine::Director::destroyInstance();
        engine::Platform::close();
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    engine::Director* director_ = nullptr;
    engine::Ref<engine::Texture2D> sheet_;
    engine::Ref<engine::Node> board_;
};

/// The same board drawn with SDL_Renderer.
class SdlBoard {
public:
    bool open(const std::vector<Cell>& cells, const engine::Image& straight) {
        cells_ = &cells;
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");      // the GPU path the engine uses
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");            // naming a driver turns batching off unless asked
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // filtered like the engine's sprites
        window_ = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kScreenW, kScreenH,
                                   SDL_WINDOW_OPENGL);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (!renderer_) {
            std::fprintf(stderr, "hoofhaven-bench: no SDL renderer: %s\n", SDL_GetError());
            return false;
        }
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer_, &info);
        driver_ = info.name;
        sheet_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kSheetW, kSheetH);
        SDL_UpdateTexture(sheet_, nullptr, straight.pixels.data(), kSheetW * 4);
        SDL_SetTextureBlendMode(sheet_, SDL_BLENDMODE_BLEND);
        return true;
    }

    /// One frame; returns its time in milliseconds.
    double frame(int n) {
        auto start = Clock::now();
        engine::Vec2 offset = boardOffset(n);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const Cell& c : *cells_) {
            // Screen rows run down from the top.
            SDL_FRect to{offset.x + c.x - kCellW / 2, kScreenH - (offset.y + c.y + kCellH / 2), kCellW, kCellH};
            if (to.x + to.w < 0 || to.x > kScreenW || to.y + to.h < 0 || to.y > kScreenH) continue;
            SDL_Rect from = pictureRect(c.picture);
            SDL_RenderCopyF(renderer_, sheet_, &from, &to);
            ++drawn_;
        }
        uint8_t pixel[4];
        SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_ABGR8888, pixel, 4);
        SDL_RenderPresent(renderer_);
        return msSince(start);
    }
    const std::string& driver() const { return driver_; }
    long drawn() const { return drawn_; }
    void resetCount() { drawn_ = 0; }

    void close() {
        if (sheet_) SDL_DestroyTexture(sheet_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

private:
    const std::vector<Cell>* cells_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* sheet_ = nullptr;
    std::string driver_;
    long drawn_ = 0;
};

void row(const char* name, const std::string& measured, const std::string& target, bool ok) {
    std::printf("%-36s %10s %10s  %s\n", name, measured.c_str(), target.c_str(), ok ? "ok" : "over");
}

std::string fixed(double v, int digits, const char* suffix = "") {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f%s", digits, v, suffix);
    return text;
}

}  // namespace

int main() {
    std::vector<Cell> cells = boardCells();
    engine::Image sheet = sheetImage();
    EngineBoard ours;
    SdlBoard theirs;
    if (!ours.open(cells, sheet)) return 1;
    if (!theirs.open(cells, sheet)) {
        theirs.close();
        ours.close();
        return 1;
    }
    for (int n = 0; n < kWarmupFrames; ++n) {
        ours.activate();
        ours.frame(n);
        theirs.frame(n);
    }
    theirs.resetCount();
    // Blocks of the same frames, in turn; each renderer makes its own context current before its block.
    double oursMs = 0, theirsMs = 0, calls = 0;
    for (int block = 0; block < kBlocks; ++block) {
        int first = kWarmupFrames + block * kBlockFrames;
        ours.activate();
        for (int n = first; n < first + kBlockFrames; ++n) {
            oursMs += ours.frame(n);
            calls += ours.drawCalls();
        }
        for (int n = first; n < first + kBlockFrames; ++n)
            theirsMs += theirs.frame(n);
    }
    constexpr int kFrames = kBlocks * kBlockFrames;
    oursMs /= kFrames;
    theirsMs /= kFrames;
    calls /= kFrames;
    std::printf("# %d pictures of %.0f x %.0f on a %d x %d diamond board, %d x %d offscreen windows, %d frames each\n",
                kRows * kCols, kCellW, kCellH, kRows, kCols, kScreenW, kScreenH, kFrames);
    std::printf(
        "# SDL_Renderer: driver %s, batching on, linear filtering, draws the %.0f pictures a frame that meet "
        "the screen, each as its rectangle\n",
        theirs.driver().c_str(), static_cast<double>(theirs.drawn()) / kFrames);
    std::printf("# engine: each picture drawn through its outline, as the asset build outlines board pictures\n");
    std::printf("%-36s %10s %10s\n", "figure", "measured", "target");
    double ratio = oursMs / theirsMs;
    row("frame time, engine (ms)", fixed(oursMs, 3), "<= " + fixed(kFrameBudgetMs, 1), oursMs <= kFrameBudgetMs);
    row("frame time, SDL_Renderer (ms)", fixed(theirsMs, 3), "<= " + fixed(kFrameBudgetMs, 1),
        theirsMs <= kFrameBudgetMs);
    row("engine / SDL_Renderer frame time", fixed(ratio, 2, "x"), "<= 1.00x", ratio <= 1.0);
    row("draw calls per frame, engine", fixed(calls, 1), "<= 1", calls <= 1);
    theirs.close();
    ours.close();
    return 0;
}
