#pragma once
// The dragon event's collection book: one list of five sections, one for each chain of the event's items
// (wands, music notes, fountains, starry chests, energy), each level a slot (see BookBase). It opens at
// the first section with a reward waiting; the right bar's badge says one waits. Its texts are set once.
//
// Layout "merge/scene/ArchiveDlg2.csb", all below "root": "btn_close", "title", "title2", and the scroll view
// "scroll" with sections "1".."5", each with "title" and slots "1".."n" ("img", "quest", "btn", "lbl", and
// "icon" in the energy section).

#include "dialogs/shop/BookBase.h"

namespace engine::ui {
class ScrollView;
}

/// The item type of each section and how many levels it shows.
struct Archive2Section {
    int type;
    int levels;
};
inline constexpr Archive2Section gArchive2Sections[5] = {
    {ITEM_WISH, 9}, {ITEM_FLOWER, 9}, {ITEM_FOUNTAIN, 9}, {ITEM_CHEST, 3}, {ITEM_ENERGY, 4}};
/// The sections' titles (localisation keys), in the same order.
inline constexpr const char* gArchive2Titles[5] = {"Wish Wand Title", "Music Notes Title", "Fountain",
                                                   "Starry Sky Chest Title", "Energy Title"};
/// The energy an energy item of each level gives, as its slot shows.
inline constexpr int gArchive2EnergyValues[4] = {3, 9, 27, 81};

class MergeGameScene2;

class ArchiveDialog2 : public BookBase {
public:
    static ArchiveDialog2* create() { return createDialog<ArchiveDialog2>(); }
    bool initWithDialog(MergeGameScene2* scene);
    /// With scroll, moves the list to the first section with a reward waiting; without, nothing.
    void refresh(bool scroll);

private:
    engine::ui::ScrollView* scroll_ = nullptr;
    float startY_ = 0;
};
