/*
 * Shows the animals on the board and drives one meal at a time from hungry through eating to the
 * reward. The animals are held weakly and looked up again on each use, so one that leaves the
 * board while the dialog is open turns into null rather than a dangling pointer. Choosing a head
 * fills the panel with that animal's meal, while refresh derives the marks and buttons from the
 * animals' states every frame. A feed is checked twice, at the tap and when the flying foods land,
 * and the stock is reduced only at the landing. Each button handler tests the state again before
 * it acts.
 */
#include "dialogs/animals/FeedingDialog.h"

#include <algorithm>

#include "board/MergeBoard1.h"
#include "data/MergeGameData.h"
#include "dialogs/animals/BuyFoodDialog.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "items/AnimalMergeItem.h"
#include "items/BalanceTables.h"
#include "items/ItemNames.h"
#include "pro/CustomActions.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

/// The tutorial step in which the first animal is fed: the arrow points at Feed.
constexpr int TUTORIAL_STEP_FEED = 11;
/// The food pictures fly above the layout.
constexpr int FLIGHT_Z = 1;

MergeGameData* gameData() { return MergeGameData::getInstance(); }

std::string number(int n) { return pro::Util::getString(n); }

// A null node, or one that is no text, is passed over, so callers needn't check what the layout
// gave them.
void setText(engine::Node* node, const std::string& text) {
    if (auto* t = dynamic_cast<engine::ui::Text*>(node)) t->setString(text);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

/// Who last installed the stock callback of each food: only that icon takes it away again.
const AnimalFoodIcon* gStockOwners[FeedingDialog::ANIMALS] = {};

bool isFood(int food) { return food >= 1 && food <= FeedingDialog::ANIMALS; }

}  // namespace

// ---- A head of the row ----

void AnimalHeadIcon::initWithRoot(engine::Node* root, AnimalMergeItem* animal) {
    root_ = root;
    animal_ = animal;
    if (!root) return;
    button_ = dynamic_cast<engine::ui::Widget*>(GameDialog::nodeIn(root, "btn"));
    engine::Node* picture = GameDialog::nodeIn(root, "img_animal");
    engine::Node* lock = GameDialog::nodeIn(root, "img_lock");
    hungry_ = GameDialog::nodeIn(root, "state_tip");
    clock_ = GameDialog::nodeIn(root, "clock");
    done_ = GameDialog::nodeIn(root, "img_done");
    // The lock and the picture exclude each other: a head without an animal shows the lock and
    // none of the state marks.
    setShown(lock, !animal);
    setShown(picture, animal != nullptr);
    if (animal) {
        GameDialog::fitPictureIn(picture, getAnimalHeadSpriteFrameName(animal->kind.index),
                                 GameDialog::roomOf(picture));
        refresh();
    } else {
        setShown(hungry_, false);
        setShown(clock_, false);
        setShown(done_, false);
    }
}

// Without a button in the layout the handler is dropped. Whether the popup is closing is asked at
// the tap, not here, so a head tapped during the closing animation does nothing.
void AnimalHeadIcon::setOnClickHandler(std::function<void()> handler) {
    if (!button_) return;
    button_->setTouchEnabled(true);
    button_->addClickEventListener([handler = std::move(handler)](engine::ui::Widget* pressed) {
        if (handler && !pro::Popup::isInsideClosingPopup(pressed)) handler();
    });
}

void AnimalHeadIcon::refresh() {
    AnimalMergeItem* animal = animal_.get();
    // The hungry state only stands in for a missing animal; the tests below ask for the animal
    // too, so a head whose animal has gone shows no mark.
    const AnimalMergeItem::State s = animal ? animal->getState() : AnimalMergeItem::ANIMAL_HUNGRY;
    setShown(hungry_, animal && s == AnimalMergeItem::ANIMAL_HUNGRY && !animal->isFull());
    setShown(clock_, animal && s == AnimalMergeItem::ANIMAL_EATING);
    setShown(done_, animal && s == AnimalMergeItem::ANIMAL_READY);
}

// ---- A food with its count ----

AnimalFoodIcon::~AnimalFoodIcon() {
    // A newer icon may have installed its own callback for the same food; clearing it here would
    // stop that icon's count. An icon that never had setAnimal called keeps food_ at 0 and leaves
    // here as well.
    if (!isFood(food_) || gStockOwners[food_ - 1] != this) return;
    gStockOwners[food_ - 1] = nullptr;
    // Reads the instance pointer directly, as the game data may already be gone when the icon is
    // destroyed.
    if (MergeGameData::_instance) MergeGameData::_instance->foodCallbacks[food_ - 1] = nullptr;
}

