package com.Quillorn.Manager;

/**
 * The web sign-in. There is no browser here: the account named by the environment variable
 * HOOFHAVEN_WEB_ACCOUNT signs in a moment after the sign-in screen is asked for, and without it the
 * sign-in fails. Either way the result is reported from a Java thread.
 */
public final class WebViewClientImpl {
    static final String ACCOUNT_VARIABLE = "HOOFHAVEN_WEB_ACCOUNT";
    static final String TYPE = "google";
    static final long SIGN_IN_MILLIS = 500;

    private WebViewClientImpl() {}

    /** A web sign-in ended: the provider and the account id, empty when it failed. */
    static native void onWebLogin(String type, String id);

    static void signIn() {
        String account = System.getenv(ACCOUNT_VARIABLE);
        String id = account == null ? "" : account.trim();
        SdkLog.line(id.isEmpty() ? "web sign-in: no account, it fails" : "web sign-in");
        com.hoofhaven.app.Host.later(SIGN_IN_MILLIS, () -> onWebLogin(TYPE, id));
    }
}
