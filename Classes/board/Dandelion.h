#pragma once
// A dandelion drifting over the board from left to right, 12 board units a second. Tapping one gives a
// reward; one that reaches the right edge is taken off.

#include "board/MergeComponent.h"

class MergeBoardBase;

enum DandelionType : int {
    DANDELION_NORMAL = 0,
    DANDELION_EXTRA_REWARD = 1,
};

class Dandelion : public MergeComponent {
public:
    /// Board units a second.
    static constexpr float DRIFT_SPEED = 12;

    static Dandelion* create();

    /// Keeps the board and type and adds the picture of the type.
    bool initWithBoard(MergeBoardBase* board, DandelionType type);
    int getComponentType() const override { return COMPONENT_DANDELION; }
    /// Takes the dandelion off the board's list, then off the board.
    void destroy() override;

    /// A steady drift across the whole board and beyond.
    void startMoving();
    void stopMoving() { stopAllActions(); }
    /// The drift of dt seconds at once (the catch-up after the background).
    void onUpdate(float dt) { setPositionX(getPositionX() + DRIFT_SPEED * dt); }

    MergeBoardBase* board = nullptr;  // not owned
    DandelionType type = DANDELION_NORMAL;
};
