package com.hoofhaven.app;

/** Analytics events, logged here and sent nowhere. */
public final class GAHelper {
    private GAHelper() {}

    public static void logEvent(String event, String key, String value) {
        HostLog.line("event " + event + " " + key + "=" + value);
    }

    public static void logLevelStart(int level) {
        HostLog.line("level start " + level);
    }

    public static void logLevelUp(String json) {
        HostLog.line("level up " + json);
    }

    public static void logLevelEnd(String json) {
        HostLog.line("level end " + json);
    }

    public static void logLevelQuit(String json) {
        HostLog.line("level quit " + json);
    }

    public static void setCurrentScene(String scene) {
        HostLog.line("scene " + scene);
    }

    public static void setCurrentDialog(String dialog) {
        HostLog.line("dialog " + dialog);
    }

    public static void clickButton(String button) {
        HostLog.line("button " + button);
    }

    public static void logSpendCoin(String what, int amount, String where) {
        HostLog.line("spent " + amount + " " + what + " on " + where);
    }

    public static void logEarnCoin(String what, int amount, String where) {
        HostLog.line("earned " + amount + " " + what + " from " + where);
    }
}
