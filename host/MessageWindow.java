package @TANSYVALE_PACKAGE@;

import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.EventQueue;
import java.awt.Font;
import java.awt.FontMetrics;
import java.awt.GridLayout;
import java.util.function.Consumer;
import java.util.function.Predicate;
import javax.swing.BorderFactory;
import javax.swing.JButton;
import javax.swing.JComponent;
import javax.swing.JFrame;
import javax.swing.JLabel;
import javax.swing.JPanel;
import javax.swing.SwingConstants;
import javax.swing.plaf.basic.BasicButtonUI;

/** The program behind MessageBox: a text, and an OK button big enough for a small finger. */
final class MessageWindow {
    /** What `java` exits with when `main` throws, as it does without a display. */
    static final int EXIT_NO_WINDOW = 1;

    // The colours of the game's pictures.
    private static final int CREAM = 0xFFF7E6;
    private static final int PLUM = 0x35264A;
    private static final int LEAF = 0x8ACE5C;
    private static final Font FONT = new Font("Quicksand", Font.BOLD, 24);
    /** In pixels: some forty letters, so that a long file name does not stretch the window. */
    private static final int WIDEST_LINE = 560;

    private MessageWindow() {}

    /** Takes the text and the title. Goes when its input ends, as it does however the game ends. */
    public static void main(String[] arguments) throws Exception {
        System.setProperty("awt.useSystemAAFontSettings", "on");
        EventQueue.invokeAndWait(() -> open(arguments[0], arguments[1]));
        System.in.readAllBytes();
        System.exit(0);
    }

    private static void open(String text, String title) {
        JButton ok = new JButton("OK");
        ok.setUI(new BasicButtonUI());
        ok.setBackground(new Color(LEAF));
        ok.setBorder(BorderFactory.createEmptyBorder(18, 18, 18, 18));
        ok.addActionListener(press -> System.exit(0));

        JPanel panel = new JPanel(new BorderLayout(0, 24));
        panel.setBackground(new Color(CREAM));
        panel.setBorder(BorderFactory.createEmptyBorder(28, 36, 28, 36));
        panel.add(lettered(text), BorderLayout.CENTER);
        panel.add(lettered(ok), BorderLayout.SOUTH);

        JFrame window = new JFrame(title);
        window.setContentPane(panel);
        window.getRootPane().setDefaultButton(ok);
        window.setDefaultCloseOperation(JFrame.EXIT_ON_CLOSE);
        window.setResizable(false);
        window.setAlwaysOnTop(true);
        window.pack();
        window.setLocationRelativeTo(null);
        window.setVisible(true);
    }

    /**
     * The text in centred lines, which break between words. A word too long for a line is a file
     * name, and breaks after a slash.
     */
    private static JComponent lettered(String text) {
        JPanel lines = new JPanel(new GridLayout(0, 1));
        lines.setOpaque(false);
        FontMetrics letters = lines.getFontMetrics(FONT);
        Predicate<String> fits = words -> letters.stringWidth(words) <= WIDEST_LINE;
        Consumer<String> add =
                words -> lines.add(lettered(new JLabel(words, SwingConstants.CENTER)));
        String line = "";
        for (String word : text.split(" ")) {
            if (!line.isEmpty() && fits.test(line + " " + word)) {
                line += " " + word;
                continue;
            }
            if (!line.isEmpty()) add.accept(line);
            line = "";
            for (String piece : word.split("(?<=/)")) {
                if (!line.isEmpty() && !fits.test(line + piece)) {
                    add.accept(line);
                    line = "";
                }
                line += piece;
            }
        }
        add.accept(line);
        return lines;
    }

    private static JComponent lettered(JComponent part) {
        part.setFont(FONT);
        part.setForeground(new Color(PLUM));
        return part;
    }
}
