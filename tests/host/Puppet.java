import com.vornhelix.RuBiToNa.Desktop;
import com.vornhelix.RuBiToNa.Launcher;
import com.vornhelix.RuBiToNa.utils.JniUtils;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.util.Scanner;

/** Loads the real game, and calls into it as the lines on the standard input say. */
public final class Puppet {
    public static void main(String[] options) {
        Desktop.loadLibrary();
        Scanner orders = new Scanner(System.in, StandardCharsets.UTF_8);
        while (orders.hasNext()) {
            obey(orders.next(), orders.nextLine().strip(), options);
        }
    }

    private static void obey(String order, String argument, String[] options) {
        switch (order) {
            case "launch":
                new Thread(() -> launch(options)).start();
                break;
            case "addScore":
                JniUtils.addScore(Integer.parseInt(argument));
                break;
            case "pauseGame":
                JniUtils.pauseGame();
                break;
            case "isMainScene":
                System.out.println("isMainScene " + JniUtils.isMainScene());
                break;
            case "callJava":
                JniUtils.callJava(argument);
                break;
            default:
                throw new IllegalArgumentException(order);
        }
    }

    private static void launch(String[] options) {
        try {
            Launcher.main(options);
        } catch (IOException failure) {
            throw new UncheckedIOException(failure);
        }
    }
}
