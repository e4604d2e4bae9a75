/*
 * Builds three account dialogs from layout files: a privacy notice, a warning with a sign-out
 * button, and an e-mail registration form. Each loads its layout with build, gives its texts their
 * keys, wires its buttons through onClick and ends with applyTexts. Agreement and registration
 * write their results to the shared key-value store and flush it. Registration then replaces the
 * running scene with the splash scene, while agreement just closes its dialog.
 */
#include "app/AccountDialogs.h"

#include "app/LogInScene.h"
#include "app/QuilSDK.h"
#include "app/SplashScene.h"
#include "engine/core/Log.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "pro/Localization.h"
#include "pro/ScaledLayer.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"

using namespace engine;

namespace {

KeyValueStore& store() { return *KeyValueStore::getInstance(); }

/// A button that acts at once: the click sound when asked for, no bounce.
void onClick(GameDialog* dialog, Node* node, std::function<void()> fn, bool sound) {
    // A null node, or one that is not a widget, gives null here, and the button is then left
    // without a handler and without a message.
    auto* button = dynamic_cast<ui::Widget*>(node);
    if (!button) return;
    button->addClickEventListener([dialog, fn = std::move(fn), sound](ui::Widget*) {
        // Ignores presses while the dialog is on its way out, so a second tap cannot run the
        // action again. The dialog is captured as a raw pointer, so the button must not outlive
        // it.
        if (dialog->isClosing()) return;
        if (sound) pro::SoundManager::playEffectSound(SOUND_BUTTON);
        fn();
    });
}

}  // namespace

// The privacy notice.

PrivacePolicyDialog* PrivacePolicyDialog::create() {
    auto* dialog = createDialog<PrivacePolicyDialog>();
    // A layout that fails to load makes the whole call return null, so callers have to check the
    // result.
    return dialog && dialog->setUp() ? dialog : nullptr;
}

bool PrivacePolicyDialog::setUp() {
    if (!build(nullptr, "merge/scene/NoticePolicyDlg.csb", {.backKey = false, .openSound = false, .animation = "play"}))
        return false;
    if (timeline_) timeline_->play("play", true);
    text("title").setKey("Privacy Policy");
    text("lbl_explain").setKey("PrivacyText");
    textIn(node("btn_ok"), "label").setKey("Accept");
    textIn(node("btn_link"), "label").setKey("Privacy Link");
    onClick(
        this, node("btn_ok"),
        [this] {
            // Stored and flushed before close, so the agreement is already on record for whatever
            // follows the closing.
            store().setBoolForKey("user_agree", true);
            store().flush();
            close();
        },
        true);
    // Reading the policy does not count as agreeing: nothing is stored and the dialog stays open.
    onClick(
        this, node("btn_link"), [] { QuilSDK::showPrivacePolicy(); }, true);
    applyTexts();
    return true;
}

// The anonymous-login warning.

ExitWarningDialog* ExitWarningDialog::create() {
    auto* dialog = createDialog<ExitWarningDialog>();
    return dialog && dialog->setUp() ? dialog : nullptr;
}

bool ExitWarningDialog::setUp() {
    if (!build(nullptr, "merge/scene/ExitDlg_0.csb", {.backKey = false, .openSound = false})) return false;
    text("title").setKey("Warning");
    text("lb_text").setKey("WarningText");
    textIn(node("btn_ok"), "label").setKey("Ok");
    // The warning stays: each press signs out again.
    auto* ok = node<ui::Widget>("btn_ok");
    // The handler captures `ok` itself, to hand it to doButtonClick. Were it null, onClick would
    // wire nothing, so the handler never runs with a null button.
    onClick(
        this, ok, [ok] { pro::Util::doButtonClick(ok, [] { QuilSDK::logout(); }); }, true);
    applyTexts();
    return true;
}

// E-mail registration.

