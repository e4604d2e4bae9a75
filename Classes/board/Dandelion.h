#pragma once
// A dandelion drifting over the board from left to right, 12 board units a second. Tapping one gives a
// sapling (or, for the last of a flight now and then, the extra rewards); one that reaches the right edge
// is taken off. Dandelions are not saved: a reloaded board has none.
//
// The main island launches a flight of four every DANDELION_INTERVAL seconds of play from region 4 on
// (MergeBoard1::emitDandelions) and turns a caught one into a tree (MergeBoard1::processDandelion); both
// live in Dandelion.cpp.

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
    /// How far beyond the board's width a move runs: a dandelion starts up to this far left of the board.
    static constexpr float DRIFT_BEYOND = 500;

    static Dandelion* create();

    /// Keeps the board and type and adds the picture of the type.
    bool initWithBoard(MergeBoardBase* board, DandelionType type);
    int getComponentType() const override { return COMPONENT_DANDELION; }
    /// Its sound; an extra-reward dandelion opens the extra rewards and goes, a normal one is caught by the
    /// board. Never asks for a save (the board saves what the catch changed).
    bool onClick() override;
    /// Takes the dandelion off the board's list, then off the board.
    void destroy() override;

    /// A steady drift across the whole board and beyond, from wherever it is now.
    void startMoving();
    void stopMoving() { stopAllActions(); }
    /// The drift of dt seconds at once (the catch-up after the background); a drifting one drifts on from
    /// there.
    void onUpdate(float dt);

    MergeBoardBase* board = nullptr;  // not owned
    DandelionType type = DANDELION_NORMAL;
};
