package com.Quillorn.Manager.push;

/** Messages from the account service. The local service sends none, so the game never hears this. */
public final class PushReceiver {
    private PushReceiver() {}

    /** The player is signed in anonymously. */
    static native void onAnonymousLogin();
}
