/*
 * Builds the five-tab collection book and keeps its scroll positions, highlights and badges up to
 * date. initWithDialog finds the tabs and pages by their numbered names, fills the animal page and
 * then the four line pages, notes where each page starts, and calls refresh(true) to move the
 * pages to their first claim. Both builders pass their slots through fillSlot, which leaves the
 * item's state to BookBase. Later, a tab press refreshes with scrolling and a claim refreshes
 * without it. complete_ and locked_ are set while building the animal page and read again by
 * refresh.
 */
#include "dialogs/shop/ArchiveDialog.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "items/ItemNames.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

constexpr float ROW_X = 305;
/// The currency rows' pictures beside each slot.
constexpr const char* CURRENCY_ICONS[3] = {"merge/images/ui/UI_icon_Diamonds.png", "merge/images/ui/UI_icon_gold.png",
                                           "merge/images/ui/UI_icon_mine.png"};
constexpr const char* CURRENCY_TITLES[3] = {"Diamond", "Gold", "MagicBall"};
// Parallel to CURRENCY_ICONS and CURRENCY_TITLES: one row index picks from all three, so their
// order must stay the same.
constexpr int CURRENCY_TYPES[3] = {ITEM_DIAMOND, ITEM_GOLD, ITEM_MAGICBALL};

std::string name(int i) { return pro::Util::getString(i); }

// A null parent gives null, so lookups can be nested without a test at each step.
engine::Node* child(engine::Node* parent, const std::string& n) { return parent ? parent->getChildByName(n) : nullptr; }

void setShown(engine::Node* n, bool visible) {
    if (n) n->setVisible(visible);
}

/// The kind in slot l (1-based) of line k (0-based) of a tab other than the animals'.
MergeKind lineKind(int tab, int k, int l) {
    // Lines count from 0 but item subtypes from 1, hence k + 1; currencies have subtype 0 and are
    // told apart by their type.
    switch (tab) {
        case ARCHIVE_BUTTON_HOUSE:
            return {ITEM_HOUSE, k + 1, l, 0, 0};
        case ARCHIVE_BUTTON_FOOD:
            // A food line shows four tree levels and then the crop: for k = 2, slot 3 is tree 3 at
            // level 3 and slot 5 is food 3.
            return l <= 4 ? MergeKind{ITEM_TREE, k + 1, l, 0, 0} : MergeKind{ITEM_FOOD, k + 1, 0, 0, 0};
        case ARCHIVE_BUTTON_CURRENCY:
            return {CURRENCY_TYPES[k < 2 ? k : 2], 0, l, 0, 0};
        default:
            return {ITEM_RESOURCE, k + 1, l, 0, 0};
    }
}

}  // namespace

bool isArchiveAnimalComplete(const MergeGameData& data, int animal) {
    // The range test comes first because animal - 1 indexes the key table. With topUnlockedAnimal
    // at 3, animals 1 to 3 can be complete and 4 cannot.
    if (animal < 1 || animal > ANIMAL_COUNT || animal - 1 >= data.topUnlockedAnimal) return false;
    // Every key level must be claimed, as a newly discovered one still has to show its button. The
    // animal's own slot is not part of the test.
    for (int level = 1; level <= gArchiveAnimalKeys[animal - 1]; ++level)
        if (data.getItemUnlockState({ITEM_UNLOCK, animal, level, 0, 0}) != UNLOCK_SEEN) return false;
    return true;
}

bool isArchiveAnimalLocked(const MergeGameData& data, int animal) {
    // With topUnlockedAnimal at 3, animal 4 is shown in full and animal 5 is locked until its cage
    // is unlocked. No animal can be both complete and locked, since complete ones lie at or below
    // the top.
    return animal - 1 > data.topUnlockedAnimal && !data.isItemUnlocked({ITEM_CAGE, animal, 0, 0, 0});
}