void AnimalFoodIcon::initWithRoot(engine::Node* root) {
    food_ = 0;
    image_ = GameDialog::nodeIn(root, "img_animal");
    // Measured before the first picture is fitted. Later pictures are fitted into this same box,
    // not into the size that the previous picture was scaled to.
    room_ = GameDialog::roomOf(image_);
    label_ = GameDialog::nodeIn(root, "label");
}

// Takes over the single callback slot of this food: the owner is recorded together with the
// callback, which is what lets the destructor tell whether the slot is still its own.
void AnimalFoodIcon::setAnimal(int food) {
    if (!isFood(food)) return;
    food_ = food;
    GameDialog::fitPictureIn(image_, getItemAtlasUISpriteFrameName({ITEM_FOOD, food, 0, 0, 0}), room_);
    setText(label_, number(gameData()->getFoodCount(food - 1)));
    gStockOwners[food - 1] = this;
    // The label may go before the game data does: the count is written only while it is there.
    gameData()->foodCallbacks[food - 1] = [label = engine::WeakRef<engine::Node>(label_)](int count) {
        if (engine::Node* l = label.get()) setText(l, number(count));
    };
}

// With 2 in stock and 5 needed the label reads "2/5". It installs no callback and leaves food_
// alone, so the count stays as drawn until the next call; onChangeAnimal draws it again.
void AnimalFoodIcon::setImageAndCount(int food, int needed) {
    if (!isFood(food)) return;
    GameDialog::fitPictureIn(image_, getItemAtlasUISpriteFrameName({ITEM_FOOD, food, 0, 0, 0}), room_);
    setText(label_, pro::Util::formatText("%d/%d", gameData()->getFoodCount(food - 1), needed));
}

// Works through the picture's parent, so it has no effect before initWithRoot has found the
// picture.
void AnimalFoodIcon::setVisible(bool visible) {
    if (image_ && image_->getParent()) image_->getParent()->setVisible(visible);
}

// ---- The dialog ----

int FeedingDialog::chooseAnimal(const std::array<MergeItem*, ANIMALS>& animals, int animalIndex) {
    // With only animals 3 and 7 on the board, a request for 7 gives 7, while a request for 5 or
    // for 0 gives 3.
    if (animalIndex >= 1 && animalIndex <= ANIMALS && animals[animalIndex - 1]) return animalIndex;
    for (int i = 1; i <= ANIMALS; ++i) {
        if (animals[i - 1]) return i;
    }
    return 0;
}

// Takes the index from 1. Null means out of range, never on the board, or gone since the dialog
// opened, so callers test the result each time.
AnimalMergeItem* FeedingDialog::getAnimal(int animalIndex) const {
    if (animalIndex < 1 || animalIndex > ANIMALS) return nullptr;
    return animals_[animalIndex - 1].get();
}

