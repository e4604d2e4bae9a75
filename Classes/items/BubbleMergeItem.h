#pragma once
// A bubble: an item that floats over the board, off the grid, holding the kinds the player gets when it
// is popped. The board lists every bubble and saves their contents. Its picture ("merge/items/bubble.csb")
// shows the first four kinds in its children "1" to "4"; a touch hits it inside the circle of its "box".

#include "items/MergeItem.h"

class BubbleMergeItem : public MergeItem {
public:
    /// The kind every bubble carries.
    static constexpr MergeKind BUBBLE_KIND{ITEM_BUBBLE, 0, 1, 0, 0};

    static BubbleMergeItem* create();

    /// Inside the circle of half the box's height around the box's centre.
    bool checkHit(const engine::Touch& touch) override;
    /// Pops when the board has an empty living cell for every kind: the kinds fly out and the bubble goes.
    /// Without room only the sound plays (false).
    bool onClick() override;
    /// Empties the contents, then the base.
    void initWithKind(const MergeKind& kind, MergeBoardBase* board) override;
    bool isMovable() override { return true; }
    /// The base picture, then its box and icons.
    void updateImage() override;

    /// count copies of a kind (time 0), each put at place min(count, 3): the first three kinds stay first
    /// and the fourth icon shows the kind added last.
    void addContent(const MergeKind& kind, int count);
    /// Each kind of a list appended in order (time 0), as a saved bubble is restored.
    void addContent(const pro::List<MergeKind>& kinds);
    const pro::List<MergeKind>& getContents() const { return contents_; }
    /// The four icons from the contents.
    void updateContents();

    /// Leaves the board's bubble list, then goes like any item.
    void destroy() override;

    engine::Node* box = nullptr;  // the picture's "box", for the hit test

private:
    pro::List<MergeKind> contents_;
};
