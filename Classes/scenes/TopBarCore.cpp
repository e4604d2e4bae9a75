/*
 * Looks up the bar's nodes once, fills them from the game data, then installs callbacks that
 * redraw one value when it changes. The mode's function pointers supply level and experience,
 * while energy, gold and diamonds are read from the data directly. Callbacks carry the bar's
 * address as owner, and that is how they are found again when the bar goes. Label and visibility
 * changes pass through helpers that skip null nodes.
 */
#include "scenes/TopBarCore.h"

#include "data/MergeGameData.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

// The shop's tabs that the three buttons open.
constexpr int SHOP_TAB_ENERGY = 2;
constexpr int SHOP_TAB_GOLD = 3;
constexpr int SHOP_TAB_DIAMOND = 4;

// Both arrays run in the same order, since init() pairs them by index: entry 1 is "gold" and opens
// tab 3. "crown" is not listed, so its group is neither moved by spreadToScreen() nor given a shop
// button.
constexpr const char* GROUPS[] = {"power", "gold", "diamond"};
constexpr int GROUP_TABS[] = {SHOP_TAB_ENERGY, SHOP_TAB_GOLD, SHOP_TAB_DIAMOND};

/// group/name under the root, loudly when the layout lacks it.
engine::Node* part(engine::Node* root, const char* group, const char* name) {
    // A null root or a missing group ends in the same report as a missing node.
    engine::Node* g = root ? root->getChildByName(group) : nullptr;
    engine::Node* n = g ? g->getChildByName(name) : nullptr;
    if (!n) engine::fail("top bar: no node {}/{}", group, name);
    return n;
}

// A node of another type gives null without a report, because the cast fails after the lookup has
// succeeded. Users of the result must therefore check for null.
template <class T>
T* part(engine::Node* root, const char* group, const char* name) {
    auto* n = dynamic_cast<T*>(part(root, group, name));
    return n;
}

void setText(engine::ui::Text* label, const std::string& text) {
    if (label) label->setString(text);
}

void setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

engine::Vec2 worldOf(const engine::Node* node) { return node ? pro::Util::getWorldPosition(node) : engine::Vec2{}; }

}  // namespace

// The lambda looks at _instance again because it runs later, when the data may already be gone.
void postCloudSnapshot() {
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([] {
        if (MergeGameData::_instance) MergeGameData::_instance->make_netdata();
    });
}

TopBarCore::~TopBarCore() { dropHandlers(); }

void TopBarCore::init(engine::Node* root, MergeGameSceneBase* scene, const Mode& mode,
                      std::function<void()> onLevelUp) {
    // Callbacks from an earlier init() go first, while installed_ still tells that there are some.
    dropHandlers();
    data_ = MergeGameData::getInstance();
    root_ = root;
    mode_ = mode;
    levelLabel_ = part<engine::ui::Text>(root, "crown", "lbl_cnt");
    expBar_ = part<engine::ui::LoadingBar>(root, "crown", "pro_bar");
    expLabel_ = part<engine::ui::Text>(root, "crown", "lbl_exp");
    powerLabel_ = part<engine::ui::Text>(root, "power", "lbl_cnt");
    powerHint_ = part(root, "power", "img_tip");
    powerCountdown_ = part<engine::ui::Text>(root, "power", "lbl_upgrade_time");
    goldLabel_ = part<engine::ui::Text>(root, "gold", "lbl_cnt");
    goldHint_ = part(root, "gold", "img_tip");
    diamondLabel_ = part<engine::ui::Text>(root, "diamond", "lbl_cnt");
    diamondHint_ = part(root, "diamond", "img_tip");
    spreadToScreen();

    showLevel();
    showExperience();
    showPower();
    showGold();
    showDiamond();
    setVisible(powerHint_, false);
    setVisible(powerCountdown_, false);
    setVisible(goldHint_, false);
    setVisible(diamondHint_, false);
    // The shop opens at once: no press bounce, no sound of its own (the shop has its opening sound).
    for (int i = 0; i < 3; ++i) {
        auto* button = part<engine::ui::Widget>(root, GROUPS[i], "btn");
        if (!button) continue;
        // The tab is copied into the listener, which outlives the loop; the scene is held as a
        // plain pointer, so the buttons must not be pressed after the scene has gone.
        int tab = GROUP_TABS[i];
        button->setTouchEnabled(true);
        button->addClickEventListener([scene, tab](engine::ui::Widget*) {
            if (scene) scene->showShopDlg(static_cast<SHOP_BUTTON_ITEM>(tab), false);
        });
    }
    // Installed last, when the nodes and the mode that the callbacks use are in place.
    installHandlers(std::move(onLevelUp));
}

