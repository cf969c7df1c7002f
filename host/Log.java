package @TANSYVALE_PACKAGE@;

/** The host's lines on standard error, in the same form as the engine's. */
final class Log {
    static boolean verbose;

    private Log() {}

    static void debug(String line) {
        if (verbose) System.err.println(line);
    }

    static void warn(String line) {
        System.err.println("tansyvale: " + line);
    }
}
