/*
 * Owns the SDL window with its OpenGL ES context, and turns SDL's events into touches, keys, text
 * and scrolls for the director's dispatcher. `open` must succeed before the loop or a screen read
 * has anything to work on. `runLoop` then repeats one cycle: `pollEvents`, a tick, a draw and a
 * swap, and a sleep until the next frame is due. Window, hooks and fingers are kept in the globals
 * below, which the static methods share.
 */
#include "engine/platform/Platform.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/GL.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
SDL_Window* gWindow = nullptr;
SDL_GLContext gContext = nullptr;
// Atomic, so a quit can be requested from another thread; the loop notices it at the end of its
// next `pollEvents`.
std::atomic<bool> gQuit{false};
PlatformHooks gHooks;
TextInputHooks gTextInput;
bool gTextInputActive = false;
bool gInBackground = false;
std::map<int64_t, Touch> gTouches;  // finger id (-1 for the mouse) to its touch
int gNextTouchId = 0;

// Window coordinates run down from the top left, design coordinates up from the bottom left. In an
// 800x600 window with a 400x300 design, (200, 150) becomes (100, 225). The lower bound of 1 avoids
// dividing by an empty window's size.
Vec2 toDesign(float px, float py) {
    int w = 0, h = 0;
    SDL_GetWindowSize(gWindow, &w, &h);
    Size design = Director::getInstance()->getWinSize();
    return {px / std::max(w, 1) * design.width, design.height - py / std::max(h, 1) * design.height};
}

bool gMovesPending = false;

/// Moves collected while reading events go out together, every finger at once, as a phone reports
/// them: a pinch sees both fingers in one event.
void flushMoves() {
    if (!gMovesPending) return;
    gMovesPending = false;
    std::vector<Touch> copies;
    for (auto& [finger, t] : gTouches)
        copies.push_back(t);
    // The pointers are taken only once `copies` is full, as a growing vector would move its
    // elements.
    std::vector<Touch*> touches;
    for (Touch& t : copies)
        touches.push_back(&t);
    // The copies still hold the old `previous`, so handlers see the whole step while the next one
    // starts from here. A finger going from 10 to 12 to 15 within one batch is reported once, from
    // 10 to 15.
    for (auto& [finger, t] : gTouches)
        t.previous = t.location;
    Director::getInstance()->getEventDispatcher()->dispatchTouches(EventDispatcher::TouchPhase::MOVED, touches);
}

void touch(EventDispatcher::TouchPhase phase, int64_t finger, Vec2 at) {
    using Phase = EventDispatcher::TouchPhase;
    auto it = gTouches.find(finger);
    // A move is only noted here, and several in one batch merge into the last position. One
    // without a known touch, such as a drag whose press was never seen, is ignored.
    if (phase == Phase::MOVED) {
        if (it == gTouches.end()) return;
        it->second.location = at;
        gMovesPending = true;
        return;
    }
    // Moves noted earlier go out before a finger lands or lifts, which keeps the order in which
    // things happened.
    flushMoves();
    if (phase == Phase::BEGAN) {
        if (it != gTouches.end()) return;
        Touch t;
        t.id = gNextTouchId++;
        t.location = t.previous = t.start = at;
        t.viewHeight = Director::getInstance()->getWinSize().height;
        it = gTouches.emplace(finger, t).first;
    } else {
        if (it == gTouches.end()) return;
        it->second.previous = it->second.location;
        it->second.location = at;
    }
    // Handlers get a copy because the map entry of a lifted finger is erased before the dispatch.
    // Ids restart at 0 only when no finger is left: with 0 and 1 down, lifting 0 makes the next
    // finger 2.
    Touch copy = it->second;
    if (phase == Phase::ENDED || phase == Phase::CANCELLED) {
        gTouches.erase(it);
        if (gTouches.empty()) gNextTouchId = 0;
    }
    Director::getInstance()->getEventDispatcher()->dispatchTouches(phase, {&copy});
}

void setBackground(bool background) {
    // Minimizing may report both "minimized" and "hidden"; the hook runs only on a real change.
    if (background == gInBackground) return;
    gInBackground = background;
    auto& hook = background ? gHooks.onBackground : gHooks.onForeground;
    if (hook) hook();
}

