package com.vornhelix.RuBiToNa.utils;

import com.vornhelix.RuBiToNa.Desktop;
import java.util.Locale;

/** What the game asks of the app's Java part, and what that part may tell the game. */
public final class JniUtils {
    private static final int OFFER_WALL_COINS = 50;

    private JniUtils() {}

    /** Credits coins. Like the two below, it may be called on any thread. */
    public static native void addScore(int coins);

    public static native void pauseGame();

    /** Whether the main menu is showing. */
    public static native boolean isMainScene();

    /** Carries out a command of the form {"group":"...", "func":"...", "attr":{...}}. */
    public static void callJava(String command) {
        switch (member(command, "group") + "/" + member(command, "func")) {
            case "toast/toast":
                Desktop.toast(member(command, "message"));
                break;
            case "ad/openAdWall":
                openOfferWall();
                break;
            case "ad/checkAdWallScore":
                Desktop.log("the offer wall owes nothing");
                break;
            case "closeBanner/":
                Desktop.log("banner closed");
                break;
            case "about/feedback":
                Desktop.log("feedback page");
                break;
            case "about/forward":
                Desktop.log("link " + member(command, "url"));
                break;
            default:
                Desktop.log("unknown command " + command);
        }
    }

    /** Whether the player's system speaks Chinese. */
    public static boolean callLanguage(String question) {
        return Locale.getDefault().getLanguage().equals("zh");
    }

    /** There are no offers to complete, so the wall pays at once, from a thread of its own. */
    private static void openOfferWall() {
        Thread wall = new Thread("offer wall") {
            @Override
            public void run() {
                addScore(OFFER_WALL_COINS);
                Desktop.toast("恭喜，获得" + OFFER_WALL_COINS + "金币！");
            }
        };
        wall.start();
        try {
            // It takes an instant, and a player who quits right now must not lose the coins.
            wall.join();
        } catch (InterruptedException interruption) {
            Thread.currentThread().interrupt();
        }
    }

    /** A text member's value, or "". The game's texts hold neither quotes nor escapes. */
    private static String member(String command, String name) {
        String opening = "\"" + name + "\":\"";
        int start = command.indexOf(opening) + opening.length();
        int end = command.indexOf('"', start);
        return start < opening.length() || end < 0 ? "" : command.substring(start, end);
    }
}
