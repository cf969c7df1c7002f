package @TANSYVALE_PACKAGE@;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.nio.file.Path;

/**
 * Shows the user a line of text, while the game goes on behind it.
 *
 * <p>The window is a process of its own. In the game's, Swing would hold on to its memory for good,
 * and would share Xlib with SDL, where each expects to be alone.
 */
final class MessageBox {
    private static Process window;

    private MessageBox() {}

    static void show(String text) {
        show(text, "");
    }

    /** Returns at once. A new message takes the last one's place, so that they never pile up. */
    static synchronized void show(String text, String title) {
        Log.debug("Message: " + text);
        try {
            if (window != null) window.getOutputStream().close();
            Path java = Path.of(System.getProperty("java.home"), "bin", "java");
            window = new ProcessBuilder(java.toString(), "-XX:+UseSerialGC", "-XX:-UsePerfData",
                    "-XX:TieredStopAtLevel=1", "-cp", System.getProperty("java.class.path"),
                    MessageWindow.class.getName(), text, title)
                             .redirectOutput(Redirect.DISCARD)
                             .redirectError(Redirect.DISCARD)
                             .start();
            // Swing needs X11, while the game can do without.
            window.onExit().thenAccept(ended -> {
                if (ended.exitValue() == MessageWindow.EXIT_NO_WINDOW) Log.warn(text);
            });
        } catch (IOException cannotStart) {
            Log.warn(text);
        }
    }
}
