/*
 * Builds the login scene from its layout and turns each way in into stored account keys and a
 * switch to the splash scene. The guest and e-mail handlers get their id from QuilSDK directly and
 * carry on at once. The web sign-in only opens an activity; its result comes back later through
 * WebLogin to the static onWebLogin, which needs no live scene. Static callbacks find the current
 * scene through _instance, so they check it for null. Account comparisons read the old keys, and
 * therefore run before the new ones are written.
 */
#include "app/LogInScene.h"

#include <cstdio>
#include <new>

#include "app/AccountDialogs.h"
#include "app/AppGlobals.h"
#include "app/QuilSDK.h"
#include "app/SplashScene.h"
#include "app/VellBridge.h"
#include "data/MergeGameData.h"
#include "dialogs/GameDialog.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/jni/Jni.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "pro/Localization.h"
#include "pro/ScaledLayer.h"
#include "pro/TouchTrail.h"
#include "pro/Util.h"

using namespace engine;

LogInScene* LogInScene::_instance = nullptr;

namespace {

constexpr const char* KEYSTORE = "com/hoofhaven/app/SecretStore";
constexpr const char* TEXT_OF_TEXT = "(Ljava/lang/String;)Ljava/lang/String;";
constexpr const char* ANIMATION_PLAY = "play";
constexpr const char* ANIMATION_HINT = "hint";
constexpr float BOX_WIDTH = 390;
constexpr float BOX_HEIGHT = 65;
constexpr float PLACEHOLDER_SIZE = 30;
const Color3B PLACEHOLDER_GREY{150, 150, 150};

KeyValueStore& store() { return *KeyValueStore::getInstance(); }

/// A node of the layout by name, loudly when it is missing.
Node* nodeIn(Node* parent, const char* name) {
    Node* n = LayoutLoader::findNode(parent, name);
    if (!n) fail("login: no node \"{}\"", name);
    return n;
}

/// "Duplicated": the new account differs from the one the progress here belongs to. Progress made with no
/// account yet belongs to nobody else, so it stays with the first account.
bool differsFrom(const std::string& id, const std::string& stored) {
    // With no "username" stored the answer is false whatever the id. With "username" and `stored`
    // both "a", the id "b" gives true and "a" gives false.
    if (store().getStringForKey("username", "").empty()) return false;
    return id != stored;
}

void toSplash() {
    if (Scene* next = SplashScene::createScene()) Director::getInstance()->replaceScene(next);
}

/// The account service's web sign-in reports, on the engine thread.
class WebLogin : public WebLoginNotifier {
public:
    // Null texts become empty ones, so a missing id takes the failure path of onWebLogin.
    void onLoginSuccess(const char* type, const char* id) override {
        LogInScene::onWebLogin(type ? type : "", id ? id : "");
    }
    void onGoogleButton(bool enabled) override { LogInScene::setGoogleButtonEnabled(enabled); }
};

/// The account service found the player logged in anonymously: the warning goes over the running scene.
class AnonymousLogin : public LoginNotifier {
public:
    void onAnonymousLogin() override {
        log("Anonymous Login. Try logout");
        VellBridge::showWarningDialog();
    }
};

}  // namespace

LogInScene* LogInScene::createScene() {
    auto* scene = new (std::nothrow) LogInScene();
    if (!scene) return nullptr;
    scene->autorelease();
    // The scene is already in the autorelease pool, so a failed init needs no delete here.
    return scene->init() ? scene : nullptr;
}

LogInScene::~LogInScene() {
    // When one login scene replaces another, the new one has set _instance before the old one is
    // destroyed. Without this test the old destructor would clear the new scene's pointer.
    if (_instance == this) _instance = nullptr;
}

void LogInScene::setGoogleButtonEnabled(bool enabled) {
    // Captures just the flag and looks _instance up when the function runs, since the scene may be
    // gone or replaced by then.
    Director::getInstance()->getScheduler()->performFunctionInMainThread([enabled] {
        if (_instance && _instance->googleLogin_) _instance->googleLogin_->setEnabled(enabled);
    });
}

void LogInScene::signOut() {
    // The handlers go first, before the logout and the change of scene. The account switch is
    // queued even if no login scene could be created.
    if (MergeGameData::_instance) MergeGameData::_instance->clearHandlers();
    QuilSDK::logout();
    if (LogInScene* login = createScene()) Director::getInstance()->replaceScene(login);
    Director::getInstance()->getScheduler()->performFunctionInMainThread([] { QuilSDK::setSwtichAccount(); });
}

void LogInScene::menuCloseCallback(Node*) { Director::getInstance()->end(); }

