package com.hoofhaven.app;

/**
 * Ads without an ad network: a rewarded video is always ready and earns its reward a moment after it is
 * asked for, reported from a Java thread. Interstitials, banners and native ads are only logged.
 */
public final class AdsController {
    /** How long the "video" plays before its reward is reported. */
    static final long VIDEO_MILLIS = 800;

    private AdsController() {}

    /** The player earned the reward of the video asked for with `type`. */
    static native void rewardedVideoOnRedward(int type);

    /** Answered by the game, at once. */
    static native int getTopLevel();

    public static boolean hasRewardVideoAds() {
        return true;
    }

    public static void showRewardVideoAds(int type) {
        HostLog.line("rewarded video " + type);
        Host.later(VIDEO_MILLIS, () -> rewardedVideoOnRedward(type));
    }

    public static void showRewardVideoAds(String placement, int type) {
        HostLog.line("rewarded video " + type + " at " + placement);
        Host.later(VIDEO_MILLIS, () -> rewardedVideoOnRedward(type));
    }

    public static void showInterstitial() {
        HostLog.line("interstitial");
    }

    public static void delayShowInterstitial(float seconds) {
        HostLog.line("interstitial in " + seconds + " s");
    }

    public static void delayShowInterstitial(float seconds, int type) {
        HostLog.line("interstitial " + type + " in " + seconds + " s");
    }

    public static void showBanner() {
        HostLog.line("banner shown");
    }

    public static void hideBanner() {
        HostLog.line("banner hidden");
    }

    /** No banner ever covers the screen here. */
    public static float getBannerInScreenRate() {
        return 0f;
    }

    public static void showNativeAds(String placement) {
        HostLog.line("native ad at " + placement);
    }

    public static void loadNewNativeAds() {
        HostLog.line("native ad loaded");
    }

    public static void hideNativeAds() {
        HostLog.line("native ad hidden");
    }

    public static boolean hasNativeAds() {
        return false;
    }

    public static void showBigBanner(String placement) {
        HostLog.line("big banner at " + placement);
    }

    public static void loadNewBigBanner() {
        HostLog.line("big banner loaded");
    }

    public static void hideBigBanner() {
        HostLog.line("big banner hidden");
    }

    public static boolean hasBigBanner() {
        return false;
    }

    public static boolean isAdsBigBanner() {
        return false;
    }
}