int archiveCurrencyValue(int row, int level) {
    if (level < 1) return 0;
    int value = row < 2 ? 1 : 10;
    // Each level is worth three of the one before: level 3 gives 9 for diamonds or gold and 90 for
    // magic balls.
    for (int l = 1; l < level; ++l)
        value *= 3;
    return value;
}

float archiveScrollFor(float rowY, float m) {
    // The offset of 100 leaves some room beside the row. With m = 2000, a row at 500 gives 400,
    // while the marker -1 for "nothing to claim" gives -101 and so falls back to m.
    float t = rowY - 100;
    return t < 0 || t > m ? m : t;
}

bool ArchiveDialog::isAllCheckedAnimal(int index) const {
    return isArchiveAnimalComplete(*MergeGameData::getInstance(), index + 1);
}

bool ArchiveDialog::initWithDialog(ARCHIVE_BUTTON_ITEM tab, MergeGameSceneBase* scene) {
    if (!build(scene, "merge/scene/ArchiveDlg.csb")) return false;
    // A tab outside the range opens the animals, so tab_ can index the arrays below.
    tab_ = tab >= 0 && tab < ARCHIVE_TABS ? tab : ARCHIVE_BUTTON_ANIMAL;
    text("title").setKey("Archive");
    text("title2").setKey("Archive");
    engine::Node* buttons = node("archivebtns");
    engine::Node* book = node("root");
    for (int i = 0; i < ARCHIVE_TABS; ++i) {
        tabs_[i] = numberedIn(buttons, i + 1);
        pages_[i] = book ? book->getChildByName(name(i + 1)) : nullptr;
        if (!pages_[i]) engine::fail("archive: no page {}", i + 1);
    }
    buildAnimalPage();
    buildLinePages();
    for (int i = 0; i < ARCHIVE_TABS; ++i) {
        // Read after the pages are built, because the animal page resizes its inner container, and
        // before refresh(true) moves it. The cast of a missing page gives null and is skipped.
        if (auto* page = dynamic_cast<engine::ui::ScrollView*>(pages_[i]))
            startY_[i] = page->getInnerContainerPosition().y;
        auto* button = dynamic_cast<engine::ui::Widget*>(child(tabs_[i], "btn"));
        if (!button) continue;
        button->setTouchEnabled(true);
        // A tap on the open tab does nothing: not even the click.
        button->addClickEventListener([this, i](engine::ui::Widget* pressed) {
            // tab_ is compared at the time of the press, so the test follows later tab changes.
            if (isClosing() || i == tab_) return;
            pro::SoundManager::playEffectSound(SOUND_BUTTON);
            pro::Util::doButtonClick(pressed, [this, i] {
                tab_ = static_cast<ARCHIVE_BUTTON_ITEM>(i);
                refresh(true);
            });
        });
    }
    refresh(true);
    applyTexts();
    return true;
}

