#pragma once
// Leaving and updating:
// - ExitGameDialog asks whether to quit (the Back key of the main island opens it); OK ends the
//   application, Cancel or Back returns to the game. It uploads the progress to the cloud save as it opens.
// - UpdateDialog tells of a new version and sends the player to the store page; Back leaves it open.

#include "dialogs/GameDialog.h"

class MergeGameScene1;

class ExitGameDialog : public GameDialog {
public:
    static ExitGameDialog* create() { return createDialog<ExitGameDialog>(); }
    /// The opener shows it at once through the scene's showDialog.
    virtual bool initWithScene(MergeGameScene1* scene);
};

class UpdateDialog : public GameDialog {
public:
    /// Where the bridge shows it.
    static constexpr int Z = 1000;

    static UpdateDialog* create() { return createDialog<UpdateDialog>(); }
    virtual bool initWithScene();
};
