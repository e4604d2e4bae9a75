#pragma once
// QuilSDK: the game's bridge to the account service on the Java side (guest and e-mail accounts, the web
// sign-in, sign-out, account switching, the privacy policy). It keeps no account state of its own; the
// login and splash scenes store what they need.
//
// Every operation calls one method of the service's manager and blocks the engine thread until Java
// answers. Until the service has said it is ready, and whenever Java is missing or throws, an operation
// gives its neutral result (the empty text, false) and calls nothing; an empty id means a failed login.
//
// The service reports web sign-ins and anonymous logins from Java threads. Those reports are handed to the
// engine thread and reach the listener installed at that moment there; without one they are dropped.

#include <string>

/// Told that the service found the player logged in anonymously. Engine thread.
class LoginNotifier {
public:
    virtual ~LoginNotifier() = default;
    virtual void onAnonymousLogin() = 0;
};

/// Told how a web sign-in ended. Engine thread.
class WebLoginNotifier {
public:
    virtual ~WebLoginNotifier() = default;
    /// `type` names the provider as the service reports it; `id` is the account id, empty on failure.
    virtual void onLoginSuccess(const char* type, const char* id) = 0;
    /// The service asks to enable or disable the web sign-in button (it disables it while a sign-in runs).
    virtual void onGoogleButton(bool enabled) { (void)enabled; }
};

class QuilSDK {
public:
    /// Installs the anonymous-login listener, taking ownership; the one it replaces is deleted.
    static void setLoginNotifier(LoginNotifier* notifier);
    /// Installs the web-login listener, taking ownership; the one it replaces is deleted.
    static void setWebLoginNotifier(WebLoginNotifier* notifier);

    /// Signs in a known guest account: its id, empty on failure.
    static std::string guestLogin(const char* name);
    /// Signs out; true when the service did.
    static bool logout();
    /// The sign-in addresses of the web providers.
    static std::string getGoogleAuthUrl();
    static std::string getFacebookAuthUrl();
    static std::string getTwitterAuthUrl();
    /// The service's answer for a completed sign-in address.
    static std::string doUserOauthLogin(const char* url);
    /// Whether the service handles this address.
    static bool isProcessUrl(const char* url);
    /// Signs in an e-mail account: its id, empty for an unknown address or a wrong password.
    static std::string emailLogin(const char* email, const char* password);
    /// A new guest account's id, empty on failure.
    static std::string registerGuest();
    /// A new e-mail account's id, empty on failure (a taken or malformed address, an empty password).
    static std::string registerEmail(const char* email, const char* password);
    /// The service's sign-in screen; its result comes back through the web-login listener.
    static void showActivity();
    /// After a sign-out: the service lets the player switch accounts.
    static void setSwtichAccount();
    /// The service shows its privacy policy.
    static void showPrivacePolicy();

    /// Whether the service has said it is ready.
    static bool isPrepared();
};
