/** The floor for start-up and memory: opens a window, shows one frame and waits to be ended. */
public final class BareWindow {
    private BareWindow() {}

    /** Takes the path of its library, and the window's width and height. */
    public static void main(String[] arguments) {
        System.load(arguments[0]);
        show(Integer.parseInt(arguments[1]), Integer.parseInt(arguments[2]));
    }

    private static native void show(int width, int height);
}
