#pragma once
// The tutorial's instruction cards (steps 1, 2, 3 and 16) and the card that would skip the whole tutorial.
//
// Cards 1 and 3 tell the player what to do on the board and let every touch through to it; the board's
// items close them (closeHelpDialog) once it is done. Cards 2 and 16 are read-and-continue cards. None
// dims the screen, none closes on Back (the key is swallowed), and they appear and vanish at once. Each
// card stands clear of the cells it talks about: above them, over the clouds.
//
// Layouts "merge/scene/HelpDlg1.csb" to "HelpDlg4.csb" and "HelpSkipDlg.csb".

#include "dialogs/GameDialog.h"
#include "scenes/tutorial/TutorialStep.h"

class HelpDialog : public GameDialog {
public:
    /// The card on screen or waiting in the queue, or null.
    inline static HelpDialog* _instance = nullptr;

    static HelpDialog* create();
    ~HelpDialog() override;

    /// The card of a tutorial step (1, 2, 3 or 16); other steps build nothing and answer false.
    virtual bool initWithDialog(MergeGameSceneBase* scene, TutorialStep step);

    void onBeforeShow() override {}
    engine::FiniteTimeAction* getDefaultShowAction() override { return nullptr; }
    engine::FiniteTimeAction* getDefaultCloseAction() override { return nullptr; }

    TutorialStep getStep() const { return step_; }

private:
    TutorialStep step_ = TUTORIAL_STORY;
};

class SkipDialog : public GameDialog {
public:
    inline static SkipDialog* _instance = nullptr;

    static SkipDialog* create();
    ~SkipDialog() override;

    /// Its button ends the whole tutorial at once.
    virtual bool initWithDialog(MergeGameSceneBase* scene, TutorialStep step);

private:
    TutorialStep step_ = TUTORIAL_STORY;
};
