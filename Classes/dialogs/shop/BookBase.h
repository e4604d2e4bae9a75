#pragma once
// What both collection books share: a slot for one kind of item shows a question mark while it is
// undiscovered, a claim worth 10 gold once it has been discovered, and its picture once claimed. A claim
// pays once, however fast it is tapped, and flies its gold to the top bar.
//
// A slot holds the picture "img", the question mark "quest" and the claim button "btn" (with "gold", its
// "+10", where the layout has one).

#include "data/MergeKind.h"
#include "dialogs/GameDialog.h"

inline constexpr int ARCHIVE_CLAIM_GOLD = 10;
/// The sound of a claim.
inline constexpr int SOUND_ARCHIVE_CLAIM = 14;

class BookBase : public GameDialog {
protected:
    /// Shows a slot for a kind in its state; true when its reward waits (its claim is then wired).
    bool fillSlot(engine::Node* slot, const MergeKind& kind);
    /// After a claim has been paid.
    virtual void onClaimed() {}

private:
    void claim(engine::Node* slot, const MergeKind& kind);
};
