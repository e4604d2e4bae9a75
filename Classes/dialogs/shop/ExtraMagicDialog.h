#pragma once
// The offer of a temporary extra magic wand, good for 15 minutes, for 15 diamonds or one rewarded video.
// The scene opens it (queued) while the player holds at most two wands: from the setting bar's wand
// button, or with the "not enough" notice from an item that needs a wand and finds none. Short of
// diamonds, the shop opens on its Diamond tab and the offer closes. Each of its ways pays once.

#include "dialogs/GameDialog.h"

class ExtraMagicDialog : public GameDialog {
public:
    static constexpr int PRICE = 15;
    /// The open offer, null when none: the wand video's reward goes to it.
    inline static ExtraMagicDialog* _instance = nullptr;

    static ExtraMagicDialog* create();
    ~ExtraMagicDialog() override;
    bool initWithDialog(MergeGameSceneBase* scene, bool showToast);
    /// The wand video's reward: the temporary wand, then the offer closes.
    void getExtraMagic();

private:
    void buyWithDiamonds();
    void claimVideo(engine::ui::Widget* button);

    bool granted_ = false;
};
