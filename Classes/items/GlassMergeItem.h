#pragma once
// A glass (type 14): a bonus that shows one item for 120 s; the offer dialog lets the player take it, and
// afterwards the glass and its item vanish. Its life is counted in `elapsed` only: a glass restored from
// a saved board starts a new 120 s.

#include "items/MergeItem.h"

class ItemDialogLink;

class GlassMergeItem : public MergeItem {
public:
    static constexpr float LIFE_SECONDS = 120;

    static GlassMergeItem* create();

    bool onClick() override;
    void initWithKind(const MergeKind& kind, MergeBoardBase* board) override;
    bool isMovable() override { return true; }
    /// Counts the life down, mirrors it into an open offer, and breaks the glass at the end. Never true.
    bool onUpdate(float dt) override;
    /// An offer still open about this glass closes with it.
    void onBeforeDestroy() override;

    /// The content's kind; all zero for an empty glass.
    MergeKind getContentKind() const;
    /// The item shown inside (a house shows built, one level below its castle at 0.9).
    void setContentKind(const MergeKind& kind);
    /// The offer dialog went.
    void notifyOfferDlgClose() { offerDialog = nullptr; }
    /// The offer's accept: the content becomes a real item in the glass's cell, the glass goes.
    void onAccept();

    MergeItem* content = nullptr;           // a child at z-order 0, not on the grid
    ItemDialogLink* offerDialog = nullptr;  // the open offer for this glass
    /// Set by the offer while its rewarded video plays: the glass waits past its time.
    bool videoPending = false;
};

/// Hands an item the kind it offers when it is a glass; any other item is left as it is.
void setGlassContent(MergeItem* item, const MergeKind& kind);
