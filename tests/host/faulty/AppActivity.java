package @TANSYVALE_PACKAGE@;

/** An activity that has only one of its methods, and that one throws. */
public final class AppActivity {
    public static void BannerHide() {
        throw new IllegalStateException("no banner");
    }
}
