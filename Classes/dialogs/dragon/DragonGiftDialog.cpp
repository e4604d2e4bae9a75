/*
 * Shows the dragon event's gift track and pays its gifts, using two parallel tables for what each
 * gift is and how many it gives. Initialisation sets up what stays fixed while the dialog is open,
 * and refresh derives buttons, check marks and locks from the stored state. A claim or a premium
 * purchase changes that stored state first and then calls refresh, so the dialog keeps no claim
 * state of its own. The countdown runs apart from this, rewritten about once a second from the
 * clock.
 */
#include "dialogs/dragon/DragonGiftDialog.h"

#include <algorithm>

#include "data/MergeGameData.h"
#include "engine/core/Clock.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "items/ItemNames.h"
#include "pro/Util.h"
#include "scenes/MergeGameScene2.h"

namespace {

// Only type and level tell the gifts apart; the other fields of the kind stay 0.
constexpr MergeKind gift(int type, int level) { return {type, 0, level, 0, 0}; }

constexpr const char* REACHED_PANEL = "merge/images/ui/UI_Zones_FrameLine.png";
constexpr const char* REACHED_STAR = "merge/images/ui/UI_Zones_Level_2.png";
/// A gift's picture fills this much of its slot (design units), never drawn above this scale.
constexpr float GIFT_PICTURE_BOX = 66;
constexpr float GIFT_PICTURE_MOST = 0.7f;

/// The level the track goes by: the dragon's, no higher than the last row.
int trackLevel(const MergeGameData& data) { return std::clamp(data.dragonLevel, 0, DRAGON_GIFT_ROWS); }

}  // namespace

// Each type used here needs its own case in onClaim. A type without one would reach the default
// branch, which pays nothing, and the gift would still be marked claimed.
const std::array<std::array<MergeKind, 2>, DRAGON_GIFT_ROWS> gDragonGiftKinds = {{
    {gift(ITEM_ENERGY, 1), gift(ITEM_ENERGY, 1)},
    {gift(ITEM_DRAGON, 1), gift(ITEM_CHEST, 1)},
    {gift(ITEM_CHEST, 1), gift(ITEM_ENERGY, 3)},
    {gift(ITEM_DRAGON, 1), gift(ITEM_CHEST, 1)},
    {gift(ITEM_CHEST, 1), gift(ITEM_ENERGY, 1)},
    {gift(ITEM_DRAGON, 2), gift(ITEM_GOLD, 5)},
    {gift(ITEM_CHEST, 2), gift(ITEM_ENERGY, 4)},
    {gift(ITEM_DRAGON, 3), gift(ITEM_CHEST, 2)},
    {gift(ITEM_ENERGY, 4), gift(ITEM_ENERGY, 1)},
    {gift(ITEM_DRAGON, 4), gift(ITEM_FOUNTAIN_MAX, 1)},
}};

// Read with the same indices as gDragonGiftKinds, so both tables must change together. The second
// row, for example, gives one level 1 dragon free and three level 1 chests as premium.
const std::array<std::array<int, 2>, DRAGON_GIFT_ROWS> gDragonGiftCounts = {{
    {20, 60},
    {1, 3},
    {1, 3},
    {2, 3},
    {1, 120},
    {2, 2},
    {1, 2},
    {2, 3},
    {1, 240},
    {2, 1},
}};