// Works in two passes: the first decides each row's form and adds up the page height, the second
// places the rows downwards from that height. The total must be known first, because y is measured
// from the bottom.
void ArchiveDialog::buildAnimalPage() {
    MergeGameData* data = MergeGameData::getInstance();
    auto* page = dynamic_cast<engine::ui::ScrollView*>(pages_[ARCHIVE_BUTTON_ANIMAL]);
    if (!page) return;
    float halves[ANIMAL_COUNT] = {};
    // Starts with one gap for the page's edge; each row then adds its height and one more gap.
    float h = ARCHIVE_ROW_GAP;
    for (int a = 1; a <= ANIMAL_COUNT; ++a) {
        complete_[a - 1] = isArchiveAnimalComplete(*data, a);
        locked_[a - 1] = isArchiveAnimalLocked(*data, a);
        bool compact = complete_[a - 1] || locked_[a - 1];
        float height = compact ? ARCHIVE_COMPACT_HEIGHT : ARCHIVE_ROW_HEIGHTS[gArchiveAnimalTemplate[a - 1] - 1];
        // Full rows round their half height down to keep whole positions: 319 gives 159, not
        // 159.5.
        halves[a - 1] = compact ? height / 2 : std::floor(height / 2);
        h += height + ARCHIVE_ROW_GAP;
    }
    page->setInnerContainerSize({page->getContentSize().width, h});
    engine::Node* content = page->getInnerContainer();
    float above = 0;
    for (int a = 1; a <= ANIMAL_COUNT; ++a) {
        engine::Node* row = numberedIn(content, a);
        if (!row) continue;
        // Gaps so far, half of this row and the rows above are taken off the top. If animals 1 and
        // 2 are both full rows, their halves are 84 and 159, so they land at h - 12 - 84 = h - 96
        // and h - 24 - 159 - 168 = h - 351.
        float y = h - ARCHIVE_ROW_GAP * static_cast<float>(a) - halves[a - 1] - above;
        above += 2 * halves[a - 1];
        row->setPosition({ROW_X, y});
        // Every row carries all four templates; they are hidden first so that just the chosen one
        // shows.
        for (const char* t : {"1", "2", "3", "4"})
            setShown(child(row, t), false);
        std::string head = getAnimalHeadSpriteFrameName(a);
        if (complete_[a - 1] || locked_[a - 1]) {
            engine::Node* compact = numberedIn(row, 4);
            setShown(compact, true);
            engine::Node* frame = nodeIn(compact, "picframe");
            engine::Node* lock = nodeIn(compact, "locked");
            setShown(frame, complete_[a - 1]);
            setShown(lock, !complete_[a - 1]);
            if (complete_[a - 1]) {
                setPicture(nodeIn(frame, "img_animal"), head);
                textIn(frame, "lbl").setKey("AnimalDes_" + name(a));
            } else {
                textIn(lock, "lblstate").setKey("Locked");
            }
            continue;
        }
        engine::Node* templ = numberedIn(row, gArchiveAnimalTemplate[a - 1]);
        setShown(templ, true);
        const int* hidden = gArchiveHiddenConnectors[a - 1];
        // The pair {0, 0} fails c > 0 at once and hides nothing; {4, 7} hides "a4" to "a7".
        for (int c = hidden[0]; c > 0 && c <= hidden[1]; ++c) {
            engine::Node* connector = child(templ, "a" + name(c));
            if (!connector) break;
            connector->setVisible(false);
        }
        engine::Node* frame = nodeIn(templ, "picframe");
        setPicture(nodeIn(frame, "img_animal"), head);
        // Marks an animal not freed yet whose row is still shown in full.
        setShown(child(frame, "img_tip"), a > data->topUnlockedAnimal);
        int n = gArchiveAnimalKeys[a - 1];
        for (int k = 0;; ++k) {
            engine::Node* slot = child(templ, name(k + 1));
            if (!slot) break;
            // The first n slots are the keys, the next one is the animal itself and the rest of
            // the template is hidden. Animal 1 has n = 2: slots 1 and 2 are keys, slot 3 is the
            // animal, slot 4 onwards disappear.
            if (k > n) {
                slot->setVisible(false);
                continue;
            }
            MergeKind kind = k < n ? MergeKind{ITEM_UNLOCK, a, k + 1, 0, 0} : MergeKind{ITEM_ANIMAL, a, 0, 0, 0};
            textIn(slot, "lbl").setKey(getItemName(kind));
            fillSlot(slot, kind, ARCHIVE_BUTTON_ANIMAL, y);
        }
    }
}

