/*
 * Gives dialogs their shared frame: layout, texts, buttons, reward bubble and notices. build comes
 * first, since it sets root_, below which node, text and onPress search. Texts set by key are
 * remembered with their values, so onLanguageChanged can write them again in the new language.
 * Granted items gather in one bubble, which goes to the scene when the dialog closes or leaves the
 * stage, or when handOverWaitingBubbles walks the list of live dialogs.
 */
#include "dialogs/GameDialog.h"

#include <algorithm>

#include "board/MergeBoardBase.h"
#include "data/MergeGameData.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "pro/ScaledLayer.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

/// The shop tab of the currency-short path.
constexpr int SHOP_TAB_DIAMOND = 4;
constexpr float DESIGN_WIDTH = 720;
constexpr float DESIGN_HEIGHT = 1280;

// Visits the node itself and then everything below it, depth first; a null node ends the walk at
// once.
void forEachText(engine::Node* node, const std::function<void(engine::ui::Text*)>& fn) {
    if (!node) return;
    if (auto* text = dynamic_cast<engine::ui::Text*>(node)) fn(text);
    for (engine::Node* child : node->getChildren())
        forEachText(child, fn);
}

/// The dialogs alive, for the hand-over on going to the background.
std::vector<GameDialog*>& liveDialogs() {
    // Created on first use, so the list exists by the time the first dialog's constructor adds
    // itself.
    static std::vector<GameDialog*> dialogs;
    return dialogs;
}

}  // namespace

// Texts

DialogText& DialogText::setKey(const std::string& key) { return setFormatWith(key, {}); }

// Formats before moving the values into the record; the other way round, the text would be built
// from emptied values. A null text_, left by a lookup that found no Text, turns the call into a
// no-op that can still be chained.
DialogText& DialogText::setFormatWith(const std::string& key, std::vector<pro::FormatArg> values) {
    if (text_) {
        text_->setString(pro::Util::formatTextWith(pro::Localization::getInstance()->getString(key), values));
        dialog_->setKeyedText(text_, key, std::move(values));
    }
    return *this;
}

DialogText& DialogText::setNumber(int n) { return setString(pro::Util::getString(n)); }

DialogText& DialogText::setString(const std::string& text) {
    if (text_) {
        // Drops the key first, otherwise the next language change would overwrite this plain
        // string with the old keyed text.
        dialog_->forgetKeyedText(text_);
        text_->setString(text);
    }
    return *this;
}

void GameDialog::setKeyedText(engine::ui::Text* text, std::string key, std::vector<pro::FormatArg> values) {
    // Keeps one record per text: setting a second key replaces the first.
    forgetKeyedText(text);
    keyedTexts_.push_back({text, std::move(key), std::move(values)});
}

void GameDialog::forgetKeyedText(engine::ui::Text* text) {
    // Also drops records whose text no longer exists, so a call with nullptr serves as a pure
    // clean-up.
    std::erase_if(keyedTexts_, [text](const KeyedText& k) { return k.text.get() == text || !k.text; });
}

// Life cycle

GameDialog::GameDialog() { liveDialogs().push_back(this); }

// Leaving the language listeners is ILocalized's own business.
GameDialog::~GameDialog() { std::erase(liveDialogs(), this); }

void GameDialog::handOverWaitingBubbles() {
    // A copy: a hand-over may release a dialog.
    std::vector<GameDialog*> dialogs = liveDialogs();
    for (GameDialog* dialog : dialogs) {
        // A dialog destroyed during the loop has taken itself off the live list, so its stale
        // pointer in the copy is skipped.
        if (std::find(liveDialogs().begin(), liveDialogs().end(), dialog) != liveDialogs().end())
            dialog->handOverBubble();
    }
}

