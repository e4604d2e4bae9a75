/*
 * Builds an offer from a layout and forwards its button's tap to the accept callback. The
 * localized variant stores its text key, runs the same setup and then applies the caption through
 * onLanguageChanged, which also serves later language changes.
 */
#include "items/panels/ItemOfferUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "pro/Util.h"

bool ItemOfferUI::initOffer(const char* layout, const std::function<void()>& onAccept, int timeSeconds) {
    box = adoptLayoutChild(layout, "box");
    if (!box) return false;
    button = layoutNode<engine::ui::Button>(box, "btn");
    if (!button) return false;
    button->addClickEventListener([this, onAccept](engine::ui::Widget*) {
        engine::Ref<ItemOfferUI> self(this);  // the accept step may close the offer
        if (onAccept) onAccept();
    });
    // A negative time means the layout needs no "time" node; 0 is a real value and is shown.
    if (timeSeconds >= 0) {
        engine::ui::Text* time = text("time");
        if (!time) return false;
        time->setString(pro::Util::getTimeString(timeSeconds, false));
    }
    return true;
}

engine::ui::Text* ItemOfferUI::text(const char* name) const { return layoutNode<engine::ui::Text>(box, name); }

bool ItemLocalizedOfferUI::initLocalizedOffer(const char* layout, const std::function<void()>& onAccept,
                                              int timeSeconds, const char* key) {
    // Only the pointer is kept, so the key's characters must outlive the offer, as a string
    // literal does.
    buttonKey_ = key;
    if (!initOffer(layout, onAccept, timeSeconds)) return false;
    onLanguageChanged();
    return true;
}

void ItemLocalizedOfferUI::onLanguageChanged() {
    if (button) setLocalizedText(layoutNode<engine::ui::Text>(button, "label"), buttonKey_);
}