// The layout decides how many rows and slots there are: each loop ends at the first missing
// number, so names must run from 1 without a gap.
void ArchiveDialog::buildLinePages() {
    for (int tab = ARCHIVE_BUTTON_HOUSE; tab < ARCHIVE_TABS; ++tab) {
        auto* page = dynamic_cast<engine::ui::ScrollView*>(pages_[tab]);
        if (!page) continue;
        engine::Node* content = page->getInnerContainer();
        for (int k = 0;; ++k) {
            engine::Node* row = child(content, name(k + 1));
            if (!row) break;
            // The modulo keeps the title index below ANIMAL_COUNT however many rows the layout
            // has.
            const char* title = tab == ARCHIVE_BUTTON_HOUSE      ? gHouseTitles[k % ANIMAL_COUNT]
                                : tab == ARCHIVE_BUTTON_FOOD     ? gFoodItemNames[k % ANIMAL_COUNT]
                                : tab == ARCHIVE_BUTTON_CURRENCY ? CURRENCY_TITLES[k < 2 ? k : 2]
                                                                 : gResourceTitles[k % ANIMAL_COUNT];
            textIn(row, "title").setKey(title);
            for (int l = 1; l <= 15; ++l) {
                engine::Node* slot = child(row, name(l));
                if (!slot) break;
                if (tab == ARCHIVE_BUTTON_CURRENCY) {
                    setPicture(nodeIn(slot, "icon"), CURRENCY_ICONS[k < 2 ? k : 2]);
                    textIn(slot, "lbl").setNumber(archiveCurrencyValue(k, l));
                }
                fillSlot(slot, lineKind(tab, k, l), tab, row->getPositionY());
            }
        }
    }
}

void ArchiveDialog::fillSlot(engine::Node* slot, const MergeKind& kind, int tab, float rowY) {
    setShown(child(slot, "lbl"), tab == ARCHIVE_BUTTON_CURRENCY);
    // The base call comes first in the condition because it fills the slot and must run each time.
    // rowY is the row's position, not the slot's, since pages scroll by row; a negative entry
    // means no claim found yet.
    if (BookBase::fillSlot(slot, kind) && firstClaimY_[tab] < 0) firstClaimY_[tab] = rowY;
}

// After a claim scroll is false, so the pages stay where the player left them while highlights and
// badges are renewed.
void ArchiveDialog::refresh(bool scroll) {
    MergeGameData* data = MergeGameData::getInstance();
    for (int i = 0; i < ARCHIVE_TABS; ++i) {
        auto* page = dynamic_cast<engine::ui::ScrollView*>(pages_[i]);
        if (scroll && page) {
            float y = -1;
            engine::Node* content = page->getInnerContainer();
            for (engine::Node* row : content->getChildren()) {
                bool found = false;
                // A name that is not a number gives 0, which the animal page skips.
                int a = std::atoi(row->getName().c_str());
                if (i == ARCHIVE_BUTTON_ANIMAL) {
                    // Compact rows have no filled slots to search.
                    if (a < 1 || a > ANIMAL_COUNT || complete_[a - 1] || locked_[a - 1]) continue;
                    engine::Node* templ = child(row, name(gArchiveAnimalTemplate[a - 1]));
                    for (int k = 1; k <= gArchiveAnimalKeys[a - 1] && !found; ++k) {
                        engine::Node* b = child(child(templ, name(k)), "btn");
                        // A visible "btn" is the sign of an item waiting to be claimed.
                        found = b && b->isVisible();
                    }
                } else {
                    for (int l = 1; l <= 15 && !found; ++l) {
                        engine::Node* slot = child(row, name(l));
                        if (!slot) break;
                        engine::Node* b = child(slot, "btn");
                        found = b && b->isVisible();
                    }
                }
                if (found) {
                    y = row->getPositionY();
                    break;
                }
            }
            firstClaimY_[i] = y;
            // With no claim y is still -1, and the page returns to its starting distance.
            float t = archiveScrollFor(y, std::abs(startY_[i]));
            page->setInnerContainerPosition({0, -t});
        }
        setShown(child(tabs_[i], "sel"), i == tab_);
        setShown(pages_[i], i == tab_);
        // Asked of the game data each time, so the badge reflects the state after a claim even
        // without a search of the slots.
        setShown(child(tabs_[i], "tip"), data->hasNewlyUnlockItems(static_cast<ARCHIVE_BUTTON_ITEM>(i)));
    }
}
