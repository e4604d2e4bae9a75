package com.Quillorn.Manager;

import com.hoofhaven.app.Host;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;

/**
 * The account service, local to this machine: guest and e-mail accounts, a web sign-in driven by the
 * environment, and the privacy policy. Nothing leaves the machine.
 */
public final class QuillornManager {
    private static final String AUTH_URL = "local://sign-in/";
    static final String PRIVACY_POLICY = String.join("\n",
        "Hoofhaven privacy policy",
        "",
        "Hoofhaven keeps your game on this computer: your progress, your settings and your accounts are",
        "files in the game's folder of your user. There are no ads, no analytics and no tracking here, and",
        "no account service on the internet: accounts are made and checked on this computer.",
        "",
        "An e-mail account keeps only a salted hash of its password. To fill in the password for you, the",
        "game also stores it sealed with a key that only your user can read, kept apart from the game's",
        "folder. Without that key, no password is stored.",
        "",
        "When you play signed in, the game copies your progress to the save service it is set to use",
        "(on this computer unless it was set otherwise), under your account's id, and nothing else.",
        "",
        "Deleting the game's folder deletes your progress and your accounts.");

    private static QuillornManager instance;
    private volatile boolean signedIn;

    private QuillornManager() {}

    /** The service is ready: tells the game, which may call it from then on. */
    public static void start() {
        getInstance();
        Host.deliver(QuillornManager::prepared);
    }

    public static synchronized QuillornManager getInstance() {
        if (instance == null) instance = new QuillornManager();
        return instance;
    }

    static native void prepared();

    static native void onWebLogin(String type, String id);

    static native void setGoogleButton(String state);

    private static AccountStore store() {
        Path dir = Host.dataDir();
        return dir == null ? null : new AccountStore(dir);
    }

    private String signIn(String id) {
        signedIn = id != null;
        return id == null ? "" : id;
    }

    public String guestLogin(String name) {
        AccountStore accounts = store();
        boolean known = accounts != null && name != null && accounts.isGuest(name);
        SdkLog.line(known ? "guest signed in" : "guest sign-in failed: unknown guest");
        return signIn(known ? name : null);
    }

    public boolean logoutUser() {
        signedIn = false;
        return true;
    }

    public String getGoogleAuthUrl() {
        return AUTH_URL + "google";
    }

    public String getFacebookAuthUrl() {
        return AUTH_URL + "facebook";
    }

    public String getTwitterAuthUrl() {
        return AUTH_URL + "twitter";
    }

    /** No provider's page ever comes back here. */
    public String doUserOauthLogin(String url) {
        return "";
    }

    public boolean isProcessUrl(String url) {
        return url != null && url.startsWith(AUTH_URL);
    }

    public String emailLogin(String email, String password) {
        AccountStore accounts = store();
        String id = accounts == null ? null : accounts.emailLogin(email, password);
        SdkLog.line(id != null ? "e-mail signed in" : "e-mail sign-in failed");
        return signIn(id);
    }

    public String registerGuest() {
        AccountStore accounts = store();
        String id = accounts == null ? null : accounts.registerGuest();
        SdkLog.line(id != null ? "guest registered" : "guest registration failed");
        return signIn(id);
    }

    public String registerEmail(String email, String password) {
        AccountStore accounts = store();
        String id = accounts == null ? null : accounts.registerEmail(email, password);
        SdkLog.line(id != null ? "e-mail registered" : "e-mail registration failed");
        return signIn(id);
    }

    /** The sign-in screen: here the web sign-in of WebViewClientImpl. */
    public void showActivity() {
        WebViewClientImpl.signIn();
    }

    public void setSwtichAccount() {
        signedIn = false;
        SdkLog.line("signed out to switch accounts");
    }

    /**
     * Shows the privacy policy: on the terminal, and with a window, in the desktop's text viewer as well.
     */
    public void showPrivacePolicy() {
        System.out.println(PRIVACY_POLICY);
        System.out.flush();
        if (Host.headless() || (System.getenv("DISPLAY") == null && System.getenv("WAYLAND_DISPLAY") == null)) return;
        Path viewer = Paths.get("/usr/bin/xdg-open");
        if (!Files.isExecutable(viewer)) return;
        try {
            Path text = Files.createTempFile("hoofhaven-privacy", ".txt");
            Files.writeString(text, PRIVACY_POLICY + "\n", StandardCharsets.UTF_8);
            text.toFile().deleteOnExit();
            new ProcessBuilder(viewer.toString(), text.toString()).inheritIO().start();
        } catch (IOException e) {
            SdkLog.line("the privacy policy could not be opened in a viewer");
        }
    }
}
