#pragma once
// A bubble: an item that floats over the board, off the grid, holding the kinds the player gets when it
// is popped. The board lists every bubble and saves their contents.

#include "items/MergeItem.h"

class BubbleMergeItem : public MergeItem {
public:
    /// The kind every bubble carries.
    static constexpr MergeKind BUBBLE_KIND{ITEM_BUBBLE, 0, 1, 0, 0};

    static BubbleMergeItem* create();

    /// count copies of a kind (time 0), or each kind of a list once.
    void addContent(const MergeKind& kind, int count);
    void addContent(const pro::List<MergeKind>& kinds);
    const pro::List<MergeKind>& getContents() const { return contents_; }

    /// Leaves the board's bubble list, then goes like any item.
    void destroy() override;

private:
    pro::List<MergeKind> contents_;
};
