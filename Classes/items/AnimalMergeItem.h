#pragma once
// A freed animal (type 1): a skeleton character that the feeding dialog feeds; it eats for its option's
// time and then gives its results (gold and magic balls) and experience; 30 s after a result it grows
// hungry again and asks for a food of one of its options.
//
// kind.extra: the fed option + 1 (0 not fed); kind.time: seconds eaten while fed, else seconds since the
// last result (up to HUNGER_SECONDS).

#include "items/MergeItem.h"

struct AnimalFeedParam;
struct AnimalParam;
class ItemStatusTipUI;
namespace pro {
class Spine;
}

class AnimalMergeItem : public MergeItem {
public:
    enum State : int {
        ANIMAL_HUNGRY = 0,  // not fed
        ANIMAL_EATING = 1,  // fed, time below the option's time
        ANIMAL_READY = 2,   // fed, time reached
    };
    /// Seconds after a result until the animal asks for food again.
    static constexpr int32_t HUNGER_SECONDS = 30;

    static AnimalMergeItem* create();

    /// The skeleton's "touch" slot, else the picture test.
    bool checkHit(const engine::Touch& touch) override;
    bool onClick() override;
    void initWithKind(const MergeKind& kind, MergeBoardBase* board) override;
    bool isMovable() override { return true; }
    bool onUpdate(float dt) override;
    void onStartLife() override;

    /// gAnimalParams[index - 1]; null outside the table.
    const AnimalParam* getParam() const;
    /// The fed option's record; null when not fed.
    const AnimalFeedParam* getFeedParam() const;
    State getState() const;
    /// max(F - time, 0) while fed.
    int32_t getRemainTime() const;
    /// Whether the animal counts as wanting nothing (the bars mark the others).
    bool isFull() const;
    /// The option of the current or next feeding, drawn by weight among those whose foods are known.
    int getFeedIndex();
    /// The food index the hungry tip shows.
    int getStatusFoodType();
    void showStatusTip(State state, bool show);
    /// The fed option's results (counts[j] copies of each) and experience; the animal is hungry again.
    void emitResults();
    /// The feeding dialog took the foods for option.
    void startFeeding(int option);
    /// The eating ends now (free or paid by the dialog); nothing unless eating.
    void forceResult();
    /// The dialog's collect button; nothing unless ready.
    void forceEmit();
    void showFeedDlg();

    ItemStatusTipUI* statusTip = nullptr;  // a child at z-order 2
    bool feedPending = false;
    int32_t feedOption = -1;
    pro::Spine* spine = nullptr;  // a child
};
