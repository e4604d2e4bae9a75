/*
 * Fills a one-page collection book of five sections and scrolls it to the first item waiting to be
 * claimed. initWithDialog takes the sections' types and level counts from a table, fills the
 * numbered slots and then calls refresh(true). The scroll rule is archiveScrollFor, shared with
 * the tabbed book.
 */
#include "dialogs/shop/ArchiveDialog2.h"

#include <cmath>

#include "dialogs/shop/ArchiveDialog.h"
#include "engine/ui/ScrollView.h"
#include "items/ItemNames.h"
#include "pro/Util.h"
#include "scenes/MergeGameScene2.h"

namespace {

constexpr const char* ENERGY_ICON = "merge/images/ui/UI_icon_power.png";

std::string name(int i) { return pro::Util::getString(i); }

}  // namespace

bool ArchiveDialog2::initWithDialog(MergeGameScene2* scene) {
    if (!build(scene, "merge/scene/ArchiveDlg2.csb")) return false;
    text("root/title").setKey("Archive");
    text("root/title2").setKey("Archive");
    scroll_ = node<engine::ui::ScrollView>("root/scroll");
    if (!scroll_) return false;
    engine::Node* content = scroll_->getInnerContainer();
    for (int s = 0; s < 5; ++s) {
        const Archive2Section& section = gArchive2Sections[s];
        engine::Node* box = content->getChildByName(name(s + 1));
        if (!box) continue;
        textIn(box, "title").setKey(gArchive2Titles[s]);
        // Levels start at 1 like the slot names, so the energy table is read at level - 1. A
        // section ends early if the layout has fewer slots than levels.
        for (int level = 1; level <= section.levels; ++level) {
            engine::Node* slot = box->getChildByName(name(level));
            if (!slot) break;
            MergeKind kind{section.type, 0, level, 0, 0};
            if (section.type == ITEM_ENERGY) {
                setPicture(nodeIn(slot, "icon"), ENERGY_ICON);
                textIn(slot, "lbl").setNumber(gArchive2EnergyValues[level - 1]);
            } else {
                textIn(slot, "lbl").setString(getItemName(kind));
                // The name is set but starts hidden; energy slots keep their amount visible.
                nodeIn(slot, "lbl")->setVisible(false);
            }
            fillSlot(slot, kind);
        }
    }
    // Must be read before refresh(true) moves the container, as it is the place to return to when
    // nothing is claimable.
    startY_ = scroll_->getInnerContainerPosition().y;
    refresh(true);
    applyTexts();
    return true;
}

void ArchiveDialog2::refresh(bool scroll) {
    // There are no tabs or badges to renew here, so without scroll nothing happens.
    if (!scroll || !scroll_) return;
    float mark = -1;
    engine::Node* content = scroll_->getInnerContainer();
    // A mark of 0 or more ends both loops, which keeps the first section with a visible button; a
    // missing section is passed over.
    for (int s = 1; s <= 5 && mark < 0; ++s) {
        engine::Node* box = content->getChildByName(name(s));
        for (int level = 1; box && mark < 0; ++level) {
            engine::Node* slot = box->getChildByName(name(level));
            if (!slot) break;
            engine::Node* button = slot->getChildByName("btn");
            // Takes the section's position, not the slot's, so the scroll goes to the section as a
            // whole.
            if (button && button->isVisible()) mark = box->getPositionY();
        }
    }
    scroll_->setInnerContainerPosition({0, -archiveScrollFor(mark, std::abs(startY_))});
}
