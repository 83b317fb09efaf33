import java.lang.ref.WeakReference;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;

/** Checks the bridge from Java's side. Takes the library's path and the name of a check. */
public final class BridgeProbe {
    /** The last two lie beyond 16 bits, where JNI's idea of UTF-8 is not the real one. */
    private static final String TEXT = "aé歪题😀𠮷";

    private static String expected;
    private static WeakReference<String> lastArgument;

    private static native byte[] bytesOf(String text);

    private static native boolean callInTurn(String text, String... methods);

    private static native boolean askLanguage();

    static boolean isExpected(String text) {
        lastArgument = new WeakReference<>(text);
        return text.equals(expected);
    }

    static boolean isLastArgumentFreed(String text) {
        System.gc();
        return lastArgument.get() == null;
    }

    static boolean fail(String text) { throw new IllegalStateException("on purpose"); }

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        System.out.println("answer " + check(arguments[1]));
    }

    private static boolean check(String name) {
        expected = TEXT;
        switch (name) {
            case "text to Java":
                boolean arrives = callInTurn(TEXT, "isExpected") && !callInTurn("x", "isExpected");
                expected = "";
                return arrives && callInTurn("", "isExpected");
            case "text from Java":
                return Arrays.equals(bytesOf(TEXT), TEXT.getBytes(StandardCharsets.UTF_8))
                    && bytesOf("") == null;
            case "references":
                return callInTurn(TEXT, "isExpected", "isLastArgumentFreed");
            case "missing method":
                return !callInTurn(TEXT, "absent") && callInTurn(TEXT, "absent", "isExpected");
            case "throwing method":
                return !callInTurn(TEXT, "fail") && callInTurn(TEXT, "fail", "isExpected");
            case "language":
                return askLanguage();
            default:
                throw new IllegalArgumentException(name);
        }
    }
}
