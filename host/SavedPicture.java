package @TANSYVALE_PACKAGE@;

import java.io.File;
import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.LocalDateTime;
import java.time.format.DateTimeFormatter;

/** The certificate that the game saved last, and what the desktop can do with it. */
final class SavedPicture {
    private static final DateTimeFormatter DATE =
            DateTimeFormatter.ofPattern("uuuu-MM-dd HH.mm.ss");

    private final Path file;

    SavedPicture(Path dataDirectory) {
        file = dataDirectory.resolve("screenshot.png");
    }

    /**
     * Copies it to the Pictures folder, where the next save does not overwrite it. False, after a
     * message that tells the user, if it cannot.
     */
    boolean keepDatedCopy() {
        // If the game could not write it, the game has said so.
        if (!Files.isRegularFile(file)) return true;

        Path folder = UserFolders.pictures();
        Path copy = unusedName(folder, "Tansyvale " + DATE.format(LocalDateTime.now()));
        try {
            Files.createDirectories(folder);
            // No half of a picture ever stands under the copy's name.
            Path draft = folder.resolve("." + copy.getFileName() + ".new");
            Files.move(Files.copy(file, draft), copy);
            Log.debug("TakeCamera: " + copy);
            return true;
        } catch (IOException failure) {
            Log.warn("cannot write " + copy);
            MessageBox.show("The photo could not be put in " + folder + ". It is kept only in"
                    + " the game's own folder, where the next photo will replace it.");
            return false;
        }
    }

    void attachToMail() {
        handOver("There is no e-mail program to send the picture with.",
                "xdg-email", "--subject", "Tansyvale House Repair", "--attach", file.toString());
    }

    void openInViewer() {
        handOver("There is no program to show the picture with.", "xdg-open", file.toString());
    }

    private static Path unusedName(Path folder, String stem) {
        Path name = folder.resolve(stem + ".png");
        for (int count = 2; Files.exists(name); ++count) {
            name = folder.resolve(stem + " (" + count + ").png");
        }
        return name;
    }

    /** Starts a program and does not wait for it. If it fails, the user gets the excuse. */
    private void handOver(String excuse, String... command) {
        if (!Files.isRegularFile(file)) {
            MessageBox.show("Save the picture first.");
            return;
        }
        try {
            new ProcessBuilder(command)
                    .redirectInput(new File("/dev/null"))
                    .redirectOutput(Redirect.DISCARD)
                    .redirectError(Redirect.DISCARD)
                    .start()
                    .onExit()
                    .thenAccept(program -> {
                        if (program.exitValue() != 0) MessageBox.show(excuse);
                    });
        } catch (IOException notInstalled) {
            MessageBox.show(excuse);
        }
    }
}