void TopBarCore::spreadToScreen() {
    if (!root_ || !root_->getParent()) return;
    // The screen's right edge in the bar's units; the layout is drawn for the design's width.
    float right = root_->convertToNodeSpace({engine::Director::getInstance()->getWinSize().width, 0}).x;
    // With a bar 720 wide and the screen's edge at 800 in its units, each group moves 80 to the
    // right. A narrower screen gives a negative value and moves nothing. The shift adds to the
    // current position, so running this twice on one root shifts twice.
    float extra = right - root_->getContentSize().width;
    if (extra < 1) return;
    for (const char* group : GROUPS) {
        if (engine::Node* g = root_->getChildByName(group)) g->setPositionX(g->getPositionX() + extra);
    }
}

BarHandler<> TopBarCore::handler(void (TopBarCore::*redraw)()) {
    // The mode is read when the callback runs, not when it is made. The bar must stay at its
    // address as long as the callback is installed, since both the owner and the lambda hold this.
    return {this, [this, redraw] {
                (this->*redraw)();
                if (mode_.postSnapshots) postCloudSnapshot();
            }};
}

void TopBarCore::installHandlers(std::function<void()> onLevelUp) {
    // Wrapped in a BarHandler like the others, because dropBarHandler() finds a callback by that
    // exact type; a bare lambda would stay installed. A level-up posts no snapshot by itself,
    // whatever the mode says.
    data_->levelUpCallback = BarHandler<>{this, [this, onLevelUp = std::move(onLevelUp)] {
                                              showLevel();
                                              if (onLevelUp) onLevelUp();
                                          }};
    data_->expCallback = handler(&TopBarCore::showExperience);
    data_->powerCallback = handler(&TopBarCore::showPower);
    data_->goldCallback = handler(&TopBarCore::showGold);
    data_->diamondCallback = handler(&TopBarCore::showDiamond);
    installed_ = true;
}

void TopBarCore::dropHandlers() {
    // The data may have gone first at exit; then there is nothing to drop.
    MergeGameData* data = MergeGameData::_instance;
    if (!installed_ || !data) return;
    installed_ = false;
    // Ownership is checked slot by slot, so a callback that a newer bar has put in place stays.
    for (auto* callback : {&data->levelUpCallback, &data->expCallback, &data->powerCallback, &data->goldCallback,
                           &data->diamondCallback})
        dropBarHandler(*callback, this);
}

void TopBarCore::showLevel() {
    if (data_ && mode_.level) setText(levelLabel_, pro::Util::getString(mode_.level(*data_)));
}

void TopBarCore::showExperience() {
    // The bar and its label are updated independently. At the top dragon level the bar gets 100
    // while the label gets an empty text.
    if (data_ && mode_.percent && expBar_) expBar_->setPercent(mode_.percent(*data_));
    if (data_ && mode_.progress) setText(expLabel_, mode_.progress(*data_));
}

void TopBarCore::showPower() {
    // The count is not capped: 95 energy reads "95/80".
    if (data_) setText(powerLabel_, pro::Util::formatText("%d/%d", data_->powerCount, POWER_SHOWN_MAX));
}

void TopBarCore::showGold() {
    if (data_) setText(goldLabel_, pro::Util::getString(data_->goldCount));
}

void TopBarCore::showDiamond() {
    if (data_) setText(diamondLabel_, pro::Util::getString(data_->diamondCount));
}

void TopBarCore::setShopButtonsVisible(bool visible) {
    // The buttons are looked up by name on each call instead of being kept, so a missing one is
    // reported each time.
    for (const char* group : GROUPS)
        setVisible(part(root_, group, "btn"), visible);
}

void TopBarCore::setPowerHintVisible(bool visible) { setVisible(powerHint_, visible); }

// Only writes the text. init() hides the countdown, and showing it is left to whoever takes the
// node from getPowerCountdown().
void TopBarCore::updatePowerBonus(int seconds) { setText(powerCountdown_, pro::Util::getTimeString(seconds, true)); }

// Each position falls back to the zero vector when its node is missing.
engine::Vec2 TopBarCore::getExpPosition() const { return worldOf(expBar_); }
engine::Vec2 TopBarCore::getGoldPosition() const { return worldOf(goldLabel_); }
engine::Vec2 TopBarCore::getDiamondPosition() const { return worldOf(diamondLabel_); }
engine::Vec2 TopBarCore::getPowerPosition() const { return worldOf(powerLabel_); }
// The root is tested here so that asking before init() gives the zero vector without a
// missing-node report.
engine::Vec2 TopBarCore::getPowerPlusPosition() const { return worldOf(root_ ? part(root_, "power", "btn") : nullptr); }

engine::Node* TopBarCore::getPowerCountdown() const { return powerCountdown_; }
