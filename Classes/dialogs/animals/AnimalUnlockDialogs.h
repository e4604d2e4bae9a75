#pragma once
// The two popups of the animals held in cages:
// - AnimalUnlockDialog, for a tapped cage: the caged animal beside the top-level key of its index, the key
//   that frees it;
// - AnimalCompletedDialog, for an animal just freed: a celebration that pays gold, diamonds and energy when
//   tapped, once, however fast. Back closes it without paying.
// Both are queued by the scene. Engine thread only.

#include "dialogs/GameDialog.h"

/// The reward {gold, diamonds, energy} for freeing animal i, at i - 1.
inline constexpr int gAnimalCompletedRewards[11][3] = {
    {30, 10, 10}, {40, 10, 15}, {50, 15, 15}, {60, 10, 15}, {70, 10, 15},  {70, 20, 20},
    {80, 20, 20}, {80, 20, 30}, {90, 20, 30}, {90, 20, 30}, {100, 20, 45},
};

class AnimalUnlockDialog : public GameDialog {
public:
    static AnimalUnlockDialog* create() { return createDialog<AnimalUnlockDialog>(); }
    /// An index outside 1..11 shows the layout's own pictures and no name.
    virtual bool initWithDialog(int animalIndex, MergeGameSceneBase* scene);
    int getAnimalIndex() const { return animal_; }

private:
    int animal_ = 0;
};

class AnimalCompletedDialog : public GameDialog {
public:
    static AnimalCompletedDialog* create() { return createDialog<AnimalCompletedDialog>(); }
    /// An index outside 1..11 pays nothing.
    virtual bool initWithDialog(MergeGameSceneBase* scene, int animalIndex);
    int getAnimalIndex() const { return animal_; }

private:
    void claim();

    int animal_ = 0;
    int gold_ = 0, diamonds_ = 0, energy_ = 0;
};