// Shifts the layout along one axis to make up for the screen's shape, then scales it to fit. With
// r = 1.25 it moves up by (1 - 0.8) * 1280 / 2 = 128, with r = 0.8 it moves right by 0.2 * 720 / 2
// = 72, and with r = 1 it stays. initValues runs first because _rateYX is read right after it.
void GameDialog::addRootChild(engine::Node* parent, engine::Node* root) {
    if (!parent || !root) return;
    pro::ScaledLayer::initValues();
    float r = pro::ScaledLayer::_rateYX;
    if (r > 1)
        root->setPositionY((1 - 1 / r) * DESIGN_HEIGHT * 0.5f);
    else if (r < 1 && r > 0)
        root->setPositionX((1 - r) * DESIGN_WIDTH * 0.5f);
    pro::ScaledLayer::adjustNodeScale(root, pro::SCALE_MODE_FIT);
    parent->addChild(root);
}

// Returns false when the layout can't be loaded, and root_ is then null, so a subclass has to stop
// there. The options are applied before loading; the parts of the frame are looked up after it.
bool GameDialog::build(MergeGameSceneBase* scene, const char* layout, DialogOptions options) {
    initWithMask(options.mask, {0, 0, 0, options.maskAlpha});
    closeOnBackKey = options.backKey;
    closeOnTouch = options.closeOnTouch;
    if (options.autoCloseDelay > 0) {
        autoClose = true;
        autoCloseDelay = options.autoCloseDelay;
    }
    if (options.openSound) pro::SoundManager::playEffectSound(SOUND_DIALOG_OPEN);
    scene_ = scene;

    if (options.playTimeline || options.animation) {
        root_ = pro::Util::loadCsb(layout, options.animation, false,
                                   [this](engine::Node*, engine::Timeline* t) { timeline_ = t; });
    } else {
        root_ = pro::Util::loadCsb(layout);
    }
    if (!root_) return false;
    addRootChild(this, root_);

    // The optional parts of the frame: each dialog's layout has those it uses.
    adsNotice_ = engine::LayoutLoader::findNode(root_, "label_ads");
    // Hidden by opacity rather than visibility, because requestVideo fades it in.
    if (adsNotice_) adsNotice_->setOpacity(0);
    notEnough_ = engine::LayoutLoader::findNode(root_, "not_enough");
    if (notEnough_) {
        notEnough_->setVisible(false);
        notEnough_->setLocalZOrder(2);
    }
    if ((bubbleAnchor_ = engine::LayoutLoader::findNode(root_, "bubble_pos")))
        bubblePosition_ = bubbleAnchor_->getPosition();
    // Looked up with findNode, not node, since a missing close button is allowed and must not end
    // in engine::fail.
    if (auto* closeButton = dynamic_cast<engine::ui::Widget*>(engine::LayoutLoader::findNode(root_, "btn_close")))
        onPress(closeButton, [this] { close(); });
    return true;
}

void GameDialog::onLanguageChanged() {
    const char* font = currentLabelFont();
    forEachText(root_, [font](engine::ui::Text* text) {
        text->setFontName(font);
        // A text that has an area keeps to it in every language: long words shrink, they don't spill.
        engine::Label* label = text->getVirtualRenderer();
        if (label && label->getDimensions().width > 0 && label->getDimensions().height > 0)
            label->setOverflow(engine::Label::Overflow::SHRINK);
    });
    // This label has no keyed record, so its text is fetched here on each language change.
    if (adsNotice_) {
        if (auto* label = adsNotice_->getChildByName<engine::ui::Text>("label_ad"))
            label->setString(pro::Localization::getInstance()->getString("AdsIsNotReady"));
    }
    // Clears out records of vanished texts, because the loop below uses k.text without a check.
    forgetKeyedText(nullptr);
    for (const KeyedText& k : keyedTexts_) {
        std::string text = pro::Util::formatTextWith(pro::Localization::getInstance()->getString(k.key), k.values);
        k.text->setString(text);
    }
}

void GameDialog::close(engine::FiniteTimeAction* action) {
    // Runs before the popup starts to close; if onExit follows, bubbleHandedOver_ keeps the bubble
    // from being handed over twice.
    handOverLastBubble();
    pro::Popup::close(action);
}

void GameDialog::onExit() {
    // The scene is going with the dialog still open (a scene change, the application's exit): the board
    // is still there to take the bubble, and saves it with its items.
    handOverLastBubble();
    pro::Popup::onExit();
}

// Nodes and buttons