std::string LogInScene::sealPassword(const std::string& password) {
    if (password.empty()) return {};
    return jni::callStatic<std::string>(KEYSTORE, "seal", TEXT_OF_TEXT, password);
}

std::string LogInScene::openPassword(const std::string& sealed) {
    if (sealed.empty()) return {};
    return jni::callStatic<std::string>(KEYSTORE, "open", TEXT_OF_TEXT, sealed);
}

bool LogInScene::init() {
    guestName_.clear();
    emailAccount_.clear();
    _instance = this;
    if (!Scene::init()) return false;
    setName("LogInScene");
    auto* cache = SpriteFrameCache::getInstance();
    // The sheets are loaded before the layout that draws from them; those still loaded from an
    // earlier visit are skipped.
    for (const char* sheet : SHEETS) {
        if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
    }

    layout_ = pro::Util::loadCsb(LAYOUT, ANIMATION_PLAY, true);
    if (!layout_) return false;
    pro::ScaledLayer::adjustNodeScale(layout_, pro::SCALE_MODE_FILL);
    addChild(layout_);
    Rect box = layout_->getBoundingBox();
    // Centres the scaled layout in the 720 x 1280 design area: a box of 800 x 1280 is placed at
    // (-40, 0), so the surplus width is split between both sides.
    layout_->setPosition((Vec2(720, 1280) - Vec2(box.size.width, box.size.height)) * 0.5f);

    root_ = layout_->getChildByName("root");
    if (!root_) {
        fail("login: the layout has no \"root\"");
        return false;
    }
    // Gives null for a missing node and also for one that isn't a button, so every use of these
    // pointers has to allow for null. It reads root_ at each call and still works after root_ has
    // moved to the scene.
    auto button = [this](const char* name) { return dynamic_cast<ui::Button*>(nodeIn(root_, name)); };
    guestLogin_ = button("btn_guestLogin");
    googleLogin_ = button("btn_googleLogin");
    emailLogin_ = button("btn_emailLogin");
    guestSignup_ = button("btn_guestSignup");
    emailSignup_ = button("btn_emailSignup");
    wire(guestLogin_, &LogInScene::onGuestLogin);
    wire(googleLogin_, &LogInScene::onGoogleLogin);
    wire(emailLogin_, &LogInScene::onEmailLogin);
    wire(guestSignup_, &LogInScene::onGuestSignup);
    wire(emailSignup_, &LogInScene::onEmailSignup);

    Node* emailAt = nodeIn(root_, "Button_1_0");
    Node* passwordAt = nodeIn(root_, "Button_1");
    Vec2 emailPos = emailAt ? emailAt->getPosition() : Vec2{};
    // The two layout nodes serve as position marks for the boxes. The text size is cut to a whole
    // number: 65 / 2.8 gives 23 here, and 65 / 3 gives 21 for the password.
    emailBox_ = makeBox("Email:", static_cast<int>(BOX_HEIGHT / 2.8f), emailPos, false);
    std::string email = store().getStringForKey("emailname", "");
    if (!email.empty()) {
        // The login handlers send emailText_ and passwordText_, not the boxes' contents, so a
        // stored value has to go into both.
        emailText_ = email;
        emailBox_->setText(email);
    }
    // Takes its x from the e-mail mark, which keeps the boxes in one column, and just its y from
    // its own mark.
    passwordBox_ = makeBox("Password:", static_cast<int>(BOX_HEIGHT / 3),
                           {emailPos.x, passwordAt ? passwordAt->getPositionY() : 0}, true);
    std::string password = openPassword(store().getStringForKey("emailpass", ""));
    if (!password.empty()) {
        passwordText_ = password;
        passwordBox_->setText(password);
    }

    QuilSDK::setLoginNotifier(new AnonymousLogin());
    QuilSDK::setWebLoginNotifier(new WebLogin());

    guestName_ = store().getStringForKey("guestname", "");
    // Exactly one of the two guest buttons shows. They carry the same label, so the player sees a
    // single "Continue with Guest" whether or not an account exists yet.
    if (guestLogin_) guestLogin_->setVisible(!guestName_.empty());
    if (guestSignup_) guestSignup_->setVisible(guestName_.empty());

    // The ways in stand apart from the stretched background, evenly scaled.
    {
        // Holds a reference while root_ has no parent; otherwise removing it from the layout could
        // free it before addChild takes it.
        Ref<Node> keep(root_);
        root_->removeFromParent();
        addChild(root_, ROOT_Z);
    }
    pro::ScaledLayer::adjustNodeScale(root_, pro::SCALE_MODE_FIT);

    hint_ = button("btn_hint");
    wire(hint_, &LogInScene::onHint);
    if (store().getBoolForKey("cloud_hint", false)) {
        if (hint_) hint_->setEnabled(false);
        if (Node* tip = googleLogin_ ? googleLogin_->getChildByName("UI_tips_1") : nullptr) tip->setVisible(false);
    } else if (hint_) {
        hint_->setEnabled(true);
    }
    guestMode_ = button("btn_guestMode");
    wire(guestMode_, &LogInScene::onGuestMode);
    // Has to follow the last button lookup, because the labels are reached through the button
    // members.
    setTexts();

    if (!store().getBoolForKey("user_agree", false)) {
        if (PrivacePolicyDialog* notice = PrivacePolicyDialog::create()) notice->show(this, PRIVACY_Z);
    }
    return true;
}