bool FeedingDialog::initWithDialog(int animalIndex, MergeGameSceneBase* scene) {
    const bool tutorialOver = gameData()->tutorialStep > TUTORIAL_LAST_STEP;
    build(scene, "merge/scene/FeedingDlg.csb", {.backKey = tutorialOver, .openSound = false});
    if (!root_) return false;

    // Starts as all nulls: without a scene or a MergeBoard1 it stays so, no animal is chosen and
    // the method ends in false.
    std::array<MergeItem*, ANIMALS> onBoard{};
    if (auto* board = scene ? dynamic_cast<MergeBoard1*>(scene->getBoard()) : nullptr)
        board->getActiveAnimals(onBoard.data());
    for (int i = 0; i < ANIMALS; ++i) {
        // An entry of another type becomes null in both arrays, so chooseAnimal can't pick an
        // index that getAnimal would answer with null.
        auto* animal = dynamic_cast<AnimalMergeItem*>(onBoard[i]);
        onBoard[i] = animal;
        animals_[i] = animal;
    }
    current_ = chooseAnimal(onBoard, animalIndex);

    // Before the first tutorial ends the dialog stays until its Claim.
    onPress("btn_close", [this] {
        if (gameData()->tutorialStep > TUTORIAL_LAST_STEP) close();
    });

    engine::Node* row = node("animal_state");
    selected_ = row ? engine::LayoutLoader::findNode(row, "selected") : nullptr;
    for (int i = 1; i <= ANIMALS; ++i) {
        AnimalHeadIcon& head = heads_[i - 1];
        head.initWithRoot(row ? nodeIn(row, number(i).c_str()) : nullptr, getAnimal(i));
        if (head.getAnimal()) head.setOnClickHandler([this, i] { onChangeAnimal(i); });
    }
    engine::Node* stock = node("fruit");
    for (int k = 1; k <= ANIMALS; ++k) {
        AnimalFoodIcon& icon = stock_[k - 1];
        engine::Node* at = stock ? nodeIn(stock, number(k).c_str()) : nullptr;
        if (!at) continue;
        // Comes before the unlock test, because hiding the icon of a locked food needs the picture
        // found here.
        icon.initWithRoot(at);
        if (gameData()->isItemUnlocked({ITEM_FOOD, k, 0, 0, 0}))
            icon.setAnimal(k);
        else
            icon.setVisible(false);
    }

    // The panel of the current animal: direct children of the layout's root, before the heads' nodes of
    // the same names.
    picture_ = root_->getChildByName("img_animal");
    // These names also occur inside the heads, so a search through the whole tree could return a
    // head's node instead.
    neededPanel_ = root_->getChildByName("getted_fruit");
    clock_ = root_->getChildByName("clock");
    full_ = root_->getChildByName("full");
    reward_ = root_->getChildByName("reward");
    if (!picture_ || !neededPanel_ || !clock_ || !full_ || !reward_)
        engine::fail("feeding dialog: the layout's root lacks a node of the current animal's panel");
    for (int n = 1; n <= 3; ++n) {
        if (engine::Node* at = neededPanel_ ? nodeIn(neededPanel_, number(n).c_str()) : nullptr)
            needed_[n - 1].initWithRoot(at);
    }
    if (reward_) {
        feedButton_ = dynamic_cast<engine::ui::Widget*>(nodeIn(reward_, "btn_feed"));
        freeButton_ = dynamic_cast<engine::ui::Widget*>(nodeIn(reward_, "btn_free"));
        claimButton_ = dynamic_cast<engine::ui::Widget*>(nodeIn(reward_, "btn_claim"));
        diamondButton_ = dynamic_cast<engine::ui::Widget*>(nodeIn(reward_, "btn_diamond"));
        textIn(reward_, "title").setKey("Reward:");
        if (feedButton_) textIn(feedButton_, "label").setKey("Feed");
        if (freeButton_) textIn(freeButton_, "label").setKey("Free");
        if (claimButton_) textIn(claimButton_, "label").setKey("Claim");
    }
    text("title").setKey("Feeding");
    if (full_) text("full").setKey("I am full");

    if (gameData()->tutorialStep == TUTORIAL_STEP_FEED) {
        // Waits until the dialog is shown, and takes the button's world position only then. The
        // tutorial may have been skipped by that time, so this is asked here too.
        onShownCallback = [this] {
            if (gameData()->isTutorialSkip() || !scene_ || !feedButton_) return;
            // From below: above the button stand the rewards that the feed brings, which the arrow would hide.
            scene_->showTutorialArrow(pro::Util::getWorldPosition(feedButton_), pro::DIRECTION_DOWN, 0);
        };
    }

    onPress(feedButton_, [this] { feed(); });
    onPress(freeButton_, [this] { finishFree(); });
    onPress(diamondButton_, [this] { finishWithDiamonds(); });
    onPress(claimButton_, [this] { claim(); });

    // A feed cut short by the close leaves its animal free to be fed again.
    closeHandlers.push_back([animals = animals_](int) {
        for (const auto& weak : animals) {
            if (AnimalMergeItem* animal = weak.get()) animal->feedPending = false;
        }
    });

    // Fills the panel and sets the buttons once now; from then on the scheduled update keeps them
    // right.
    if (current_ > 0) onChangeAnimal(current_);
    applyTexts();
    scheduleUpdate();
    return current_ > 0;
}

// The meal depends on the animal and on its own feed index, so it is looked up on each call and
// not stored.
const AnimalFeedParam* FeedingDialog::currentOption() {
    AnimalMergeItem* animal = getAnimal(current_);
    return animal ? getAnimalFeedParam(current_, animal->getFeedIndex()) : nullptr;
}

