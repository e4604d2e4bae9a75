#pragma once
// The first scene, and the one signing out returns to: the ways into the game. Continue as the stored
// guest (or create a guest account when there is none), sign in on the web through the account service,
// or play offline as a guest; the e-mail login and sign-up work on the pre-filled address and password
// (the layout hides their buttons, since nothing shows the input boxes). Every successful way stores the
// account keys and goes on to the splash scene. On the first start the privacy notice covers the scene
// until it is accepted.
//
// Keys: "username" (the cloud-save account), "USERTYPE", "guestname", "emailname", "emailpass" (sealed by
// the host's keystore, never in the clear; nothing is stored without one), "Duplicated" (the account
// differs from the one whose progress is stored here; a player who had no account keeps the progress made
// so far), "play_mode" (cloud play), "cloud_hint", and "user_agree" (read only).
//
// A failed way (an empty id) leaves everything as it was and the button usable at once. The account
// service's reports reach the scene on the engine thread. No typed text is ever logged.

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"

namespace engine::ui {
class Button;
}

class LogInScene : public engine::Scene, public engine::ui::EditBoxDelegate {
public:
    static constexpr const char* LAYOUT = "dialog/LogInScene.csb";
    static constexpr const char* EDIT_BACKGROUND = "dialog/gray_edit.png";
    /// The sheets the layout draws from.
    static constexpr const char* SHEETS[] = {"merge/images/ui.plist", "merge/images/atlas.plist"};
    static constexpr int ROOT_Z = 3;
    static constexpr int PRIVACY_Z = 999;
    static constexpr int TOUCH_TRAIL_Z = 9999;
    static constexpr int MAX_INPUT_LENGTH = 40;

    /// The live login scene, or null.
    static LogInScene* _instance;

    static LogInScene* createScene();
    /// From any thread: enables or disables the web sign-in button of the live login scene at the next
    /// engine tick (nothing without one).
    static void setGoogleButtonEnabled(bool enabled);
    /// Leaves the game for a new login scene: the game's handlers go, the account service signs out and
    /// lets the player switch accounts at the next tick.
    static void signOut();
    /// Ends the director (quits the application).
    void menuCloseCallback(engine::Node* sender);

    ~LogInScene() override;
    void onEnterTransitionDidFinish() override;
    bool init() override;

    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
    void editBoxEditingDidEndWithAction(engine::ui::EditBox* box, engine::ui::EditBoxEndAction action) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* box) override;

    /// The password sealed by the host's keystore, and opened again; both empty when there is none.
    static std::string sealPassword(const std::string& password);
    static std::string openPassword(const std::string& sealed);

    // The ways in (what the buttons do), reachable for tests.
    void onGuestLogin();
    void onGoogleLogin();
    void onEmailLogin();
    void onGuestSignup();
    void onEmailSignup();
    void onHint();
    void onGuestMode();
    /// The web sign-in's report (engine thread): an empty id is a failure, which enables the button again.
    static void onWebLogin(const std::string& type, const std::string& id);

    engine::Node* getRoot() const { return root_; }
    engine::ui::Button* getButton(const char* name) const;
    engine::ui::EditBox* getEmailBox() const { return emailBox_; }
    engine::ui::EditBox* getPasswordBox() const { return passwordBox_; }
    const std::string& getGuestName() const { return guestName_; }

private:
    LogInScene() = default;
    engine::ui::EditBox* makeBox(const char* placeholder, float textSize, engine::Vec2 at, bool password);
    void wire(engine::ui::Button* button, void (LogInScene::*handler)());
    void setTexts();
    /// Keeps the account and goes on to the splash scene.
    static void enter(const std::string& id, const char* type);
    void keepEmail();

    engine::Node* layout_ = nullptr;
    engine::Node* root_ = nullptr;
    engine::ui::Button* guestLogin_ = nullptr;
    engine::ui::Button* googleLogin_ = nullptr;
    engine::ui::Button* emailLogin_ = nullptr;
    engine::ui::Button* guestSignup_ = nullptr;
    engine::ui::Button* emailSignup_ = nullptr;
    engine::ui::Button* guestMode_ = nullptr;
    engine::ui::Button* hint_ = nullptr;
    engine::ui::EditBox* emailBox_ = nullptr;
    engine::ui::EditBox* passwordBox_ = nullptr;
    std::string emailText_;
    std::string passwordText_;
    std::string guestName_;
    std::string emailAccount_;
};
