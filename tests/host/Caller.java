package @TANSYVALE_PACKAGE@;

import java.io.BufferedReader;
import java.io.InputStreamReader;

/** Stands in for the game: calls the real activity's method that each line of input names. */
final class Caller {
    private Caller() {}

    public static void main(String[] options) throws Exception {
        AppActivity.configure(options);
        BufferedReader input = new BufferedReader(new InputStreamReader(System.in));
        for (String name; (name = input.readLine()) != null;) {
            AppActivity.class.getMethod(name).invoke(null);
            System.out.println(name + " returned");
        }
        System.exit(0);
    }
}