// Also called for the animal already shown, to redraw its "have/need" counts after a purchase or a
// feed.
void FeedingDialog::onChangeAnimal(int animalIndex) {
    if (!getAnimal(animalIndex)) return;
    current_ = animalIndex;
    fitPicture(picture_, getAnimalHeadSpriteFrameName(animalIndex));
    if (selected_) {
        const engine::Node* head = heads_[animalIndex - 1].getRoot();
        // Positions are relative to the parent, so the head's position fits the marker only when
        // both share one.
        if (head && head->getParent() == selected_->getParent()) selected_->setPosition(head->getPosition());
    }
    const AnimalFeedParam* option = currentOption();
    // The panel has three food icons; the clamp keeps the loops within needed_ and within the
    // meal's foods.
    const int foods = option ? std::clamp(option->nFoods, 0, 3) : 0;
    for (int n = 1; n <= 3; ++n) {
        AnimalFoodIcon& icon = needed_[n - 1];
        icon.setVisible(n <= foods);
        if (n <= foods) icon.setImageAndCount(option->foods[n - 1].foodIndex, option->foods[n - 1].count);
    }
    if (reward_ && option) {
        for (int j = 1; j <= 2; ++j) {
            if (option->nResults < j) continue;
            const std::string suffix = number(j);
            engine::Node* picture = nodeIn(reward_, ("img" + suffix).c_str());
            fitPicture(picture, getItemAtlasUISpriteFrameName(option->results[j - 1]));
            textIn(reward_, ("lbl_cnt" + suffix).c_str())
                .setString(pro::Util::formatText("x%d", option->counts[j - 1]));
        }
    }
    if (diamondButton_ && option) textIn(diamondButton_, "label").setNumber(option->diamondPrice);
    refresh();
}

// Shows at most one of Feed, Free, the diamond price and Claim. A meal with 45 seconds left has
// the clock and the diamond price; at exactly 30 the price gives way to Free. A full hungry animal
// gets the "full" note in place of its foods and Feed.
void FeedingDialog::refresh() {
    for (AnimalHeadIcon& head : heads_) {
        if (head.getAnimal()) head.refresh();
    }
    AnimalMergeItem* animal = getAnimal(current_);
    const AnimalMergeItem::State s = animal ? animal->getState() : AnimalMergeItem::ANIMAL_HUNGRY;
    const bool full = animal && animal->isFull();
    const bool hungry = animal && s == AnimalMergeItem::ANIMAL_HUNGRY;
    const bool eating = animal && s == AnimalMergeItem::ANIMAL_EATING;
    // The remaining time is asked for only during a meal; otherwise 0 stands in and isn't shown.
    const int left = eating ? animal->getRemainTime() : 0;
    setShown(neededPanel_, hungry && !full);
    // Hidden while the foods of a feed are in flight.
    setShown(feedButton_, hungry && !full && !animal->feedPending);
    setShown(full_, hungry && full);
    setShown(clock_, eating);
    if (eating && clock_) setText(nodeIn(clock_, "label"), pro::Util::getTimeString(left, true));
    setShown(freeButton_, eating && left <= FREE_SECONDS);
    setShown(diamondButton_, eating && left > FREE_SECONDS);
    setShown(claimButton_, animal && s == AnimalMergeItem::ANIMAL_READY);
}

void FeedingDialog::update(float dt) {
    GameDialog::update(dt);
    refresh();
}

void FeedingDialog::onLanguageChanged() { GameDialog::onLanguageChanged(); }

// ---- The buttons ----

