package com.hoofhaven.app;

/** Store pages, sharing and rating: there is no store on the desktop, so these are only logged. */
public final class CPController {
    /** The version of the desktop game. */
    static final String VERSION = "1.0";

    private CPController() {}

    public static void openGooglePlayApp(String app) {
        HostLog.line("store page of " + app + " asked");
    }

    public static void shareThisApp(String text) {
        HostLog.line("sharing asked");
    }

    public static void rateApp() {
        HostLog.line("rating asked");
    }

    public static void exitAlert() {
        HostLog.line("exit prompt asked");
    }

    public static void showPopWindow() {
        HostLog.line("promotion window asked");
    }

    public static String ApkVersion() {
        return VERSION;
    }
}
