package com.hoofhaven.app;

import java.nio.file.Path;
import java.nio.file.Paths;

/**
 * What the Java side knows of the running game: where it keeps its files, and which run of the game a
 * report belongs to. The native library is loaded once, so that Java finds its native methods by name.
 */
public final class Host {
    private static volatile Path dataDir;
    private static volatile Path keyDir;
    private static volatile boolean headless;
    private static volatile int session;
    private static boolean loaded;

    private Host() {}

    static void begin(String data, String keys, boolean noWindow) {
        dataDir = data == null || data.isEmpty() ? null : Paths.get(data);
        keyDir = keys == null || keys.isEmpty() ? null : Paths.get(keys);
        headless = noWindow;
        ++session;
        loadLibrary();
    }

    /** The game ended: reports still on their way belong to no one. */
    static void end() {
        ++session;
    }

    /** The game's writable directory, or null before the game has started. */
    public static Path dataDir() {
        return dataDir;
    }

    /** Where the keys live: outside the writable directory, readable only by the user. */
    public static Path keyDir() {
        return keyDir;
    }

    public static boolean headless() {
        return headless;
    }

    private static synchronized void loadLibrary() {
        if (loaded) return;
        try {
            System.loadLibrary("hoofhaven");
            loaded = true;
        } catch (UnsatisfiedLinkError | SecurityException e) {
            HostLog.line("the game's library is not on java.library.path; native reports are dropped");
        }
    }

    /** Runs a report to the game on a Java thread of its own after `millis`, unless the game ended meanwhile. */
    public static void later(long millis, Runnable report) {
        int run = session;
        Thread thread = new Thread(() -> {
            try {
                Thread.sleep(millis);
            } catch (InterruptedException e) {
                return;
            }
            if (run == session) deliver(report);
        }, "hoofhaven-report");
        thread.setDaemon(true);
        thread.start();
    }

    /** Calls a native method of the game; a library that lacks it only costs a log line. */
    public static void deliver(Runnable report) {
        try {
            report.run();
        } catch (UnsatisfiedLinkError e) {
            HostLog.line("the game's library has no native method for this report");
        }
    }
}
