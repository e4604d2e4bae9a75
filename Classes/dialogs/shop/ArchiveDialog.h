#pragma once
// The collection book of the main island: five tabs (animals, houses, food, currency, resources) showing
// every item line with each item undiscovered (a question mark), newly discovered (a claim worth 10 gold)
// or claimed (its picture). A badge on a tab says that it still holds something to claim. Animal lines
// whose keys are all claimed show as a short description, animals far beyond the freed ones as "Locked".
// Opened queued by the scene (the bottom bar's book) on the first tab with something to claim.

#include <vector>

#include "data/MergeGameData.h"
#include "dialogs/shop/BookBase.h"

/// The length of each animal's key line, n(a) at [a - 1].
inline constexpr int gArchiveAnimalKeys[ANIMAL_COUNT] = {2, 4, 5, 6, 7, 8, 8, 9, 9, 10, 10};
/// Row template by animal: "1" one line of slots, "2" two, "3" three.
inline constexpr int gArchiveAnimalTemplate[ANIMAL_COUNT] = {1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3};
/// The connectors each animal's template hides, first and last number (0: none).
inline constexpr int gArchiveHiddenConnectors[ANIMAL_COUNT][2] = {{4, 7}, {4, 5}, {5, 5}, {4, 7}, {6, 7}, {7, 7},
                                                                  {7, 7}, {0, 0}, {0, 0}, {4, 7}, {4, 7}};
inline constexpr float ARCHIVE_ROW_HEIGHTS[3] = {169, 319, 469};
inline constexpr float ARCHIVE_COMPACT_HEIGHT = 169;
inline constexpr float ARCHIVE_ROW_GAP = 12;
inline constexpr int ARCHIVE_TABS = 5;

/// An animal whose key items are all claimed, and which is not above the highest freed animal.
bool isArchiveAnimalComplete(const MergeGameData& data, int animal);
/// An animal two or more beyond the highest freed animal whose cage was never seen.
bool isArchiveAnimalLocked(const MergeGameData& data, int animal);
/// The collection value of a currency item of that row (0 diamonds, 1 gold, 2 magic balls) and level.
int archiveCurrencyValue(int row, int level);
/// The inner-container y that shows a row at y first: y - 100, or the start m when that lies outside 0..m.
float archiveScrollFor(float rowY, float m);

class ArchiveDialog : public BookBase {
public:
    static ArchiveDialog* create() { return createDialog<ArchiveDialog>(); }
    bool initWithDialog(ARCHIVE_BUTTON_ITEM tab, MergeGameSceneBase* scene);
    /// The tab highlights, the visible page and the badges; with scroll every page moves to its first claim.
    void refresh(bool scroll);
    /// The complete test of animal index + 1.
    bool isAllCheckedAnimal(int index) const;

    ARCHIVE_BUTTON_ITEM getTab() const { return tab_; }
    engine::Node* getPage(int tab) const { return tab >= 0 && tab < ARCHIVE_TABS ? pages_[tab] : nullptr; }

private:
    void buildAnimalPage();
    void buildLinePages();
    /// Shows a slot for a kind in its state; a new discovery gets the claim.
    void fillSlot(engine::Node* slot, const MergeKind& kind, int tab, float rowY);
    void onClaimed() override { refresh(false); }

    ARCHIVE_BUTTON_ITEM tab_ = ARCHIVE_BUTTON_ANIMAL;
    engine::Node* tabs_[ARCHIVE_TABS] = {};
    engine::Node* pages_[ARCHIVE_TABS] = {};
    float startY_[ARCHIVE_TABS] = {};
    float firstClaimY_[ARCHIVE_TABS] = {-1, -1, -1, -1, -1};
    bool complete_[ANIMAL_COUNT] = {};
    bool locked_[ANIMAL_COUNT] = {};
};
