#pragma once
// FeedingDialog: the main island's popup in which the player feeds the animals standing on the board. A row
// of eleven heads (one per animal, locked where that animal isn't on the board), the player's stock of the
// eleven foods, and for the chosen animal the meal it wants now: the foods it needs, the two rewards it pays
// and, by the animal's state, Feed, Free (the last 30 s of a meal), a diamond price (before that) or Claim.
//
// Feeding takes the foods (their pictures fly onto the animal for 0.4 s) and starts the meal; missing foods
// are bought in BuyFoodDialog, opened above. Everything shown follows the animals' states every frame, so a
// meal that ends while the dialog is open turns its clock into Claim. Before the first tutorial ends the
// dialog stays until its Claim. Engine thread only.

#include <array>
#include <functional>

#include "dialogs/GameDialog.h"
#include "engine/core/Object.h"

struct AnimalFeedParam;
class AnimalMergeItem;
class MergeItem;

/// One head of the row: the animal's picture, or a lock, with a mark for hungry, eating or ready.
class AnimalHeadIcon {
public:
    /// root holds "btn", "img_animal", "img_lock", "state_tip", "clock" and "img_done"; animal may be null.
    void initWithRoot(engine::Node* root, AnimalMergeItem* animal);
    /// A tap on the head's button calls handler (while the dialog isn't closing).
    void setOnClickHandler(std::function<void()> handler);
    /// The marks by the animal's state: hungry (and not full), eating, ready.
    void refresh();
    AnimalMergeItem* getAnimal() const { return animal_.get(); }
    engine::Node* getRoot() const { return root_; }

private:
    engine::WeakRef<AnimalMergeItem> animal_;
    engine::Node* root_ = nullptr;
    engine::ui::Widget* button_ = nullptr;
    engine::Node* hungry_ = nullptr;
    engine::Node* clock_ = nullptr;
    engine::Node* done_ = nullptr;
};

/// One food picture with a count: the stock (kept up to date while shown) or a needed food ("have/need").
class AnimalFoodIcon {
public:
    AnimalFoodIcon() = default;
    AnimalFoodIcon(const AnimalFoodIcon&) = delete;
    AnimalFoodIcon& operator=(const AnimalFoodIcon&) = delete;
    /// Stops the stock count's updates this icon installed.
    ~AnimalFoodIcon();
    /// root holds "img_animal" (the picture) and "label" (the count).
    void initWithRoot(engine::Node* root);
    /// Shows the stock of food 1..11, and keeps the count up to date as the stock changes.
    void setAnimal(int food);
    /// Shows a food with "stock/needed".
    void setImageAndCount(int food, int needed);
    /// Shows or hides the whole icon (the picture's parent).
    void setVisible(bool visible);
    engine::Node* getImage() const { return image_; }

private:
    int food_ = 0;
    engine::Node* image_ = nullptr;
    engine::Size room_;  // the picture's room as the layout gave it
    engine::Node* label_ = nullptr;
};

class FeedingDialog : public GameDialog {
public:
    /// The heads, the stock and the animals of the board, by animal index - 1.
    static constexpr int ANIMALS = 11;
    /// A meal can be finished for free this many seconds before its end.
    static constexpr int FREE_SECONDS = 30;
    /// The food pictures' flight onto the animal: seconds, and how far above the higher end it arcs.
    static constexpr float FLIGHT_TIME = 0.4f;
    static constexpr float FLIGHT_APEX = 100;

    static FeedingDialog* create() { return createDialog<FeedingDialog>(); }
    /// Builds the dialog for an animal. An index whose animal isn't on the board shows the first animal
    /// that is; false, with nothing to show, when no animal stands on the board.
    virtual bool initWithDialog(int animalIndex, MergeGameSceneBase* scene);
    /// The animal shown for a request: that one when it stands on the board, else the first that does;
    /// 0 when none does.
    static int chooseAnimal(const std::array<MergeItem*, ANIMALS>& animals, int animalIndex);

    /// Shows another animal (a head's tap, the buy-food dialog closing); an animal not on the board is ignored.
    void onChangeAnimal(int animalIndex);
    /// Every mark and button by the animals' states; runs every frame.
    void refresh();
    void onLanguageChanged() override;
    void update(float dt) override;

    int getCurrent() const { return current_; }
    AnimalMergeItem* getAnimal(int animalIndex) const;

private:
    /// The meal the current animal wants (or eats) now; null when it has none.
    const AnimalFeedParam* currentOption();
    void feed();
    void finishFree();
    void finishWithDiamonds();
    void claim();
    void flyFood(engine::Node* picture);

    std::array<engine::WeakRef<AnimalMergeItem>, ANIMALS> animals_;
    int current_ = 0;
    std::array<AnimalHeadIcon, ANIMALS> heads_;
    std::array<AnimalFoodIcon, ANIMALS> stock_;
    std::array<AnimalFoodIcon, 3> needed_;
    engine::Node* picture_ = nullptr;
    engine::Node* neededPanel_ = nullptr;
    engine::Node* clock_ = nullptr;
    engine::Node* full_ = nullptr;
    engine::Node* reward_ = nullptr;
    engine::Node* selected_ = nullptr;
    engine::ui::Widget* feedButton_ = nullptr;
    engine::ui::Widget* freeButton_ = nullptr;
    engine::ui::Widget* claimButton_ = nullptr;
    engine::ui::Widget* diamondButton_ = nullptr;
};
