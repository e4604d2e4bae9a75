package com.hoofhaven.app;

/**
 * The application around the game. There is no app store, feedback form or analytics service here: those
 * calls are logged and go nowhere.
 */
public final class AppActivity {
    private AppActivity() {}

    /** The host starts the Java side: where the game keeps its files and the keys, whether it has a window. */
    public static void onCreate(String dataDir, String keyDir, boolean headless) {
        Host.begin(dataDir, keyDir, headless);
        com.Quillorn.Manager.QuillornManager.start();
    }

    /** The host ends the game. Reports still under way are dropped. */
    public static void onDestroy() {
        Host.end();
    }

    /** An update of the application is available. */
    static native void onAppUpdateNotice();

    public static void sendUmengPlayerLevel(int level) {
        HostLog.line("analytics: player level " + level);
    }

    public static void sendUmengLogEvent(String event, String value) {
        HostLog.line("analytics: " + event + " " + value);
    }

    public static void sendLevelLog(int level, int stage) {
        HostLog.line("analytics: level " + level + " " + stage);
    }

    public static void restartApp() {
        HostLog.line("restart asked; the desktop game restarts by being opened again");
    }

    public static void sendFeedback() {
        HostLog.line("feedback asked; there is no feedback form on the desktop");
    }

    public static void showMessage(String message) {
        HostLog.line("message: " + message);
    }

    /** There is no store here, so never an update from it. */
    public static boolean isUpdateAppFromStore() {
        return false;
    }

    public static void gotoGooglePlayStore() {
        HostLog.line("store page asked; there is no store on the desktop");
    }
}
