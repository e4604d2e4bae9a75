#pragma once
// The bubble tip over an item with a ready result: the result's icon, swaying; a tap on it calls the
// item back. The status tip (ItemStatusTipUI) can show a clock instead of the icon.

#include <functional>

#include "data/MergeKind.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "items/ItemUI.h"

namespace engine {
class Sprite;
class Timeline;
}  // namespace engine

class ItemResultTipUI : public ItemUI {
public:
    /// The icon fits this box (design units); larger icons are scaled down to it.
    static constexpr engine::Size ICON_BOX{86, 82};

    static ItemResultTipUI* create();

    /// Loads "merge/additive/item_result_tip.csb": its button with the "hint" loop.
    bool init() override;
    /// The icon shows the kind's dialog picture, fitted into ICON_BOX.
    virtual void setIcon(const MergeKind& kind);

    engine::Ref<engine::Timeline> timeline;
    engine::Size iconBox = ICON_BOX;
    engine::Sprite* icon = nullptr;
    /// Called by a tap on the tip; may destroy the tip and its item.
    std::function<void()> clickCallback;

protected:
    bool initWithLayout(const char* layout);
};

/// The scale that fits a picture of that size into box: 1 when it fits already.
float fitIconScale(const engine::Size& picture, const engine::Size& box);
