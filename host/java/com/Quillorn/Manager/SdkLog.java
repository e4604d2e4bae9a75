package com.Quillorn.Manager;

/** The account service's log. Never given a password, an address or an account id. */
final class SdkLog {
    private SdkLog() {}

    static void line(String text) {
        System.err.println("java: accounts: " + text);
    }
}
