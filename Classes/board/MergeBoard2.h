#pragma once
// The dragon event's board (game mode 2): a night background with two star fields, no castles, no water,
// and one location mark while regions are left to open.

#include "board/MergeBoardBase.h"

class MergeGameState2;

class MergeBoard2 : public MergeBoardBase {
public:
    MergeBoard2();
    ~MergeBoard2() override;

    void initWithInfo(int gameNumber, const MergeBoardInfo& info, MergeGameSceneBase* scene) override;
    int getType() const override { return 1; }

    MergeGameState2* getState2() const;

    static constexpr engine::Color4B BACKGROUND{0, 24, 36, 255};
    /// The location mark stands while the current region is below this.
    static constexpr int LAST_MARKED_REGION = 8;

    engine::Node* locationMark = nullptr;  // not owned: a node of the mark layer

protected:
    void createBoard();
};
