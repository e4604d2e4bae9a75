#pragma once
// GameDialog: the frame every dialog of the game is built on, so that each dialog holds only what is its
// own. A dialog is a pro::Popup built from one layout under "merge/scene/":
//
//     void MagicIslandDialog::initWithDialog(int region, int price, MergeGameSceneBase* scene) {
//         build(scene, "merge/scene/MagicIslandDlg.csb", {.openSound = false});
//         text("diamond").setNumber(price);
//         onPress("btn_unlock", [=, this] {
//             if (payDiamonds(price)) scene->getBoard()->unlockRegion(region, false);
//             close();
//         });
//     }
//
// The frame gives: the dimming mask and the Back key, the opening sound, the layout fitted to the screen's
// shape (addRootChild), texts by localisation key in the font of the current language (applied again on
// every language change), buttons with the click sound and the press bounce, a reward bubble that reaches
// the board exactly once (when the dialog starts to close, when the scene goes with the dialog open, or
// when the application goes to the background, so that a kill there loses nothing),
// the diamond price with the shop as the way out, rewarded videos with their not-ready notice, and the
// short "not enough" notice. Once the dialog has begun to close its buttons no longer act. Engine thread
// only.

#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/MergeKind.h"
#include "engine/core/Object.h"
#include "pro/Localization.h"
#include "pro/Popup.h"

namespace engine {
class Timeline;
namespace ui {
class Text;
class Widget;
}  // namespace ui
}  // namespace engine
class MergeGameSceneBase;
class GameDialog;

// The sound effects of the frame, by their number in the effect table.
constexpr int SOUND_BUTTON = 0;
constexpr int SOUND_BUBBLE = 4;
constexpr int SOUND_DIALOG_OPEN = 19;

/// How a dialog departs from the usual frame.
struct DialogOptions {
    bool mask = true;
    uint8_t maskAlpha = 180;
    bool backKey = true;
    /// Sound 19 as the dialog is built (so a queued dialog sounds before it shows).
    bool openSound = true;
    bool closeOnTouch = false;
    /// Closes by itself this many seconds after it has been shown; 0 never.
    float autoCloseDelay = 0;
    /// The layout's timeline: none, the whole from frame 0 (empty name), or one animation played once.
    bool playTimeline = false;
    const char* animation = nullptr;
};

/// A text node of a dialog, by the dialog's own texts.
class DialogText {
public:
    DialogText(GameDialog* dialog, engine::ui::Text* text) : dialog_(dialog), text_(text) {}
    /// The localised text of a key, now and after every language change.
    DialogText& setKey(const std::string& key);
    /// A localised text with its placeholders filled, now and after every language change.
    template <class... Args>
    DialogText& setFormat(const std::string& key, Args&&... args) {
        std::vector<pro::FormatArg> values{pro::toFormatArg(std::forward<Args>(args))...};
        return setFormatWith(key, std::move(values));
    }
    DialogText& setNumber(int n);
    DialogText& setString(const std::string& text);
    engine::ui::Text* get() const { return text_; }

private:
    DialogText& setFormatWith(const std::string& key, std::vector<pro::FormatArg> values);
    GameDialog* dialog_;
    engine::ui::Text* text_;
};

class GameDialog : public pro::Popup, public pro::ILocalized {
public:
    /// Seconds of the not-ready notice (fade in, stay, fade out) and of the "not enough" notice.
    static constexpr float ADS_FADE_TIME = 0.5f;
    static constexpr float ADS_STAY_TIME = 0.3f;
    static constexpr float NOT_ENOUGH_STAY_TIME = 1.5f;
    static constexpr float NOT_ENOUGH_FADE_TIME = 0.5f;

    /// Rewarded videos as the platform bridge offers them; the application sets these at launch. Without
    /// them no video is ever ready.
    struct RewardVideos {
        std::function<bool()> isReady;
        std::function<void(int code)> show;
    };
    static inline RewardVideos rewardVideos;

    /// A new dialog, registered for language changes and autoreleased; null when it can't be made. It is
    /// not built yet: the opener calls its build operation next.
    template <class T>
    static T* createDialog() {
        T* dialog = new (std::nothrow) T();
        if (!dialog) return nullptr;
        pro::Localization::getInstance()->registerLocalized(dialog);
        if (!dialog->init()) {
            delete dialog;
            return nullptr;
        }
        dialog->autorelease();
        return dialog;
    }

    /// A node below another by name ("a/b": b below a), loudly; for a dialog and the parts it is made of.
    static engine::Node* nodeIn(engine::Node* parent, const char* path);
    /// The child of a parent by its number, loudly: numbered nodes nest (a page "3" holds a card "3").
    static engine::Node* numberedIn(engine::Node* parent, int n);
    /// The room a picture takes where its layout placed it: its size times its scale.
    static engine::Size roomOf(const engine::Node* picture);
    /// Shows a frame in a sprite, centred and as large as fits in box (in its parent's units); loud when the
    /// node is no sprite. For the parts of a dialog that keep their rooms themselves.
    static void fitPictureIn(engine::Node* sprite, const std::string& frame, engine::Size box);

