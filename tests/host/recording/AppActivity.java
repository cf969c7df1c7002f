package @TANSYVALE_PACKAGE@;

/** An activity that only notes which of its methods were called. */
public final class AppActivity {
    static String calls = "";

    public static void BannerHide() { note(); }
    public static void BannerShow_Footer() { note(); }
    public static void IntertialCall_Video() { note(); }
    public static void MoreGame() { note(); }
    public static void MoreGame1() { note(); }
    public static void MoreGame2() { note(); }
    public static void MoreGame3() { note(); }
    public static void MoreGame4() { note(); }
    public static void PostOnEmail() { note(); }
    public static void PostOnFaceBook() { note(); }
    public static void PostOnTwitter() { note(); }
    public static void TakeCamera() { note(); }

    private static void note() {
        calls += new Throwable().getStackTrace()[1].getMethodName();
    }
}
