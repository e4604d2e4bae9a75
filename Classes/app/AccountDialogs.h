#pragma once
// The dialogs of the account: they stand over the login scene, or over whatever scene runs.
// - PrivacePolicyDialog: the privacy notice of the login scene, shown at every start until it is accepted;
//   its link asks the account service to show the privacy policy. Back does not close it.
// - ExitWarningDialog: the account service found the player logged in anonymously; its button signs out
//   (again on every press) and the warning stays. Back does not close it.
// - SignUpDialog: e-mail registration with its two input boxes; nothing in the game opens it yet.

#include <string>

#include "dialogs/GameDialog.h"
#include "engine/ui/EditBox.h"

class LogInScene;

class PrivacePolicyDialog : public GameDialog {
public:
    /// The whole notice, ready to show; null when it can't be made.
    static PrivacePolicyDialog* create();

private:
    bool setUp();
};

class ExitWarningDialog : public GameDialog {
public:
    static constexpr int Z = 9999;
    /// The whole warning, ready to show; null when it can't be made.
    static ExitWarningDialog* create();

private:
    bool setUp();
};

class SignUpDialog : public GameDialog, public engine::ui::EditBoxDelegate {
public:
    static constexpr uint8_t MASK_ALPHA = 220;

    /// Made but not set up: initWithScene follows.
    static SignUpDialog* make() { return createDialog<SignUpDialog>(); }
    /// The set-up; the scene is not kept.
    bool initWithScene(LogInScene* scene);

    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
    void editBoxEditingDidEndWithAction(engine::ui::EditBox* box, engine::ui::EditBoxEndAction action) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* box) override;

    engine::ui::EditBox* getEmailBox() const { return emailBox_; }
    engine::ui::EditBox* getPasswordBox() const { return passwordBox_; }

private:
    engine::ui::EditBox* makeBox(const char* anchor, const char* placeholder, bool password);
    void signUp();

    engine::ui::EditBox* emailBox_ = nullptr;
    engine::ui::EditBox* passwordBox_ = nullptr;
    std::string emailText_;
    std::string passwordText_;
};
