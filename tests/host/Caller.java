package @TANSYVALE_PACKAGE@;

import java.io.BufferedReader;
import java.io.InputStreamReader;

/**
 * Stands in for the game: calls the real activity's method that each line of input names. A line
 * "showMessage TEXT" opens the engine's message box with that text, as the game does.
 */
final class Caller {
    private Caller() {}

    public static void main(String[] options) throws Exception {
        AppActivity.configure(options);
        BufferedReader input = new BufferedReader(new InputStreamReader(System.in));
        for (String line; (line = input.readLine()) != null;) {
            String[] call = line.split(" ", 2);
            if (call[0].equals("showMessage")) {
                AppActivity.showMessage(call[1], "");
            } else {
                AppActivity.class.getMethod(line).invoke(null);
            }
            System.out.println(line + " returned");
        }
        System.exit(0);
    }
}
