package com.vornhelix.RuBiToNa;

import java.io.File;

/** The game's library, in a desktop window. */
public final class Desktop {
    /** Holds the library, the jar and the assets. */
    private static final File HOME = new File(System.getProperty("trickexam.home", "."));

    Desktop() {}

    /** From here on the native methods can be called, on any thread. */
    public static void loadLibrary() {
        System.load(new File(HOME, System.mapLibraryName("trickexam")).getAbsolutePath());
    }

    /** Shows a message over the game for a few seconds. */
    public static native void toast(String message);

    /** Writes a line to the debug log. */
    public static native void log(String line);

    /** Runs the game on this thread until it ends. False means that it failed, and has said why. */
    boolean play(Options options) {
        return play(new File(HOME, "assets").getPath(), options.dataFolder, options.width,
            options.height, options.ipEchoHost, options.geolocationHost, options.hiddenSwitch,
            options.verbose);
    }

    private native boolean play(String assetFolder, String dataFolder, int width, int height,
        String ipEchoHost, String geolocationHost, boolean hiddenSwitch, boolean verbose);
}
