/*
 * Builds tutorial cards from a step: the step selects a layout, the texts for its nodes and
 * whether touches pass through or a button closes the card. Each class keeps its latest card in a
 * static _instance, which is set on creation and cleared when that card begins to close or is
 * destroyed. The skip card also changes the game data, moving the tutorial to its end before it
 * closes.
 */
#include "scenes/tutorial/HelpDialog.h"

#include "data/MergeGameData.h"
#include "engine/scene/Director.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

/// Cards 1 and 3 let touches through over the whole screen, whatever its shape.
engine::Rect wholeScreen() {
    // Without a director the size falls back to 720 by 1280.
    engine::Director* director = engine::Director::current();
    engine::Size size = director ? director->getVisibleSize() : engine::Size{720, 1280};
    return {0, 0, size.width, size.height};
}

// A node's path inside the layout, with slashes between parent and child, and the text key it
// gets.
struct CardText {
    const char* node;
    const char* key;
};

}  // namespace

// The card is registered before it is initialised. If initialising fails, it stays registered
// until it is destroyed.
HelpDialog* HelpDialog::create() {
    HelpDialog* card = createDialog<HelpDialog>();
    if (card) _instance = card;
    return card;
}

HelpDialog::~HelpDialog() {
    // The comparison protects a newer card: destroying an old one must not clear the newer one's
    // entry.
    if (_instance == this) _instance = nullptr;
}

bool HelpDialog::initWithDialog(MergeGameSceneBase* scene, TutorialStep step) {
    const char* layout = nullptr;
    std::vector<CardText> texts;
    bool passThrough = false;
    switch (step) {
        case TUTORIAL_HELP_MERGE:
            layout = "merge/scene/HelpDlg1.csb";
            texts = {{"line1", "An alpaca needs help. Let's  open the cage."},
                     {"line2", "First, drag one"},
                     {"line3", "to the other two"},
                     {"line4", "same items, you will get one new item!"}};
            passThrough = true;
            break;
        case TUTORIAL_HELP_ADVENTURE:
            layout = "merge/scene/HelpDlg2.csb";
            texts = {{"body/label",
                      "Keep playing,you will save new animals,unlock new lands,find new item.Start your adventure!"},
                     {"body/btn/label", "Continue"}};
            break;
        case TUTORIAL_HELP_CAGE:
            layout = "merge/scene/HelpDlg3.csb";
            texts = {{"label1", "Click"}, {"label2", "to unlock"}};
            passThrough = true;
            break;
        case TUTORIAL_HELP_CLEAN:
            layout = "merge/scene/HelpDlg4.csb";
            texts = {{"body/label1", "Clean"}, {"body/label2", "find new items"}, {"body/btn/label", "Continue"}};
            break;
        // Leaves before build(), so a step without a card loads no layout.
        default:
            return false;
    }
    // The layout has to be built first, since the texts and the button below are looked up in it.
    if (!build(scene, layout, {.mask = false, .backKey = false, .openSound = false})) return false;
    step_ = step;
    _instance = this;
    for (const CardText& t : texts)
        text(t.node).setKey(t.key);
    // A card that passes touches through gets no button of its own and must be closed from
    // outside.
    if (passThrough) {
        passThroughEnabled = true;
        passThroughRect = wholeScreen();
    } else {
        onPress("body/btn", [this] { close(); });
    }
    // Cleared as closing begins, so a card on its way out no longer counts as the current one.
    onCloseBeginCallback = [this] {
        if (_instance == this) _instance = nullptr;
    };
    applyTexts();
    return true;
}

SkipDialog* SkipDialog::create() {
    SkipDialog* card = createDialog<SkipDialog>();
    if (card) _instance = card;
    return card;
}

SkipDialog::~SkipDialog() {
    if (_instance == this) _instance = nullptr;
}

bool SkipDialog::initWithDialog(MergeGameSceneBase* scene, TutorialStep step) {
    if (!build(scene, "merge/scene/HelpSkipDlg.csb", {.mask = false, .openSound = false})) return false;
    step_ = step;
    _instance = this;
    text("title").setKey("Skip tutorial");
    text("label").setKey("Skip the tutorial and start playing right away?");
    text("btn/label").setKey("Skip");
    // The step is set to TUTORIAL_OVER before close(), so whatever runs on closing already finds
    // the tutorial ended.
    onPress("btn", [this] {
        MergeGameData* data = MergeGameData::getInstance();
        data->setTutorialSkip();
        if (scene_) scene_->hideTutorialArrow();
        data->tutorialStep = TUTORIAL_OVER;
        close();
    });
    onCloseBeginCallback = [this] {
        if (_instance == this) _instance = nullptr;
    };
    applyTexts();
    return true;
}