engine::Node* GameDialog::nodeIn(engine::Node* parent, const char* path) {
    engine::Node* n = engine::LayoutLoader::findNode(parent, path);
    if (!n) engine::fail("dialog: no node \"{}\" below \"{}\"", path, parent ? parent->getName() : "");
    return n;
}

// Finds a direct child whose name is the number itself, such as "3" for n = 3; deeper nodes aren't
// searched.
engine::Node* GameDialog::numberedIn(engine::Node* parent, int n) {
    engine::Node* found = parent ? parent->getChildByName(pro::Util::getString(n)) : nullptr;
    if (!found) engine::fail("dialog: no node {} below \"{}\"", n, parent ? parent->getName() : "");
    return found;
}

engine::Node* GameDialog::node(const char* path) const { return nodeIn(root_, path); }

DialogText GameDialog::text(const char* path) const {
    auto* t = dynamic_cast<engine::ui::Text*>(node(path));
    // The cast is needed because DialogText records keyed texts in the dialog, even when the
    // lookup came through a const method.
    return {const_cast<GameDialog*>(this), t};
}

DialogText GameDialog::textIn(engine::Node* parent, const char* path) {
    return {this, dynamic_cast<engine::ui::Text*>(nodeIn(parent, path))};
}

void GameDialog::setPicture(engine::Node* node, const std::string& frame) {
    // An empty frame name leaves the present picture in place.
    if (!node || frame.empty()) return;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
        sprite->setSpriteFrame(frame);
    else if (auto* image = dynamic_cast<engine::ui::ImageView*>(node))
        image->loadTexture(frame);
    else
        engine::fail("dialog: \"{}\" shows no picture", node->getName());
}

// The space a picture takes up in its parent: 100 x 80 at scale 0.5 gives 50 x 40.
engine::Size GameDialog::roomOf(const engine::Node* picture) {
    if (!picture) return {};
    const engine::Size s = picture->getContentSize();
    return {s.width * picture->getScaleX(), s.height * picture->getScaleY()};
}

void GameDialog::fitPictureIn(engine::Node* node, const std::string& frame, engine::Size box) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite) {
        if (node) engine::fail("dialog: \"{}\" is no sprite", node->getName());
        return;
    }
    if (frame.empty()) return;
    sprite->setSpriteFrame(frame);
    sprite->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = sprite->getContentSize();
    // Without a usable size the scale stays as it was, which also avoids a division by zero.
    if (box.width <= 0 || box.height <= 0 || size.width <= 0 || size.height <= 0) return;
    // The smaller ratio keeps the whole picture inside the box: a 200 x 100 frame in a 50 x 40 box
    // gets min(0.25, 0.4) = 0.25 and shows as 50 x 25. Smaller frames are enlarged in the same
    // way.
    sprite->setScale(std::min(box.width / size.width, box.height / size.height));
}

void GameDialog::fitPicture(engine::Node* sprite, const std::string& frame, engine::Size box) {
    if (sprite && (box.width <= 0 || box.height <= 0)) {
        // Measured once, on the layout's own picture, so that showing another frame keeps the room.
        auto [room, fresh] = pictureRooms_.try_emplace(sprite);
        // Later calls must not measure again: after that 50 x 25 fit, the room would shrink from
        // 50 x 40 to 50 x 25.
        if (fresh) room->second = roomOf(sprite);
        box = room->second;
    }
    fitPictureIn(sprite, frame, box);
}

void GameDialog::onPress(const char* path, std::function<void()> fn, bool bounce) {
    auto* button = dynamic_cast<engine::ui::Widget*>(node(path));
    if (!button) {
        if (node(path)) engine::fail("dialog: \"{}\" is no button", path);
        return;
    }
    onPress(button, std::move(fn), bounce);
}

void GameDialog::onPress(engine::ui::Widget* button, std::function<void()> fn, bool bounce) {
    if (!button) return;
    button->setTouchEnabled(true);
    button->addClickEventListener([this, fn = std::move(fn), bounce](engine::ui::Widget* pressed) {
        // Presses that arrive while the dialog is closing do nothing and make no sound.
        if (isClosing()) return;
        pro::SoundManager::playEffectSound(SOUND_BUTTON);
        if (bounce)
            pro::Util::doButtonClick(pressed, fn);  // skips fn once the dialog has begun to close
        else if (fn)
            fn();
    });
}

