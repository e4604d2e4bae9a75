#pragma once
// The step bar over a producer: how many of its steps are still to run.

#include "items/ItemUI.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class LoadingBar;
}

/// Shows `count` steps on a bar whose layout holds one separator sprite `gap`: for more than two steps the
/// separator is copied count - 2 times, the separators sit at each step's end, and the bar shows what
/// remains (100 - done x 100 / count percent). Null pointers or a count below 1 do nothing.
void initStepBar(int count, int done, engine::ui::LoadingBar* bar, engine::Sprite* gap);

class ItemStepBarUI : public ItemUI {
public:
    static ItemStepBarUI* create() { return createPanel<ItemStepBarUI>(); }

    /// Loads "merge/additive/item_step_bar.csb" with n steps, none done.
    bool initWithStepCount(int n);
    /// k steps done.
    void setStep(int k);

    engine::ui::LoadingBar* bar = nullptr;
    int32_t stepCount = 0;
};