void updateFrameSize() {
    int w = 0, h = 0;
    // The drawable size is in pixels and may exceed the window size on a high-density display.
    // Events come in window units, hence the other call in `toDesign`.
    SDL_GL_GetDrawableSize(gWindow, &w, &h);
    Director::getInstance()->setFrameSize({static_cast<float>(w), static_cast<float>(h)});
}
}  // namespace

bool Platform::open(const WindowOptions& options, std::string* error) {
    // The hints have to be set before `SDL_Init`, which chooses the video driver.
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Without these two, SDL would also report a finger as a mouse and a mouse as a finger, and
    // one press would begin two touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // Without a display SDL may fall back to a driver that draws nowhere; a window must be seen.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!options.headless && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        if (error) *error = "no display (set DISPLAY or WAYLAND_DISPLAY)";
        SDL_Quit();
        return false;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
    // SDL applies these attributes when it creates the window and context, so they must come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A width of 16 or less, as `probe` asks for, keeps the window hidden.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.width <= 16 ? SDL_WINDOW_HIDDEN : 0);
    if (options.resizable && !options.headless) flags |= SDL_WINDOW_RESIZABLE;
    gWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!gWindow) {
        if (error) *error = std::string("can't open a window: ") + SDL_GetError();
        SDL_Quit();
        return false;
    }
    gContext = SDL_GL_CreateContext(gWindow);
    if (!gContext) {
        if (error) *error = std::string("no OpenGL ES 2.0 context: ") + SDL_GetError();
        SDL_DestroyWindow(gWindow);
        gWindow = nullptr;
        SDL_Quit();
        return false;
    }
    // A headless run doesn't wait for a display refresh; a visible one swaps in step with it.
    SDL_GL_SetSwapInterval(options.headless ? 0 : 1);
    updateFrameSize();
    // A quit left over from an earlier window would otherwise end the new loop on its first pass.
    gQuit = false;
    return true;
}

// Finds out by really opening a tiny window and closing it again. Call it while no window is open:
// `open` overwrites the window and context globals, and `close` shuts SDL down.
bool Platform::probe(bool headless, std::string* error) {
    WindowOptions options;
    options.width = options.height = 16;
    options.headless = headless;
    options.resizable = false;
    if (!open(options, error)) return false;
    close();
    return true;
}

void Platform::close() {
    // The context goes before the window it draws to. Clearing both pointers makes `isOpen` false
    // and lets a second `close` skip the deletions.
    if (gContext) SDL_GL_DeleteContext(gContext);
    if (gWindow) SDL_DestroyWindow(gWindow);
    gContext = nullptr;
    gWindow = nullptr;
    IMG_Quit();
    SDL_Quit();
}

bool Platform::isOpen() { return gWindow != nullptr; }

void Platform::setHooks(PlatformHooks hooks) { gHooks = std::move(hooks); }

void Platform::requestQuit() { gQuit = true; }

void Platform::startTextInput(TextInputHooks hooks) {
    // Replaces the whole set of hooks, so a field that started input earlier gets no more text.
    gTextInput = std::move(hooks);
    gTextInputActive = true;
    if (gWindow) SDL_StartTextInput();
}

void Platform::stopTextInput() {
    gTextInput = {};
    gTextInputActive = false;
    if (gWindow) SDL_StopTextInput();
}

bool Platform::isTextInputActive() { return gTextInputActive; }

