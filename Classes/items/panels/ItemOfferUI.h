#pragma once
// The frame of the offers over an item (start a producer's step, remove a dead tree, build a house or a
// fountain): a layout's "box" with a button whose tap goes to the item's accept step. The offer holds no
// rule: the item decides what the tap does, and closes the offer.

#include <functional>

#include "items/ItemUI.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class ItemOfferUI : public ItemUI {
public:
    engine::ui::Button* button = nullptr;

protected:
    /// Loads the layout, adopts its "box", takes "btn" (whose click calls onAccept, when set) and, when
    /// timeSeconds is 0 or more, shows it in "time". False, loudly, when the layout lacks a node.
    bool initOffer(const char* layout, const std::function<void()>& onAccept, int timeSeconds);
    /// A named text under the box (null, loudly, when missing).
    engine::ui::Text* text(const char* name) const;

    engine::Node* box = nullptr;
};

/// An offer whose button reads a localised word ("Remove", "Build").
class ItemLocalizedOfferUI : public ItemOfferUI, public pro::ILocalized {
public:
    void onLanguageChanged() override;

protected:
    bool initLocalizedOffer(const char* layout, const std::function<void()>& onAccept, int timeSeconds,
                            const char* buttonKey);
    const char* buttonKey_ = "";
};
