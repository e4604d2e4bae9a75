#pragma once
// LotteryDialog: the daily lucky draw over nine prize slots. A draw lights the slots one after the other
// with a slowing highlight and stops on one not drawn yet; that slot's prize is paid and it stays marked
// until the board resets at the local midnight after a free or diamond draw. A draw is free once a day,
// or costs a rewarded video or 15 diamonds.
//
// However a draw is interrupted it is paid once: a video reward arriving while a draw runs is drawn
// after it, midnight waits until the prize is paid, and a scene change, the application's exit or its
// going to the background pays at once the prize being drawn (choosing the slot when the highlight
// still runs). A diamond draw refused for lack of diamonds changes nothing and keeps the free draw.
// Engine thread only.

#include <cstdint>
#include <functional>

#include "data/MergeGameData.h"
#include "dialogs/GameDialog.h"

class LotteryDialog : public GameDialog {
public:
    static constexpr int DIAMOND_PRICE = 15;
    /// Highlight moves per draw; the first waits FIRST_STEP seconds and each one STEP_SLOWDOWN longer.
    static constexpr int HIGHLIGHT_STEPS = 10;
    static constexpr float FIRST_STEP = 0.1f;
    static constexpr float STEP_SLOWDOWN = 0.07f;
    /// The board resets once its reset time is less than this far away (seconds).
    static constexpr int64_t RESET_MARGIN = 1;
    static constexpr const char* PARTICLES = "merge/effects/particles/lotteryselected.plist";
    static constexpr const char* FLASH = "merge/effects/lotteryitem.csb";

    /// The open lottery dialog, or null: the receiver of the lottery's rewarded videos.
    static inline LotteryDialog* _instance = nullptr;

    static LotteryDialog* create();
    virtual bool initWithDialog(MergeGameSceneBase* scene);
    ~LotteryDialog() override;

    /// Slots, buttons and the countdown from the stored state.
    void refresh();
    /// Starts the highlight of a draw.
    void doLottery();
    /// A rewarded video of the lottery was watched: one more draw (after the running one, if any).
    void onLottery();
    /// Marks a slot drawn and pays it once its effect has played. Every caller passes false for reset.
    void giveBonusAndEffect(int slot, bool reset);
    void update(float dt) override;
    void onExit() override;

    bool isBusy() const { return busy_; }
    /// The slot the highlight shows, -1 for none.
    int getHighlightedSlot() const { return lastSlot_; }

private:
    void press(const char* name, std::function<void()> fn);
    /// The draw a free, video or diamond press buys: with one slot left it is paid at once.
    void draw();
    /// The reset time becomes the next local midnight (a free or a paid draw of today).
    void startResetClock();
    void writeCountdown(int64_t left);
    /// The highlight's next slot: the one undrawn slot, else a random undrawn one other than the last.
    int nextSlot() const;
    /// Pays the prize of the slot drawn, with its fly effects or straight into the player's data.
    void payPrize(bool withEffect);
    /// Keeps the draw's credit with the scene's reward flights, so that it is settled with them.
    void holdDraw();
    /// Settles the running draw, and any waiting for it, at once and without effects.
    void settleNow();
    void releaseHold();

    engine::Node* slots_[LOTTERY_SLOTS] = {};
    engine::Node* free_ = nullptr;
    engine::Node* claim_ = nullptr;
    engine::Node* diamond_ = nullptr;
    engine::Node* time_ = nullptr;

    bool busy_ = false;
    float stepTimer_ = 0;
    float stepInterval_ = 0;
    int stepCount_ = 0;
    int lastSlot_ = -1;
    int undrawn_ = LOTTERY_SLOTS;
    int highestUndrawn_ = LOTTERY_SLOTS - 1;
    /// Video draws that came in while a draw ran.
    int queuedDraws_ = 0;
    /// The slot marked drawn whose prize is still to be paid, -1 for none.
    int pendingSlot_ = -1;
    std::function<void()> hold_;
    bool releasing_ = false;
};