// Needs root_ to be set, as the box becomes its child and moves with it when root_ leaves the
// layout. The scene is the delegate, so typed text arrives in editBoxTextChanged.
ui::EditBox* LogInScene::makeBox(const char* placeholder, float textSize, Vec2 at, bool password) {
    ui::EditBox* box = ui::EditBox::create({BOX_WIDTH, BOX_HEIGHT}, EDIT_BACKGROUND);
    box->setAnchorPoint({0.5f, 0.5f});
    box->setPosition(at);
    box->setFontColor(Color3B::BLACK);
    box->setPlaceHolder(pro::Localization::getInstance()->getString(placeholder));
    box->setPlaceholderFontColor(PLACEHOLDER_GREY);
    box->setPlaceholderFontSize(PLACEHOLDER_SIZE);
    box->setMaxLength(MAX_INPUT_LENGTH);
    box->setFontSize(textSize);
    box->setReturnType(ui::EditBox::KeyboardReturnType::DONE);
    box->setDelegate(this);
    root_->addChild(box);
    box->setInputMode(ui::EditBox::InputMode::SINGLE_LINE);
    if (password) box->setInputFlag(ui::EditBox::InputFlag::PASSWORD);
    box->setVisible(false);
    return box;
}

void LogInScene::wire(ui::Button* button, void (LogInScene::*handler)()) {
    // A button the layout lacks is simply not wired, and the other ways in keep working.
    if (!button) return;
    button->addClickEventListener([this, handler](ui::Widget*) { (this->*handler)(); });
}

void LogInScene::setTexts() {
    struct Label {
        ui::Button* button;
        const char* key;
    };
    const Label labels[] = {{guestLogin_, "Continue with Guest"},
                            {guestSignup_, "Continue with Guest"},
                            {emailLogin_, "Continue with Email"},
                            {googleLogin_, "Continue with Google"},
                            {emailSignup_, "Sign Up"},
                            {guestMode_, "Continue with Guest"}};
    auto* texts = pro::Localization::getInstance();
    // Skips a null parent, which covers buttons that weren't found; a missing text inside an
    // existing parent is reported by nodeIn.
    auto setText = [&](Node* parent, const char* name, const char* key) {
        auto* text = parent ? dynamic_cast<ui::Text*>(nodeIn(parent, name)) : nullptr;
        if (!text) return;
        text->setFontName(currentLabelFont());
        text->setString(texts->getString(key));
    };
    for (const Label& l : labels)
        setText(l.button, "label", l.key);
    setText(nodeIn(root_, "img_hint"), "label", "Login to synchronize your game into the cloud.");
    setText(guestMode_, "lbl_offline", "Offline");
}

void LogInScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    pro::processTouchScreen(this, TOUCH_TRAIL_Z);
}

// Unlike nodeIn, this reports nothing when the name is unknown and just returns null.
ui::Button* LogInScene::getButton(const char* name) const {
    return dynamic_cast<ui::Button*>(LayoutLoader::findNode(root_, name));
}

// The ways in.

void LogInScene::enter(const std::string& id, const char* type) {
    store().setStringForKey("username", id);
    store().setStringForKey("USERTYPE", type);
    // Flushed before the scene changes, so the account keys are handed to storage before the
    // splash scene is created.
    store().flush();
    toSplash();
}

void LogInScene::keepEmail() {
    store().setStringForKey("emailname", emailText_);
    // Without the host's keystore no password is kept.
    std::string sealed = sealPassword(passwordText_);
    // Deleting the key matters when an earlier login left a password: it would otherwise stay
    // beside the new address.
    if (sealed.empty())
        store().deleteValueForKey("emailpass");
    else
        store().setStringForKey("emailpass", sealed);
    store().flush();
}

void LogInScene::onGoogleLogin() {
    // Stays disabled while the web sign-in is under way. An empty id in onWebLogin or a report
    // through setGoogleButtonEnabled turns it on again.
    if (googleLogin_) googleLogin_->setEnabled(false);
    QuilSDK::logout();
    std::printf("Google auth Url: %s\n", QuilSDK::getGoogleAuthUrl().c_str());
    QuilSDK::showActivity();
}

