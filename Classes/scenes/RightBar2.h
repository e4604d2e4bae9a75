#pragma once
// The dragon event's right-hand column: the collection book of the dragon items, whose badge says that a
// discovery's reward waits there. Held by value in the dragon event's scene, built from its layout's node
// "RightBar" ("btn_archive" with its badge "img_tip"). Engine thread only.

namespace engine {
class Node;
}
class MergeGameData;
class MergeGameScene2;

class RightBar2 {
public:
    RightBar2() = default;
    RightBar2(const RightBar2&) = delete;
    RightBar2& operator=(const RightBar2&) = delete;

    /// Wires the book (sound, bounce, then the book queued), then refreshes.
    bool initWithScene(engine::Node* root, MergeGameScene2* scene);
    /// The badge shows exactly while a dragon item's book reward waits.
    void refresh();

private:
    MergeGameScene2* scene_ = nullptr;
    MergeGameData* data_ = nullptr;
    engine::Node* archive_ = nullptr;
};