// Drains all waiting events, then sends the moves still pending. The result is false once a quit
// was requested, by the system or through `requestQuit`.
bool Platform::pollEvents() {
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    using Phase = EventDispatcher::TouchPhase;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                gQuit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                    setBackground(true);
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
                    setBackground(false);
                } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    updateFrameSize();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // The left button acts as a finger with id -1; motion counts only while it is
                // held.
                if (e.button.button == SDL_BUTTON_LEFT) touch(Phase::BEGAN, -1, toDesign(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.state & SDL_BUTTON_LMASK) touch(Phase::MOVED, -1, toDesign(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) touch(Phase::ENDED, -1, toDesign(e.button.x, e.button.y));
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                dispatcher->dispatchMouseScroll(toDesign(static_cast<float>(x), static_cast<float>(y)),
                                                e.wheel.preciseY);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL gives finger positions as fractions of the window, so 0.5 across an 800 wide
                // window is 400 before the conversion to design units.
                int w = 0, h = 0;
                SDL_GetWindowSize(gWindow, &w, &h);
                Vec2 at = toDesign(e.tfinger.x * w, e.tfinger.y * h);
                Phase phase = e.type == SDL_FINGERDOWN ? Phase::BEGAN
                              : e.type == SDL_FINGERUP ? Phase::ENDED
                                                       : Phase::MOVED;
                touch(phase, static_cast<int64_t>(e.tfinger.fingerId), at);
                break;
            }
            case SDL_TEXTINPUT:
                if (gTextInputActive && gTextInput.onText) gTextInput.onText(e.text.text);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // During text input these keys belong to the field: press and release are both
                // kept from the dispatcher. This comes before the repeat check, so holding
                // Backspace goes on deleting.
                if (gTextInputActive && (e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_RETURN ||
                                         e.key.keysym.sym == SDLK_KP_ENTER)) {
                    // A copy of the hook, because it may call `stopTextInput` and so clear the
                    // stored one while it runs.
                    auto hook = e.key.keysym.sym == SDLK_BACKSPACE ? gTextInput.onBackspace : gTextInput.onReturn;
                    if (e.type == SDL_KEYDOWN && hook) hook();
                    break;
                }
                if (e.key.repeat) break;
                KeyCode key = e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK ? KeyCode::BACK
                              : e.key.keysym.sym == SDLK_BACKSPACE                                ? KeyCode::BACKSPACE
                              : e.key.keysym.sym == SDLK_RETURN                                   ? KeyCode::ENTER
                                                                                                  : KeyCode::OTHER;
                dispatcher->dispatchKey(key, e.type == SDL_KEYDOWN);
                break;
            }
            default:
                break;
        }
    }
    flushMoves();
    return !gQuit;
}

void Platform::swapBuffers() {
    if (gWindow) SDL_GL_SwapWindow(gWindow);
}

void Platform::runLoop() {
    using Clock = std::chrono::steady_clock;
    auto* director = Director::getInstance();
    auto last = Clock::now();
    auto next = last;
    while (pollEvents() && !director->isEnding()) {
        // Read on every pass, so a changed animation interval takes effect with the next frame.
        auto frame = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(director->getAnimationInterval()));
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // A long stall (a breakpoint, a suspended laptop) counts as one slow frame, not a leap.
        director->tick(std::min(dt, 0.25f));
        // In the background the game still ticks, but nothing is drawn or swapped.
        if (!gInBackground) {
            director->draw();
            swapBuffers();
        }
        // Counting from the planned time rather than the actual one evens out small oversleeps. A
        // frame that ran past its slot restarts the plan from now: at 16 ms per frame, one that
        // took 40 ms is followed at once by the next, with no burst to catch up.
        next += frame;
        now = Clock::now();
        if (next < now) next = now;
        std::this_thread::sleep_until(next);
    }
}

bool Platform::readScreen(int& width, int& height, std::vector<uint8_t>& rgba) {
    if (!gWindow) return false;
    SDL_GL_GetDrawableSize(gWindow, &width, &height);
    // Widened before multiplying, so the byte count isn't computed in `int`.
    std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    rgba.resize(rows.size());
    size_t stride = static_cast<size_t>(width) * 4;
    // OpenGL returns the bottom row first, while images start at the top. With a height of 3,
    // output row 0 comes from row 2.
    for (int y = 0; y < height; ++y) {
        std::copy_n(&rows[(static_cast<size_t>(height - 1 - y)) * stride], stride,
                    &rgba[static_cast<size_t>(y) * stride]);
    }
    return true;
}

bool savePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // The surface borrows the pixels without copying them, so `rgba` must hold width * height * 4
    // bytes and stay in place until the surface is freed. On a little-endian machine ABGR8888
    // means the bytes lie in the order R, G, B, A.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_ABGR8888);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool Platform::saveScreenshot(const std::string& path) {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    if (!readScreen(w, h, rgba)) return false;
    // The screen is opaque: drop any alpha left by premultiplied drawing.
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    return savePng(path, w, h, rgba);
}

}  // namespace engine