// Rewards, prices, videos, notices

engine::Node* GameDialog::prepareBubble() {
    // Once the last bubble has gone to the scene, no new one is started, and grantItem stops as
    // well.
    if (bubbleHandedOver_) return nullptr;
    // Later grants share the bubble that is already there; a dialog without a scene gets null.
    if (bubble_ || !scene_) return bubble_.get();
    pro::SoundManager::playEffectSound(SOUND_BUBBLE);
    engine::Node* bubble = scene_->prepareNewBubble();
    if (!bubble) return nullptr;
    bubble_ = bubble;
    bubble->setPosition(bubblePosition_);
    // Over the layout, where its "bubble_pos" stands.
    engine::Node* parent = bubbleAnchor_ && bubbleAnchor_->getParent() ? bubbleAnchor_->getParent() : this;
    parent->addChild(bubble, 1);
    return bubble;
}

void GameDialog::grantItem(const MergeKind& kind, int count) {
    if (!scene_ || count <= 0 || bubbleHandedOver_) return;
    if (engine::Node* bubble = prepareBubble()) scene_->addBubbleContent(bubble, kind, count);
}

void GameDialog::handOverBubble() {
    if (!bubble_ || !scene_) return;
    // Moving the reference out empties bubble_ before the scene is called, while the local one
    // keeps the node alive. A grant after a background hand-over can therefore start a new bubble.
    engine::Ref<engine::Node> bubble = std::move(bubble_);
    scene_->addAndLocateBubble(bubble.get());
    // Saved at once: the application may not come back from the background to save it at the next frame.
    if (MergeBoardBase* board = scene_->getBoard()) board->saveState(true);
}

// The closing variant of handOverBubble: it also bars further bubbles. With no bubble waiting the
// flag stays unset, so a reward granted during the closing still gets one, which onExit then hands
// over.
void GameDialog::handOverLastBubble() {
    if (!bubble_ || bubbleHandedOver_) return;
    bubbleHandedOver_ = true;
    handOverBubble();
}

// Takes the whole price or nothing: 30 diamonds against a price of 50 open the shop, if there is a
// scene, and return false, while exactly 50 are enough. Callers may give the goods only on true.
bool GameDialog::payDiamonds(int price) {
    MergeGameData* data = MergeGameData::getInstance();
    if (data->diamondCount < price) {
        if (scene_) scene_->showShopDlg(static_cast<SHOP_BUTTON_ITEM>(SHOP_TAB_DIAMOND), true);
        return false;
    }
    if (price > 0) data->addGameDiamondCount(-price);
    return true;
}

bool GameDialog::requestVideo(int code) {
    if (!rewardVideos.isReady || !rewardVideos.isReady()) {
        if (adsNotice_) {
            // Restarts the notice from nothing, so repeated presses don't pile up several fades.
            adsNotice_->stopAllActions();
            adsNotice_->setOpacity(0);
            adsNotice_->runAction(engine::Sequence::create({engine::FadeIn::create(ADS_FADE_TIME),
                                                            engine::DelayTime::create(ADS_STAY_TIME),
                                                            engine::FadeOut::create(ADS_FADE_TIME)}));
        }
        return false;
    }
    if (rewardVideos.show) rewardVideos.show(code);
    // True means the video was asked for, not that it was watched, so no reward may hang on this
    // result.
    return true;
}

void GameDialog::showNotEnough(const char* key) {
    if (!notEnough_) return;
    // A null key keeps the label's present text.
    if (key) {
        if (auto* label = notEnough_->getChildByName<engine::ui::Text>("label"))
            label->setString(pro::Localization::getInstance()->getString(key));
    }
    notEnough_->stopAllActions();
    notEnough_->setVisible(true);
    // The last showing faded the notice out to 0, so it needs full opacity again, after any
    // running fade has been stopped.
    notEnough_->setOpacity(255);
    notEnough_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(NOT_ENOUGH_STAY_TIME), engine::FadeOut::create(NOT_ENOUGH_FADE_TIME)}));
}
