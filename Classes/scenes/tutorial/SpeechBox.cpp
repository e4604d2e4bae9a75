#include "scenes/tutorial/SpeechBox.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "items/ItemNames.h"
#include "pro/Localization.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

/// The localisation key of a speaker's name; empty for a speaker that isn't one.
std::string speakerNameKey(int speaker) {
    if (speaker == SPEAKER_WITCH) return "Witch";
    if (speaker >= 1 && speaker <= ANIMAL_COUNT) return gAnimalItemNames[speaker - 1];
    return {};
}

}  // namespace

bool SpeechBox::initWithAnimal(int speaker, const char* key) {
    // No dimming, no sound, and neither Back nor a touch elsewhere closes a line: only its own tap.
    if (!build(MergeGameSceneBase::_instance, layout(), {.mask = false, .backKey = false, .openSound = false}))
        return false;
    speaker_ = speaker;
    key_ = key ? key : "";
    setPicture(node("img_animal"), getAnimalHeadSpriteFrameName(speaker));
    std::string name = speakerNameKey(speaker);
    if (!name.empty()) text("name").setKey(name);
    text("saying").setKey(key_);
    if (auto* button = node<engine::ui::Widget>("btn_click")) {
        button->addClickEventListener([this, button](engine::ui::Widget*) {
            if (isClosing()) return;
            button->setEnabled(false);
            closeReason = pro::POPUP_CLOSE_NORMAL;
            close();
        });
    }
    applyTexts();
    return true;
}

void SpeechBox::onLanguageChanged() {
    GameDialog::onLanguageChanged();
    if (auto* saying = node<engine::ui::Text>("saying")) {
        const std::string& line = saying->getString();
        saying->setFontSize(line.size() < LONG_LINE_BYTES ? SHORT_LINE_FONT : LONG_LINE_FONT);
    }
}

float SpeechBox::screenWidth() const {
    float width = engine::Director::current() ? engine::Director::current()->getVisibleSize().width : 720;
    engine::Node* parent = scene_ ? scene_->getPopupLayer() : nullptr;
    if (!parent) return width;
    return parent->convertToNodeSpace({width, 0}).x - parent->convertToNodeSpace({0, 0}).x;
}

// From its resting place (where the popup frame put it) a screen's width off its own edge.
void SpeechBox::onBeforeShow() { setPosition(getPosition() + engine::Vec2{side() * screenWidth(), 0}); }

engine::FiniteTimeAction* SpeechBox::getDefaultShowAction() {
    return engine::EaseSineOut::create(engine::MoveBy::create(SHOW_SECONDS, {-side() * screenWidth(), 0}));
}

engine::FiniteTimeAction* SpeechBox::getDefaultCloseAction() {
    return engine::EaseSineIn::create(engine::MoveBy::create(CLOSE_SECONDS, {side() * screenWidth(), 0}));
}
