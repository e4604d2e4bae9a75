/*
 * Turns a reward into flying icons and a delayed payment. The adders pick an icon, a counter
 * position and a payment; credit() limits the icon count and collect() files the payment under an
 * id before launching the icons. Either the last icon's landing or settle() then pays that id,
 * whichever comes first. The waiting payments sit in a shared Pending that the icon actions hold
 * weakly, so an icon may outlast the RewardFly that launched it. A list of live objects lets
 * settleAll() reach them without knowing the scenes.
 */
#include "scenes/RewardFly.h"

#include <algorithm>
#include <vector>

#include "data/MergeGameData.h"
#include "data/TaskManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Object.h"
#include "engine/scene/Sprite.h"
#include "pro/Math.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"
#include "scenes/TopBarCore.h"

namespace {

/// The sound of rewards being collected.
constexpr int SOUND_COLLECT = 12;
constexpr float BURST_SCALE = 1.35f;
constexpr float FLIGHT_SCALE = 0.6f;
/// Icons after the first vary their burst and pause by this many seconds per step, -5..4 steps.
constexpr float TIME_JITTER = 0.002f;

// Non-owning pointers: the constructor adds an object and the destructor takes it out. The list is
// built on first use, so it exists whenever the first RewardFly is constructed.
std::vector<RewardFly*>& liveFlies() {
    static std::vector<RewardFly*> flies;
    return flies;
}

}  // namespace

void RewardFly::Pending::pay(int id) {
    // A missing id means the payment has already run, which makes a landing after settle()
    // harmless.
    auto it = credits.find(id);
    if (it == credits.end()) return;
    std::function<void()> fn = std::move(it->second);
    credits.erase(it);  // before the call: a credit may settle or start other flights
    if (fn) fn();
}

RewardFly::RewardFly() : pending_(std::make_shared<Pending>()) { liveFlies().push_back(this); }

RewardFly::~RewardFly() {
    // Leaves the list before settling, so that a credit calling settleAll() can't reach an object
    // already being destroyed.
    auto& flies = liveFlies();
    flies.erase(std::remove(flies.begin(), flies.end(), this), flies.end());
    settle();
}

void RewardFly::init(engine::Node* effectLayer, engine::Node* topEffectLayer, const TopBarCore* topBar, Mode mode) {
    effectLayer_ = effectLayer;
    topEffectLayer_ = topEffectLayer;
    topBar_ = topBar;
    mode_ = mode;
}

void RewardFly::setBoardGeometry(engine::Vec2 itemScale, float cellHeight) {
    itemScale_ = itemScale;
    cellHeight_ = cellHeight;
}

void RewardFly::settle() {
    // Each credit may start new flights; those wait for their own landing (or the next settle).
    std::shared_ptr<Pending> pending = pending_;
    // The ids are copied because pay() erases from the map and a credit may add to it, which a
    // loop over the map itself would not survive. With flights 3 and 4 waiting, if credit 3 starts
    // flight 5, this pass pays 3 and 4 and leaves 5.
    std::vector<int> ids;
    for (auto& [id, fn] : pending->credits)
        ids.push_back(id);
    for (int id : ids)
        pending->pay(id);
}

void RewardFly::settleAll() {
    // Walks a copy, since a credit may create or destroy a RewardFly. Each pointer is looked up in
    // the live list by address before it is used.
    std::vector<RewardFly*> flies = liveFlies();
    for (RewardFly* fly : flies)
        if (std::find(liveFlies().begin(), liveFlies().end(), fly) != liveFlies().end()) fly->settle();
}

int RewardFly::pendingCount() const { return static_cast<int>(pending_->credits.size()); }

engine::Node* RewardFly::layer(bool onTop) const { return onTop ? topEffectLayer_ : effectLayer_; }

// An amount of 3 sends 3 icons and 250 sends 10. An amount of 0 reaches collect() as count 0,
// which returns before filing the payment.
void RewardFly::credit(const char* icon, engine::Vec2 to, int amount, bool onTop, engine::Vec2 from,
                       std::function<void()> pay) {
    // However large the amount, at most ten icons fly, and the last one carries all of it.
    collect(icon, std::min(amount, MAX_ICONS), from, to, std::move(pay), onTop);
}

void RewardFly::addExperience(engine::Vec2 from, int amount, bool onTop) {
    bool dragon = mode_ == Mode::DRAGON;
    // The lambda captures values and not this, so the payment doesn't depend on the RewardFly's
    // later state.
    credit(ICON_EXP, topBar_ ? topBar_->getExpPosition() : engine::Vec2{}, amount, onTop, from, [amount, dragon] {
        if (dragon)
            MergeGameData::getInstance()->addDragonExpCount(amount);
        else
            MergeGameData::getInstance()->addGameExpCount(amount);
    });
}

void RewardFly::addGold(engine::Vec2 from, int amount, bool onTop) {
    credit(ICON_GOLD, topBar_ ? topBar_->getGoldPosition() : engine::Vec2{}, amount, onTop, from,
           [amount] { MergeGameData::getInstance()->addGameGoldCount(amount); });
    // The gold task counts at once, not on landing.
    if (mode_ == Mode::MAIN_ISLAND) TaskManager::getInstance()->onCollectGold(amount);
}