bool SignUpDialog::initWithScene(LogInScene*) {
    if (!build(nullptr, "merge/scene/LogInDlg.csb", {.maskAlpha = MASK_ALPHA, .backKey = false, .openSound = false}))
        return false;
    emailBox_ = makeBox("btn_email", "Email:", false);
    passwordBox_ = makeBox("btn_password", "Password:", true);
    textIn(node("btn_ok"), "label").setKey("Sign Up");
    textIn(node("btn_cancel"), "label").setKey("Cancel");
    text("title").setKey("Sign Up");
    onClick(
        this, node("btn_ok"), [this] { signUp(); }, false);
    onClick(
        this, node("btn_cancel"), [this] { close(); }, false);
    applyTexts();
    return true;
}

ui::EditBox* SignUpDialog::makeBox(const char* anchor, const char* placeholder, bool password) {
    Node* at = node(anchor);
    ui::EditBox* box = ui::EditBox::create({390, 65}, LogInScene::EDIT_BACKGROUND);
    box->setAnchorPoint({0.5f, 0.5f});
    // The box goes into root_, but this position is measured in the anchor's own parent, so the
    // two match only if that parent shares root_'s space. Without an anchor node the box is still
    // made, at its default position.
    if (at) box->setPosition(at->getPosition());
    box->setFontColor(Color3B::BLACK);
    box->setPlaceHolder(pro::Localization::getInstance()->getString(placeholder));
    box->setPlaceholderFontColor(Color3B{150, 150, 150});
    box->setPlaceholderFontSize(30);
    box->setMaxLength(LogInScene::MAX_INPUT_LENGTH);
    // Half of the box's height of 65 is 32.5, which the cast cuts to 32.
    box->setFontSize(static_cast<int>(65 * 0.5f));
    box->setReturnType(ui::EditBox::KeyboardReturnType::DONE);
    // Makes this dialog receive the box's events; editBoxTextChanged is where typed text reaches
    // emailText_ and passwordText_.
    box->setDelegate(this);
    root_->addChild(box);
    box->setInputMode(ui::EditBox::InputMode::SINGLE_LINE);
    if (password) box->setInputFlag(ui::EditBox::InputFlag::PASSWORD);
    return box;
}

void SignUpDialog::signUp() {
    std::string id = QuilSDK::registerEmail(emailText_.c_str(), passwordText_.c_str());
    // An empty id means that no account was made: nothing is stored and the form stays open with
    // its texts, ready for another try.
    if (id.empty()) return;
    store().setBoolForKey("Duplicated", false);
    store().setStringForKey("username", id);
    store().setStringForKey("USERTYPE", "email");
    store().flush();
    // Comes after the writes, so the splash scene starts with the new account in the store. If no
    // scene can be made, the current one stays, with the account already saved.
    if (Scene* next = SplashScene::createScene()) Director::getInstance()->replaceScene(next);
}

void SignUpDialog::editBoxEditingDidBegin(ui::EditBox* box) { log("editBox {} DidBegin !", fmt::ptr(box)); }

void SignUpDialog::editBoxEditingDidEnd(ui::EditBox* box) { log("editBox {} DidEnd !", fmt::ptr(box)); }

void SignUpDialog::editBoxEditingDidEndWithAction(ui::EditBox* box, ui::EditBoxEndAction action) {
    log("editBox {} DidEnd with action {}!", fmt::ptr(box), static_cast<int>(action));
}

void SignUpDialog::editBoxTextChanged(ui::EditBox* box, const std::string& text) {
    // Logs which field changed, never what was typed.
    log("editBox {}: the {} changed", fmt::ptr(box), box == passwordBox_ ? "password" : "address");
    // Set on the box first and read back below, so the members hold the text as the box keeps it.
    // signUp reads those members, not the boxes.
    box->setText(text);
    if (box == emailBox_) emailText_ = box->getText();
    if (box == passwordBox_) passwordText_ = box->getText();
}

void SignUpDialog::editBoxReturn(ui::EditBox* box) { log("editBox {} was returned !", fmt::ptr(box)); }
