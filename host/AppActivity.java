package @TANSYVALE_PACKAGE@;

import java.nio.charset.Charset;

/**
 * The desktop's stand-in for the Android activity: it loads the game's library, runs it, and
 * answers its calls. It shows no advertisement and uses no network.
 */
public final class AppActivity {
    private static final int EXIT_CANNOT_PLAY = 1;
    private static final int EXIT_BAD_OPTION = 2;

    /** How the operating system spells a file name, which a JNI string cannot. */
    private static final Charset NATIVE = Charset.forName(System.getProperty("native.encoding"));

    private static Options options;
    /** Set when the game's next message would call a picture saved that the user cannot find. */
    private static boolean nextMessageUntrue;

    private AppActivity() {}

    public static void main(String[] arguments) {
        try {
            configure(arguments);
        } catch (IllegalArgumentException badOption) {
            Log.warn(badOption.getMessage() + " (try --help)");
            System.exit(EXIT_BAD_OPTION);
        }
        if (options.help) {
            System.out.print(Options.HELP);
            return;
        }

        System.loadLibrary("tansyvale");
        boolean played = new AppActivity().play(options.width, options.height, options.fullscreen,
                options.verbose, nativeBytes(System.getProperty("tansyvale.assets")),
                nativeBytes(options.dataDirectory.toString()));
        System.exit(played ? 0 : EXIT_CANNOT_PLAY);
    }

    static void configure(String... arguments) {
        options = new Options(arguments);
        Log.verbose = options.verbose;
    }

    /** Runs the game until the player quits. False, after a line that says why, if it cannot. */
    private native boolean play(int width, int height, boolean fullscreen, boolean verbose,
            byte[] assetDirectory, byte[] dataDirectory);

    private static byte[] nativeBytes(String path) {
        return path.getBytes(NATIVE);
    }

    private static SavedPicture savedPicture() {
        return new SavedPicture(options.dataDirectory);
    }

    // The engine's message box.

    static void showMessage(byte[] text, byte[] title) {
        showMessage(new String(text, NATIVE), new String(title, NATIVE));
    }

    static void showMessage(String text, String title) {
        if (nextMessageUntrue) {
            nextMessageUntrue = false;
            return;
        }
        MessageBox.show(text, title);
    }

    // What the game calls through InterfaceJNI.

    /** As soon as this returns, the game says that the photo is saved: a failed copy says not. */
    public static void TakeCamera() {
        nextMessageUntrue = !savedPicture().keepDatedCopy();
    }

    public static void PostOnEmail() {
        savedPicture().attachToMail();
    }

    public static void PostOnFaceBook() {
        savedPicture().openInViewer();
    }

    public static void PostOnTwitter() {
        savedPicture().openInViewer();
    }

    public static void MoreGame() {
        MessageBox.show("There are no more games here.");
    }

    public static void MoreGame1() {
        ignore("MoreGame1");
    }

    public static void MoreGame2() {
        ignore("MoreGame2");
    }

    public static void MoreGame3() {
        ignore("MoreGame3");
    }

    public static void MoreGame4() {
        ignore("MoreGame4");
    }

    public static void BannerHide() {
        ignore("BannerHide");
    }

    public static void BannerShow_Footer() {
        ignore("BannerShow_Footer");
    }

    public static void IntertialCall_Video() {
        ignore("IntertialCall_Video");
    }

    private static void ignore(String advertisement) {
        Log.debug(advertisement + ": the desktop shows no advertisements");
    }
}