bool DragonGiftDialog::initWithDialog(MergeGameScene2* scene) {
    if (!build(scene, "merge/scene/DragonGiftDlg.csb")) return false;
    const MergeGameData& data = *MergeGameData::getInstance();
    const int level = trackLevel(data);
    // The steps are indexed by the current level, and level 10 has no step of its own. There the
    // index is held at 9 and the experience is set equal to the step, so the text and the bar both
    // show a full track.
    const int step = gDragonExpLevelSteps[std::min(level, DRAGON_GIFT_ROWS - 1)];
    const int exp = level < DRAGON_GIFT_ROWS ? data.dragonExpCount : step;
    text("title").setKey("Dragon Gifts");
    text("lbl_level").setNumber(level);
    text("lbl_exp").setString(pro::Util::formatText("%d/%d", exp, step));
    if (auto* bar = node<engine::ui::LoadingBar>("exp_bar"))
        bar->setPercent(static_cast<float>(exp) * 100.f / static_cast<float>(step));
    text("lbl_free").setKey("Free");
    text("lbl_premium").setKey("Premium");

    scroll_ = node<engine::ui::ScrollView>("scroll");
    for (int r = 1; r <= DRAGON_GIFT_ROWS; ++r) {
        engine::Node* row = nodeIn(scroll_, pro::Util::getString(r).c_str());
        // A row missing from the layout leaves a null here, which refresh, the scrolling and
        // onClaim each check for.
        rows_[r - 1] = row;
        if (!row) continue;
        // These two pictures are set only here, as neither a claim nor a purchase changes the
        // level reached.
        if (r <= level) {
            setPicture(nodeIn(row, "panel"), REACHED_PANEL);
            setPicture(nodeIn(row, "star"), REACHED_STAR);
        }
        textIn(row, "level").setNumber(r);
        for (int column = 0; column < 2; ++column) {
            std::string n = pro::Util::getString(column + 1);
            engine::Node* icon = nodeIn(row, ("icon" + n).c_str());
            // Big gifts (a chest, a storm) keep to their slot, clear of the count below them; small ones
            // aren't blown up.
            fitPicture(icon, getItemAtlasUISpriteFrameName(gDragonGiftKinds[r - 1][column]),
                       {GIFT_PICTURE_BOX, GIFT_PICTURE_BOX});
            if (icon) icon->setScale(std::min(icon->getScale(), GIFT_PICTURE_MOST));
            textIn(row, ("count" + n).c_str())
                .setString(pro::Util::formatText("x%d", gDragonGiftCounts[r - 1][column]));
            engine::Node* claim = nodeIn(row, ("claim" + n).c_str());
            textIn(claim, "label").setKey("Claim");
            // The loop counts rows from 1 to match the node names, but onClaim and the tables
            // count from 0, hence r - 1.
            onPress(
                dynamic_cast<engine::ui::Widget*>(claim), [this, r, column] { onClaim(r - 1, column); }, false);
        }
    }
    // The row of the dragon's level takes the place of the first; at level 0, or with that row missing or
    // at the list's very bottom (Y 0), the list stays where it is.
    if (scroll_ && rows_[0]) {
        const float first = rows_[0]->getPositionY();
        engine::Node* current = level > 0 ? rows_[level - 1] : nullptr;
        const float at = current && current->getPositionY() != 0 ? current->getPositionY() : first;
        engine::Vec2 inner = scroll_->getInnerContainerPosition();
        // Shifting the content by the difference of the two heights puts the current row where the
        // first one stood. With the first row at 950, the current one at 650 and the content at
        // -600, it moves up by 300 to -300. At level 1 both rows are the same and nothing moves.
        scroll_->setInnerContainerPosition({inner.x, inner.y + first - at});
    }

    engine::Node* buy = node("btn_buy");
    textIn(buy, "label").setNumber(PREMIUM_PRICE);
    text("lbl_buy").setKey("Open every premium gift");
    onPress(dynamic_cast<engine::ui::Widget*>(buy), [this] { buyPremium(); });

    scheduleUpdate();
    refresh();
    applyTexts();
    // Fills the countdown at once; update writes it only after a full second has passed.
    showTime();
    return true;
}

void DragonGiftDialog::refresh() {
    const MergeGameData& data = *MergeGameData::getInstance();
    const bool premium = data.dragonGiftPurchased;
    const int level = trackLevel(data);
    for (int i = 0; i < DRAGON_GIFT_ROWS; ++i) {
        engine::Node* row = rows_[i];
        if (!row) continue;
        const bool reached = i < level;
        // The flags form one array, free gifts first and premium ones after them: row 3 has its
        // free flag at 3 and its premium flag at 13.
        const bool free = data.dragonGiftClaimed[i], paid = data.dragonGiftClaimed[i + DRAGON_GIFT_ROWS];
        nodeIn(row, "claim1")->setVisible(reached && !free);
        // Buying premium late loses nothing: at level 6 the purchase makes the premium gifts of
        // the first six rows claimable together.
        nodeIn(row, "claim2")->setVisible(reached && premium && !paid);
        nodeIn(row, "check1")->setVisible(reached && free);
        nodeIn(row, "check2")->setVisible(reached && paid);
        nodeIn(row, "lock")->setVisible(!premium);
    }
    for (const char* name : {"btn_buy", "lbl_buy"}) {
        if (engine::Node* n = node(name)) n->setVisible(!premium);
    }
}

