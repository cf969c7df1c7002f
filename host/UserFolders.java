package @TANSYVALE_PACKAGE@;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** Where the user's things belong, by the XDG conventions. */
final class UserFolders {
    /** The value is "$HOME/path" or "/path", with a shell's backslashes. */
    private static final Pattern PICTURES_LINE =
            Pattern.compile("^XDG_PICTURES_DIR=\"(\\$HOME)?/(.*)\"$", Pattern.MULTILINE);

    private UserFolders() {}

    static Path data() {
        return absoluteOr(System.getenv("XDG_DATA_HOME"), home().resolve(".local/share"));
    }

    /** The Pictures folder, whatever the user's language calls it. It may not exist yet. */
    static Path pictures() {
        Matcher chosen = PICTURES_LINE.matcher(userDirs());
        if (!chosen.find()) return home().resolve("Pictures");
        Path start = chosen.group(1) == null ? Path.of("/") : home();
        return start.resolve(chosen.group(2).replaceAll("\\\\(.)", "$1"));
    }

    private static String userDirs() {
        Path settings = absoluteOr(System.getenv("XDG_CONFIG_HOME"), home().resolve(".config"));
        try {
            return Files.readString(settings.resolve("user-dirs.dirs"));
        } catch (IOException noneChosen) {
            return "";
        }
    }

    private static Path home() {
        return absoluteOr(System.getenv("HOME"), Path.of(System.getProperty("user.home")));
    }

    private static Path absoluteOr(String path, Path otherwise) {
        return path != null && path.startsWith("/") ? Path.of(path) : otherwise;
    }
}