void FeedingDialog::feed() {
    // Kept by value for the callbacks below, since the player can choose another head before they
    // run.
    const int d = current_;
    AnimalMergeItem* animal = getAnimal(d);
    if (!animal || animal->feedPending || animal->getState() != AnimalMergeItem::ANIMAL_HUNGRY) return;
    const AnimalFeedParam* option = currentOption();
    if (!option) return;
    const int foods = std::clamp(option->nFoods, 0, 3);

    // The shortages are packed to the front: if only the second food is short, needing 5 with 2 in
    // stock, entry 0 holds that food with 3 and count is 1.
    int count = 0, missingFoods[3] = {}, missingCounts[3] = {};
    for (int n = 0; n < foods; ++n) {
        const AnimalFoodNeed& need = option->foods[n];
        const int have = gameData()->getFoodCount(need.foodIndex - 1);
        if (have < need.count) {
            missingFoods[count] = need.foodIndex;
            missingCounts[count] = need.count - have;
            ++count;
        }
    }
    // One missing food is enough to stop here. Nothing has been taken from the stock yet, and
    // after buying the player taps Feed again.
    if (count > 0) {
        BuyFoodDialog* buy = BuyFoodDialog::create();
        if (!buy) return;
        buy->initWithDialog(scene_, count, missingFoods, missingCounts);
        // However it closes, the needed foods are drawn again for the same animal.
        buy->closeHandlers = {[self = engine::WeakRef<FeedingDialog>(this), d](int) {
            if (FeedingDialog* dialog = self.get()) dialog->onChangeAnimal(d);
        }};
        if (scene_) scene_->showDialog(buy, true);
        return;
    }

    // Blocks a second feed of this animal during the flight, when its state is still hungry and
    // the stock untouched.
    animal->feedPending = true;
    setShown(feedButton_, false);
    for (int n = 0; n < foods; ++n)
        flyFood(needed_[n].getImage());
    // Runs on the dialog with the same duration as the flights, so the meal starts as the pictures
    // land. The animal is held weakly because it may leave the board meanwhile.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(FLIGHT_TIME),
         engine::CallFunc::create([this, target = engine::WeakRef<AnimalMergeItem>(animal), d, foods] {
             for (int n = 0; n < foods; ++n)
                 setShown(needed_[n].getImage(), true);
             AnimalMergeItem* fed = target.get();
             if (!fed) return;
             const AnimalFeedParam* meal = getAnimalFeedParam(d, fed->getFeedIndex());
             // The stock is looked at again: a feed never happens in part.
             bool enough = meal != nullptr && fed->getState() == AnimalMergeItem::ANIMAL_HUNGRY;
             for (int n = 0; enough && n < foods; ++n)
                 enough = gameData()->getFoodCount(meal->foods[n].foodIndex - 1) >= meal->foods[n].count;
             if (!enough) {
                 // Gives the animal back, with no food taken, so that refresh can offer Feed
                 // again.
                 fed->feedPending = false;
                 onChangeAnimal(current_);
                 return;
             }
             for (int n = 0; n < foods; ++n)
                 gameData()->addFoodCount(meal->foods[n].foodIndex - 1, -meal->foods[n].count);
             // Starts only after every food has been taken off the stock, all within this one
             // callback.
             fed->startFeeding(fed->getFeedIndex());
             // Redraws the animal shown now, which needn't be the one that was fed.
             onChangeAnimal(current_);
         })}));
}

// Without a sprite, a frame or a target the flight is skipped; the feed goes on regardless, as its
// timing doesn't depend on the pictures.
void FeedingDialog::flyFood(engine::Node* picture) {
    auto* source = dynamic_cast<engine::Sprite*>(picture);
    if (!source || !source->getSpriteFrame() || !picture_ || !root_) return;
    engine::Sprite* flying = engine::Sprite::createWithSpriteFrame(source->getSpriteFrame());
    if (!flying) return;
    flying->setAnchorPoint(source->getAnchorPoint());
    // Both ends are converted to the root's coordinates because the flying copy becomes its child,
    // while the source sits deeper in the layout.
    const engine::Vec2 from = pro::Util::getLocalPosition(root_, pro::Util::getWorldPosition(source));
    const engine::Vec2 to = pro::Util::getLocalPosition(root_, pro::Util::getWorldPosition(picture_));
    flying->setPosition(from);
    root_->addChild(flying, FLIGHT_Z);
    // Set after addChild: the scale that gives a wanted world size depends on the parents' scales.
    pro::Util::setScaleForWorldSize(flying, pro::Util::getRealWorldSize(source));
    // Hidden so that the food seems to leave its slot; the feed callback shows it again on
    // landing.
    source->setVisible(false);
    // The arc peaks 100 above the higher end: from y 200 to y 350 it rises to 450. The copy
    // removes itself at the end.
    flying->runAction(engine::Sequence::create({engine::EaseSineOut::create(pro::ParabolicSpline1To::create(
                                                    FLIGHT_TIME, from, to, std::max(from.y, to.y) + FLIGHT_APEX)),
                                                engine::RemoveSelf::create()}));
}

// The state and the time are tested again here, since the button's visibility only reflects the
// last refresh.
void FeedingDialog::finishFree() {
    AnimalMergeItem* animal = getAnimal(current_);
    // Only a meal in its last seconds finishes for free.
    if (animal && animal->getState() == AnimalMergeItem::ANIMAL_EATING && animal->getRemainTime() <= FREE_SECONDS)
        animal->forceResult();
    refresh();
}

void FeedingDialog::finishWithDiamonds() {
    AnimalMergeItem* animal = getAnimal(current_);
    const AnimalFeedParam* option = currentOption();
    // Nothing is charged for a meal that is already over.
    if (!animal || !option || animal->getState() != AnimalMergeItem::ANIMAL_EATING) return;
    // Payment comes first: if it is refused, the meal simply runs on.
    if (payDiamonds(option->diamondPrice)) animal->forceResult();
    refresh();
}

// The dialog closes even when the animal has gone; there is then nothing to emit.
void FeedingDialog::claim() {
    if (AnimalMergeItem* animal = getAnimal(current_)) animal->forceEmit();
    close();
}