    /// createDialog for a class whose open dialog rewarded-video results are handed to: the new dialog
    /// becomes `instance`, which the dialog's destructor clears again with forgetInstance.
    template <class T>
    static T* createDialog(T*& instance) {
        T* dialog = createDialog<T>();
        if (dialog) instance = dialog;
        return dialog;
    }

    /// The application goes to the background, where it may be killed: every open dialog hands its waiting
    /// reward bubble to the board, which saves it. Items granted afterwards go into a new bubble.
    static void handOverWaitingBubbles();

    /// Fits a layout root to the screen's shape, keeping the design's proportions and centring it on the
    /// longer axis, and adds it to parent.
    static void addRootChild(engine::Node* parent, engine::Node* root);

    /// Hands the reward bubble to the board (once), then closes as a popup does.
    void close(engine::FiniteTimeAction* action = nullptr) override;
    /// The fonts of every text and the texts set by key. Dialogs that set texts themselves override it and
    /// call this first.
    void onLanguageChanged() override;
    void onExit() override;

    engine::Node* getRoot() const { return root_; }
    MergeGameSceneBase* getScene() const { return scene_; }
    /// The reward bubble, null until the first item is granted.
    engine::Node* getBubble() const { return bubble_.get(); }

protected:
    GameDialog();
    ~GameDialog() override;

    /// Clears instance when it names this dialog (from the destructor of a class with an instance).
    template <class T>
    void forgetInstance(T*& instance) const {
        if (instance == this) instance = nullptr;
    }

    /// The frame's build: mask, Back key, opening sound, the scene, the layout fitted, the notices and
    /// the bubble position read, and the close button "btn_close" wired when the layout has one. The
    /// dialog's own steps follow, then it calls applyTexts() (or onLanguageChanged()) once at the end.
    bool build(MergeGameSceneBase* scene, const char* layout, DialogOptions options = {});
    /// Applies the texts once the dialog's own steps have set them up.
    void applyTexts() { onLanguageChanged(); }

    /// A node of the layout by name ("a/b": b below a); loud when the layout lacks it.
    engine::Node* node(const char* path) const;
    template <class T>
    T* node(const char* path) const {
        return dynamic_cast<T*>(node(path));
    }
    DialogText text(const char* path) const;
    DialogText textIn(engine::Node* parent, const char* path);
    /// Shows a sprite frame in a Sprite or an ImageView; an empty name changes nothing.
    static void setPicture(engine::Node* node, const std::string& frame);
    /// Shows a frame in a sprite, centred and as large as fits in a box: the room the layout gave the sprite
    /// (measured the first time), or box (in its parent's units) when it is given. Item pictures come in the
    /// sizes of the board, from a small ball to a tall house; in a dialog's slot each fills the same room. An
    /// empty frame name changes nothing.
    void fitPicture(engine::Node* sprite, const std::string& frame, engine::Size box = {});

    /// A button's action: the click sound at once, then (with bounce) the press animation before fn.
    /// Nothing happens once the dialog has begun to close.
    void onPress(const char* path, std::function<void()> fn, bool bounce = true);
    void onPress(engine::ui::Widget* button, std::function<void()> fn, bool bounce = true);

    /// The reward bubble, made when there is none yet (its sound, a new bubble from the board, shown at
    /// "bubble_pos" above the layout); null when the board can't make one or it has been handed over.
    engine::Node* prepareBubble();
    /// Puts count items of a kind into the reward bubble, making the bubble first.
    void grantItem(const MergeKind& kind, int count);
    /// True when the player has the diamonds, which are then spent; otherwise the shop opens on its
    /// Diamond tab with the not-enough notice (where the scene allows), and nothing is charged.
    bool payDiamonds(int price);
    /// Asks for a rewarded video of that code; false, with the not-ready notice, when none is ready.
    bool requestVideo(int code);
    /// The "not enough" notice, with the localised text of key when given.
    void showNotEnough(const char* key = nullptr);

    MergeGameSceneBase* scene_ = nullptr;
    engine::Node* root_ = nullptr;
    engine::Timeline* timeline_ = nullptr;
    engine::Node* adsNotice_ = nullptr;
    engine::Node* notEnough_ = nullptr;
    engine::Vec2 bubblePosition_{0, 0};
    engine::Node* bubbleAnchor_ = nullptr;

private:
    friend class DialogText;
    struct KeyedText {
        engine::WeakRef<engine::ui::Text> text;
        std::string key;
        std::vector<pro::FormatArg> values;
    };
    void setKeyedText(engine::ui::Text* text, std::string key, std::vector<pro::FormatArg> values);
    void forgetKeyedText(engine::ui::Text* text);
    /// Hands the bubble, if there is one, to the board and saves the board.
    void handOverBubble();
    /// The hand-over at close or exit: nothing is granted after it.
    void handOverLastBubble();

    std::vector<KeyedText> keyedTexts_;
    /// The room of each fitted picture, as the layout gave it.
    std::unordered_map<const engine::Node*, engine::Size> pictureRooms_;
    engine::Ref<engine::Node> bubble_;
    bool bubbleHandedOver_ = false;
};