void DragonGiftDialog::onClaim(int row, int column) {
    if (row < 0 || row >= DRAGON_GIFT_ROWS || column < 0 || column > 1 || !scene_) return;
    MergeGameData* data = MergeGameData::getInstance();
    // Must match the layout refresh reads: row 3 in column 1 gives 13.
    const int flag = row + column * DRAGON_GIFT_ROWS;
    // Only a shown button claims; a second tap in the same frame finds the gift already taken.
    if (data->dragonGiftClaimed[flag] || row >= trackLevel(*data) || (column == 1 && !data->dragonGiftPurchased))
        return;
    const MergeKind& kind = gDragonGiftKinds[row][column];
    const int count = gDragonGiftCounts[row][column];
    engine::Node* icon = rows_[row] ? rows_[row]->getChildByName(column == 0 ? "icon1" : "icon2") : nullptr;
    const engine::Vec2 from = icon ? pro::Util::getWorldPosition(icon) : engine::Vec2{};
    switch (kind.type) {
        case ITEM_GOLD:
            scene_->addGoldWithEffect(from, count, true);
            break;
        case ITEM_ENERGY:
            scene_->addEnergyWithEffect(from, count, true);
            break;
        case ITEM_CHEST:
            grantItem(kind, count);
            break;
        case ITEM_DRAGON:
        case ITEM_FOUNTAIN_MAX:
            // Claimed only once the main island's saved board holds it.
            if (!scene_->prepareMainGameBubble(kind, count)) return;
            break;
        default:
            break;
    }
    // Reached only after the payment above, since a failed transfer to the main island has already
    // returned. The flag has to be set before refresh, which reads it to swap the claim button for
    // the check mark.
    data->setDragonGiftClaimed(flag);
    refresh();
}

void DragonGiftDialog::buyPremium() {
    MergeGameData* data = MergeGameData::getInstance();
    // Keeps a repeated press from charging the price twice.
    if (data->dragonGiftPurchased) return;
    // Exactly 500 diamonds are enough. Nothing has been changed yet at this point, so being sent
    // to the shop costs nothing.
    if (data->diamondCount < PREMIUM_PRICE) {
        // The shop opens above this dialog, which stays.
        if (scene_) scene_->showShopDlg(static_cast<SHOP_BUTTON_ITEM>(4), true);
        return;
    }
    data->addGameDiamondCount(-PREMIUM_PRICE);
    data->setDragonGiftPurchased();
    refresh();
}

int DragonGiftDialog::secondsLeft(int64_t eventStart, int64_t now) {
    // The remainder is the time into the current cycle, six days long with the first three open.
    // 600000 seconds after the start it is 81600, leaving 177600; from 259200 on the result is 0.
    // In C++ the remainder keeps the sign of a negative difference, so 100 seconds before the
    // start gives -100 and a result of 259300.
    const int64_t e = (now - eventStart) % EVENT_CYCLE;
    // A clock set before the event's start shows more than the open days until it catches up.
    return e < EVENT_OPEN ? static_cast<int>(EVENT_OPEN - e) : 0;
}

void DragonGiftDialog::showTime() {
    text("lbl_time")
        .setString(pro::Util::getTimeString(
            secondsLeft(MergeGameData::getInstance()->dragonActivityStartTime, engine::now()), true));
}

void DragonGiftDialog::update(float dt) {
    GameDialog::update(dt);
    seconds_ += dt;
    if (seconds_ < 1) return;
    // Taking off one second instead of zeroing keeps the fraction, so 1.03 carries 0.03 over and
    // the ticks don't drift. After a long frame the surplus is worked off one tick a frame, and
    // the time shown stays right because showTime reads the clock.
    seconds_ -= 1;
    showTime();
}
