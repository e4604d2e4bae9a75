#pragma once
// The cloud curtain that hides every scene change: "show_1" draws the clouds together until they cover the
// screen, "show_2" pulls them apart. A scene leaving closes it and then replaces itself; the next scene puts
// a transparent curtain on top when it is built and opens it once its entry transition has finished.
//
// A plain value held by the splash scene and both game scenes; the curtain node belongs to the layer it
// was added to, so destroying a LoadingScreen releases nothing. Each open or close calls its onDone once,
// when its animation has ended (on the engine tick after); not at all when the curtain node is gone by
// then or a later open or close has taken over. Engine thread only.

#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace engine {
class Node;
}
namespace pro {
class Spine;
}

class LoadingScreen {
public:
    static constexpr const char* SKELETON = "loading_yun";
    static constexpr const char* ANIMATION_CLOSE = "show_1";
    static constexpr const char* ANIMATION_OPEN = "show_2";
    /// The game scenes put the curtain above everything else.
    static constexpr int GAME_SCENE_Z = 10000;

    LoadingScreen() = default;
    LoadingScreen(const LoadingScreen&) = delete;
    LoadingScreen& operator=(const LoadingScreen&) = delete;

    /// Adds a transparent curtain to the layer at z, centred on the design and stretched over the screen.
    void init(engine::Node* layer, int z);
    /// Makes the curtain opaque; the arguments change nothing.
    void reset(bool, int, bool);
    void setState(bool);
    /// Opaque, then the clouds part; transparent once they have, then onDone.
    void open(std::function<void()> onDone);
    /// Opaque, then the clouds gather; the curtain stays opaque, then onDone.
    void close(std::function<void()> onDone);
    /// From now on the curtain takes every new touch, whatever lies beneath: the scene under it is leaving.
    void takeTouches();

private:
    void play(const char* animation, bool transparentAfter, std::function<void()> onDone);

    engine::WeakRef<pro::Spine> curtain_;
    /// Counts the plays; a callback of an earlier play finds it moved on.
    std::shared_ptr<int> plays_ = std::make_shared<int>(0);
};