void LogInScene::onGuestLogin() {
    QuilSDK::logout();
    std::string id = QuilSDK::guestLogin(guestName_.c_str());
    guestName_ = id;
    if (id.empty()) return;
    // Has to come before enter, which overwrites the "username" that differsFrom reads.
    store().setBoolForKey("Duplicated", differsFrom(id, store().getStringForKey("guestname", "")));
    enter(id, "guest");
}

void LogInScene::onEmailLogin() {
    QuilSDK::logout();
    std::string id = QuilSDK::emailLogin(emailText_.c_str(), passwordText_.c_str());
    emailAccount_ = id;
    if (id.empty()) return;
    // After enter, "username" would equal the new id and the comparison could never find a
    // difference.
    store().setBoolForKey("Duplicated", differsFrom(id, store().getStringForKey("username", "")));
    enter(id, "email");
    keepEmail();
}

void LogInScene::onGuestSignup() {
    QuilSDK::logout();
    std::string id = QuilSDK::registerGuest();
    guestName_ = id;
    if (id.empty()) return;
    store().setBoolForKey("Duplicated", false);
    // From now on init finds this name and offers btn_guestLogin instead of the sign-up button.
    store().setStringForKey("guestname", id);
    enter(id, "guest");
}

void LogInScene::onEmailSignup() {
    QuilSDK::logout();
    std::string id = QuilSDK::registerEmail(emailText_.c_str(), passwordText_.c_str());
    emailAccount_ = id;
    if (id.empty()) return;
    enter(id, "email");
    keepEmail();
}

void LogInScene::onHint() {
    // The hint plays once: the stored flag makes later calls return here, and init disables the
    // button on later visits.
    if (store().getBoolForKey("cloud_hint", false)) return;
    store().setBoolForKey("cloud_hint", true);
    store().flush();
    if (Node* tip = googleLogin_ ? googleLogin_->getChildByName("UI_tips_1") : nullptr) tip->setVisible(false);
    if (hint_) hint_->setEnabled(false);
    // Stops the looping "play" animation before the hint's own timeline starts.
    layout_->stopAllActions();
    // On the scene itself, so that it reaches "root", which no longer lies inside the layout.
    if (Timeline* timeline = LayoutLoader::createTimeline(LAYOUT)) {
        runAction(timeline);
        timeline->play(ANIMATION_HINT, false);
    }
}

void LogInScene::onGuestMode() {
    // Touches no account key, so a stored "username" survives playing offline.
    store().setBoolForKey("play_mode", false);
    store().flush();
    toSplash();
}

void LogInScene::onWebLogin(const std::string& type, const std::string& id) {
    std::printf("Type: %s, ID: %s\n", type.c_str(), id.c_str());
    if (id.empty()) {
        if (_instance && _instance->googleLogin_) _instance->googleLogin_->setEnabled(true);
        return;
    }
    // Also when the login scene has gone meanwhile: the keys are kept and the splash follows.
    bool duplicated = differsFrom(id, store().getStringForKey("username", ""));
    store().setBoolForKey("Duplicated", duplicated);
    // The in-memory counterpart of "Duplicated", with the opposite sense: true when the progress
    // here can go on under this account.
    g_isEqualAccount = !duplicated;
    store().setStringForKey("username", id);
    store().setStringForKey("USERTYPE", type);
    store().setBoolForKey("play_mode", true);
    store().flush();
    toSplash();
}

// The input boxes: never what was typed in a log.

void LogInScene::editBoxEditingDidBegin(ui::EditBox* box) { log("editBox {} DidBegin !", fmt::ptr(box)); }

void LogInScene::editBoxEditingDidEnd(ui::EditBox* box) { log("editBox {} DidEnd !", fmt::ptr(box)); }

void LogInScene::editBoxEditingDidEndWithAction(ui::EditBox* box, ui::EditBoxEndAction action) {
    log("editBox {} DidEnd with action {}!", fmt::ptr(box), static_cast<int>(action));
}

void LogInScene::editBoxTextChanged(ui::EditBox* box, const std::string& text) {
    log("editBox {}: the {} changed", fmt::ptr(box), box == passwordBox_ ? "password" : "address");
    // The text goes into the box first and is read back from it, so the members hold what the box
    // itself returns.
    box->setText(text);
    if (box == emailBox_) emailText_ = box->getText();
    if (box == passwordBox_) passwordText_ = box->getText();
}

void LogInScene::editBoxReturn(ui::EditBox* box) { log("editBox {} was returned !", fmt::ptr(box)); }
