package com.hoofhaven.app;

/** The Java side's log: one line on standard error. Never given a password, a key or an e-mail address. */
public final class HostLog {
    private HostLog() {}

    public static void line(String text) {
        System.err.println("java: " + text);
    }
}
