package com.vornhelix.RuBiToNa;

import java.util.ArrayDeque;
import java.util.Deque;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The command line, as usage.txt describes it. */
final class Options {
    /** Its message tells the player what is wrong. */
    static final class Mistake extends Exception {
        private static final long serialVersionUID = 1;

        Mistake(String message) { super(message); }
    }

    private static final int SHORTEST_SIDE = 100;
    private static final int LONGEST_SIDE = 8192;
    private static final int HIGHEST_PORT = 65535;

    String dataFolder = defaultDataFolder();
    /** Both are 0 for a window that fits the display. */
    int width;
    int height;
    String ipEchoHost = "";
    String geolocationHost = "";
    boolean hiddenSwitch = true;
    boolean verbose;
    boolean help;

    private final Deque<String> unread;

    Options(String[] arguments) throws Mistake {
        unread = new ArrayDeque<>(List.of(arguments));
        while (!unread.isEmpty()) {
            read(unread.remove());
        }
    }

    private void read(String option) throws Mistake {
        switch (option) {
            case "--data-dir":
                dataFolder = valueOf(option);
                break;
            case "--size":
                readSize(valueOf(option));
                break;
            case "--ip-echo-host":
                ipEchoHost = hostOf(option);
                break;
            case "--geolocation-host":
                geolocationHost = hostOf(option);
                break;
            case "--hidden-switch":
                hiddenSwitch = isOn(option);
                break;
            case "--verbose":
                verbose = true;
                break;
            case "--help":
                help = true;
                break;
            default:
                throw new Mistake("unknown option '" + option + "'");
        }
    }

    private String valueOf(String option) throws Mistake {
        String value = unread.poll();
        if (value == null || value.isEmpty() || value.startsWith("--")) {
            throw new Mistake(option + " needs a value");
        }
        return value;
    }

    private void readSize(String value) throws Mistake {
        String[] sides = value.split("x", -1);
        if (sides.length != 2 || !isBetween(sides[0], SHORTEST_SIDE, LONGEST_SIDE)
            || !isBetween(sides[1], SHORTEST_SIDE, LONGEST_SIDE)) {
            throw wrongValue(
                "--size", "WxH, each from " + SHORTEST_SIDE + " to " + LONGEST_SIDE, value);
        }
        width = Integer.parseInt(sides[0]);
        height = Integer.parseInt(sides[1]);
    }

    private String hostOf(String option) throws Mistake {
        String value = valueOf(option);
        Matcher host =
            Pattern.compile("(?:[\\w.-]+|\\[[\\p{XDigit}:.]+])(?::(\\d+))?").matcher(value);
        if (!host.matches()
            || (host.group(1) != null && !isBetween(host.group(1), 1, HIGHEST_PORT))) {
            throw wrongValue(option, "HOST or HOST:PORT", value);
        }
        return value;
    }

    private boolean isOn(String option) throws Mistake {
        String value = valueOf(option);
        if (!value.equals("on") && !value.equals("off")) {
            throw wrongValue(option, "on or off", value);
        }
        return value.equals("on");
    }

    private static boolean isBetween(String text, int lowest, int highest) {
        try {
            int number = Integer.parseInt(text);
            return lowest <= number && number <= highest;
        } catch (NumberFormatException notANumber) {
            return false;
        }
    }

    private static Mistake wrongValue(String option, String wanted, String value) {
        return new Mistake(option + " takes " + wanted + ", not '" + value + "'");
    }

    private static String defaultDataFolder() {
        String base = System.getenv("XDG_DATA_HOME");
        // The XDG rules call a relative path invalid.
        if (base == null || !base.startsWith("/")) {
            String home = System.getenv("HOME");
            base = (home != null ? home : System.getProperty("user.home")) + "/.local/share";
        }
        return base + "/trick-exam";
    }
}
