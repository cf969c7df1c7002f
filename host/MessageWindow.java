package @TANSYVALE_PACKAGE@;

import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.EventQueue;
import java.awt.Font;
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
        panel.add(lettered(new JLabel(text, SwingConstants.CENTER)), BorderLayout.CENTER);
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

    private static JComponent lettered(JComponent part) {
        part.setFont(new Font("Quicksand", Font.BOLD, 24));
        part.setForeground(new Color(PLUM));
        return part;
    }
}