void RewardFly::addDiamond(engine::Vec2 from, int amount, bool onTop) {
    credit(ICON_DIAMOND, topBar_ ? topBar_->getDiamondPosition() : engine::Vec2{}, amount, onTop, from,
           [amount] { MergeGameData::getInstance()->addGameDiamondCount(amount); });
}

void RewardFly::addEnergy(engine::Vec2 from, int amount, bool onTop) {
    credit(ICON_POWER, topBar_ ? topBar_->getPowerPosition() : engine::Vec2{}, amount, onTop, from,
           [amount] { MergeGameData::getInstance()->addPowerCount(amount); });
}

void RewardFly::addBonus(MergeBonusType type, int amount, engine::Vec2 from, bool onTop) {
    switch (type) {
        case BONUS_GOLD:
            return addGold(from, amount, onTop);
        case BONUS_DIAMOND:
            return addDiamond(from, amount, onTop);
        case BONUS_ENERGY:
            return addEnergy(from, amount, onTop);
        case BONUS_EXP:
            return addExperience(from, amount, onTop);
    }
}

void RewardFly::collect(const std::string& frame, int count, engine::Vec2 from, engine::Vec2 to,
                        std::function<void()> onArrive, bool onTop) {
    pro::SoundManager::playEffectSound(SOUND_COLLECT);
    if (count < 1) return;
    engine::Node* target = layer(onTop);
    // Ids count up from 0, so -1 can stand for a flight with nothing to pay.
    int id = -1;
    if (onArrive) {
        id = pending_->next++;
        pending_->credits[id] = std::move(onArrive);
    }
    std::weak_ptr<Pending> pending = pending_;
    // The flight's end must be in the layer's own coordinates, because the icons move as its
    // children.
    engine::Vec2 end = target ? pro::Util::getLocalPosition(target, to) : to;
    for (int i = 0; i < count; ++i) {
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
        // An unknown frame still gets an empty sprite, since the last icon's action has to exist
        // to make the payment.
        if (!icon) icon = engine::Sprite::create();
        icon->setPosition(from);
        addEffect(icon, onTop);
        // Read only after addEffect(), which has rewritten the world position in the layer's
        // coordinates.
        engine::Vec2 start = icon->getPosition();

        // A random direction scaled by 0.8 to 1.3 cell heights: about 62.9 to 102.2 for the
        // default height of 78.65.
        engine::Vec2 offset =
            pro::Math::getVector(pro::Math::random(0.f, 360.f)) * (cellHeight_ * pro::Math::random(0.8f, 1.3f));
        // Set before the actions start, because ScaleBy multiplies the current scale: 0.65 grows
        // to 0.8775 in the burst and shrinks to 0.5265 in flight.
        icon->setScale(itemScale_.x, itemScale_.y);
        float burst = BURST_TIME, pause = PAUSE_TIME;
        if (i > 0) {
            burst += TIME_JITTER * static_cast<float>(pro::Math::random(-5, 5));
            pause += TIME_JITTER * static_cast<float>(pro::Math::random(-5, 5));
        }
        engine::Vec2 top = start + offset;
        // The curve starts where the burst ends, leaves horizontally and arrives vertically. From
        // (0, 0) to (300, 600) the control points are (200, 0) and (300, 200).
        engine::BezierConfig curve{
            .endPosition = end,
            .controlPoint1 = {(top.x + 2 * end.x) / 3, top.y},
            .controlPoint2 = {end.x, (2 * top.y + end.y) / 3},
        };
        bool last = i == count - 1;
        // The payment comes before RemoveSelf, as removing the icon ends its actions. The first
        // icon takes exactly 0.1 + 0.08 + 0.5 = 0.68 seconds.
        icon->runAction(engine::Sequence::create({
            engine::EaseSineOut::create(engine::Spawn::create(
                {engine::MoveBy::create(burst, offset), engine::ScaleBy::create(burst, BURST_SCALE)})),
            engine::DelayTime::create(pause),
            engine::Spawn::create(
                {engine::ScaleBy::create(FLIGHT_TIME, FLIGHT_SCALE), engine::BezierTo::create(FLIGHT_TIME, curve)}),
            engine::CallFunc::create([pending, id, last] {
                if (!last || id < 0) return;
                if (auto p = pending.lock()) p->pay(id);
            }),
            engine::RemoveSelf::create(),
        }));
    }
}

std::function<void()> RewardFly::hold(std::function<void()> credit) {
    // An empty credit still yields a callable function, so the caller can invoke the result
    // without testing it.
    if (!credit) return [] {};
    int id = pending_->next++;
    pending_->credits[id] = std::move(credit);
    return [pending = std::weak_ptr<Pending>(pending_), id] {
        if (auto p = pending.lock()) p->pay(id);
    };
}

void RewardFly::addEffect(engine::Node* node, bool onTop) {
    engine::Node* target = layer(onTop);
    if (!node || !target) return;
    // Taken while the node still has its old parent, on which its world position depends.
    engine::Vec2 world = pro::Util::getWorldPosition(node);
    engine::Ref<engine::Node> hold = node;  // not freed between the two parents
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    node->setPosition(pro::Util::getLocalPosition(target, world));
    target->addChild(node);
}
