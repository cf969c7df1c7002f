package @TANSYVALE_PACKAGE@;

import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;

/** The command line. */
final class Options {
    static final String HELP = """
            Tansyvale House Repair: five rooms to mend, for children of three to seven.

            Options:
              --size WxH    the size of the window, in pixels (default: 1024x768)
              --fullscreen  fill the screen instead; Alt+F4 quits
              --data DIR    where progress and the last saved picture are kept
                            (default: $XDG_DATA_HOME/tansyvale or ~/.local/share/tansyvale)
              --verbose     show the debug log
              --help, -h    show this text
            """;

    private static final int SHORTEST_SIDE = 64;
    private static final int LONGEST_SIDE = 8192;

    int width = 1024;
    int height = 768;
    boolean fullscreen;
    Path dataDirectory = UserFolders.data().resolve("tansyvale");
    boolean verbose;
    boolean help;

    /** Throws IllegalArgumentException, with one line for the user, at the first mistake. */
    Options(String... arguments) {
        for (Iterator<String> rest = List.of(arguments).iterator(); rest.hasNext();) {
            String option = rest.next();
            switch (option) {
                case "--size" -> setSize(valueOf(option, rest));
                case "--fullscreen" -> fullscreen = true;
                case "--data" -> dataDirectory = Path.of(valueOf(option, rest)).toAbsolutePath();
                case "--verbose" -> verbose = true;
                case "--help", "-h" -> help = true;
                default -> throw new IllegalArgumentException("unknown option \"" + option + "\"");
            }
        }
    }

    private static String valueOf(String option, Iterator<String> rest) {
        String value = rest.hasNext() ? rest.next() : "";
        if (value.isEmpty() || value.startsWith("--")) {
            throw new IllegalArgumentException(option + " needs a value");
        }
        return value;
    }

    private void setSize(String size) {
        if (size.matches("[0-9]{1,4}x[0-9]{1,4}")) {
            String[] sides = size.split("x");
            width = Integer.parseInt(sides[0]);
            height = Integer.parseInt(sides[1]);
            if (isSide(width) && isSide(height)) return;
        }
        throw new IllegalArgumentException("--size needs WxH, each from " + SHORTEST_SIDE + " to "
                + LONGEST_SIDE + ", not \"" + size + "\"");
    }

    private static boolean isSide(int pixels) {
        return pixels >= SHORTEST_SIDE && pixels <= LONGEST_SIDE;
    }
}
