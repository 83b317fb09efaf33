package com.vornhelix.RuBiToNa;

import java.io.IOException;
import java.io.InputStream;

/** Reads the command line and starts the game. */
public final class Launcher {
    private static final int SUCCESS = 0;
    private static final int FAILURE = 1;
    private static final int BAD_USAGE = 2;

    private Launcher() {}

    public static void main(String[] arguments) throws IOException { System.exit(run(arguments)); }

    private static int run(String[] arguments) throws IOException {
        try {
            Options options = new Options(arguments);
            if (options.help) {
                printUsage();
                return SUCCESS;
            }
            Desktop.loadLibrary();
            return new Desktop().play(options) ? SUCCESS : FAILURE;
        } catch (Options.Mistake mistake) {
            System.err.println("error: " + mistake.getMessage() + " (see --help)");
            return BAD_USAGE;
        } catch (UnsatisfiedLinkError failure) {
            System.err.println("error: " + failure.getMessage());
            return FAILURE;
        }
    }

    private static void printUsage() throws IOException {
        try (InputStream usage = Launcher.class.getResourceAsStream("/usage.txt")) {
            usage.transferTo(System.out);
        }
        System.out.flush();
    }
}
