"""The real Java host, as a user meets it."""

import os
import re
import signal
import subprocess
import time
from pathlib import Path

from desktop import BUILT, LAUNCHER, DesktopTest, wait_until


class CommandLine(DesktopTest):
    def test_help_names_every_option_and_needs_no_display(self):
        status, lines = self.start(LAUNCHER, "--help").outcome()
        self.assertEqual(status, 0)
        self.assertEqual(re.findall(r"^  (--\w+)", "\n".join(lines), re.MULTILINE),
                         ["--size", "--fullscreen", "--data", "--verbose", "--help"])

    def test_a_wrong_option_gives_one_line_that_names_it(self):
        for options in (["--loud"], ["--data"], ["--data", "--verbose"], ["--size", "800"],
                        ["--size", "0x600"], ["--size", "99999999999x1"]):
            with self.subTest(options):
                status, lines = self.start(LAUNCHER, *options).outcome()
                self.assertEqual((status, len(lines)), (2, 1), lines)
                self.assertIn(options[0], lines[0])

    def test_no_display_gives_one_line(self):
        for display in ({}, {"DISPLAY": ":4711"}):
            with self.subTest(display):
                self.assertEqual(self.start(LAUNCHER, environment=display).outcome(),
                                 (1, ["tansyvale: there is no display to play on"]))


class Window(DesktopTest):
    def setUp(self):
        super().setUp()
        self.start_display("1280x1024")
        self.start_window_manager()
        self.launcher = LAUNCHER

    def play(self, *options, **environment):
        # A test run in the background would pass on that SIGINT is ignored.
        game = self.start("env", "--default-signal", self.launcher, *options,
                          environment=environment)
        self.window = self.game_window()
        self.wait_for_picture()
        return game

    def size(self):
        geometry = self.geometry(self.window)
        return geometry["WIDTH"], geometry["HEIGHT"]

    def test_plays_without_a_word_until_the_window_is_closed(self):
        game = self.play()
        self.assertEqual(self.size(), (1024, 768))
        self.close(self.window)
        self.assertEqual(game.outcome(), (0, []))
        self.assertTrue((self.data / "progress.txt").exists())

    def test_plays_silently_without_a_sound_device_until_ctrl_c(self):
        game = self.play("--fullscreen", SDL_AUDIODRIVER="alsa", AUDIODEV="no-such-card",
                         XDG_DATA_HOME=str(self.home / "elsewhere"))
        self.assertEqual(self.size(), (1280, 1024))
        game.send_signal(signal.SIGINT)
        self.assertEqual(game.outcome(), (0, []))
        self.assertTrue((self.home / "elsewhere/tansyvale/progress.txt").exists())

    def test_plays_on_after_one_warning_and_one_message_when_it_cannot_keep_progress(self):
        (self.home / "file").touch()
        game = self.play("--data", self.home / "file/data", "--verbose")
        wait_until(self.message_boxes, "the message box")
        game.terminate()
        status, lines = game.outcome()
        file = self.home / "file/data/progress.txt"
        self.assertEqual(status, 0)
        [warning] = [line for line in lines if line.startswith("tansyvale: ")]
        self.assertIn(str(file), warning)
        self.assertEqual([line for line in lines if line.startswith("Message: ")],
                         [f"Message: Progress could not be saved in {file}"])

    def look_for_assets_in(self, folder):
        """From now on, plays with a launcher that looks there. Returns where the real ones are."""
        script = Path(LAUNCHER).read_text()
        option = re.compile(r'-Dtansyvale\.assets="([^"]*)"')
        self.launcher = self.scratch / "tansyvale"
        self.launcher.write_text(option.sub(lambda _: f'-Dtansyvale.assets="{folder}"', script))
        self.launcher.chmod(0o755)
        return Path(option.search(script)[1])

    def test_says_in_one_line_where_its_pictures_are_missing_and_opens_no_window(self):
        assets = self.scratch / "game files"
        self.look_for_assets_in(assets)
        line = f"tansyvale: no game pictures and sounds in {assets} (build them with ./play)"
        for folder in ("missing", "empty", "without the title screen's pictures"):
            with self.subTest(folder):
                if folder == "empty":
                    assets.mkdir()
                elif folder != "missing":
                    for name in ("Backgrund Sound.mp3", "Kitchen.png", "README"):
                        (assets / name).touch()
                # A window would keep it running.
                self.assertEqual(self.start(self.launcher).outcome(), (1, [line]))

    def test_plays_on_after_one_warning_when_one_picture_is_missing(self):
        assets = self.scratch / "game files"
        real = self.look_for_assets_in(assets)
        assets.mkdir()
        for file in real.iterdir():
            if file.name != "Text_Title_1_1-ipad.png":
                (assets / file.name).symlink_to(file)
        game = self.play()
        game.terminate()
        self.assertEqual(game.outcome(), (0, [
            f"tansyvale: cannot read the picture {assets}/Text_Title_1_1-ipad.png"]))

    def test_rests_while_minimised_and_takes_clicks_again_when_restored(self):
        game = self.play("--size", "800x600", "--verbose")
        self.assertEqual(self.size(), (800, 600))
        game.wait_for_line("BannerShow_Footer: the desktop shows no advertisements")

        def is_resting():
            def seconds_used():
                user, system = Path(f"/proc/{game.pid}/stat").read_text().split()[13:15]
                return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")

            before = seconds_used()
            time.sleep(1)
            return seconds_used() - before <= 0.03

        self.xdotool("windowminimize", "--sync", self.window)
        wait_until(is_resting, "a second of rest")
        self.xdotool("windowactivate", "--sync", self.window)
        self.assertFalse(is_resting())
        self.xdotool("mousemove", "--window", self.window, 200, 150, "click", 1)
        game.wait_for_line("X=200.000000 ,Y=450.000000")

        self.xdotool("windowminimize", "--sync", self.window)
        game.terminate()
        self.assertEqual(game.outcome()[0], 0)


class Pictures(DesktopTest):
    """The activity's own methods. Caller.java calls them, so that no room need be played first."""

    def setUp(self):
        super().setUp()
        self.picture = self.data / "screenshot.png"
        self.data.mkdir(parents=True)

    def start_activity(self, *options):
        self.activity = self.start(
            os.environ["JAVA"], "-cp", BUILT / "caller/classes", os.environ["PACKAGE"] + ".Caller",
            *options, environment={"LC_ALL": "C.UTF-8"}, stdin=subprocess.PIPE, text=True)

    def call(self, method):
        def returns():
            return self.activity.lines().count(f"{method} returned")

        before = returns()
        print(method, file=self.activity.stdin, flush=True)
        wait_until(lambda: returns() > before, f"{method} to return")

    def warnings(self):
        return [line for line in self.activity.lines() if not line.endswith(" returned")]

    def messages(self):
        """What the message boxes said, in order. Needs --verbose."""
        return [line.removeprefix("Message: ") for line in self.activity.lines()
                if line.startswith("Message: ")]

    def test_every_save_leaves_a_dated_copy_in_the_users_pictures_folder(self):
        self.start_activity()
        for contents in ("first", "second", "third"):
            self.picture.write_text(contents)
            self.call("TakeCamera")
        copies = list((self.home / "Pictures").iterdir())
        self.assertEqual(sorted(copy.read_text() for copy in copies), ["first", "second", "third"])
        for copy in copies:
            self.assertRegex(copy.name, r"^Tansyvale \d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d.*\.png$")

        (self.home / ".config").mkdir()
        (self.home / ".config/user-dirs.dirs").write_text('XDG_PICTURES_DIR="$HOME/Bilder"\n')
        self.call("TakeCamera")
        self.assertEqual([copy.read_text() for copy in self.home.glob("Bilder/*")], ["third"])
        self.assertEqual(self.warnings(), [])

    def test_a_copy_that_cannot_be_written_is_told_in_place_of_the_games_success(self):
        self.picture.touch()
        pictures = self.home / "Pictures"
        pictures.touch()
        self.start_activity("--verbose")

        def save():
            self.call("TakeCamera")
            self.call("showMessage Photo saved SuccessFull")  # The game's word, right after.

        save()
        self.assertEqual(self.messages(), [
            f"The photo could not be put in {pictures}. It is kept only in the game's own folder,"
            " where the next photo will replace it."])
        [warning] = [line for line in self.warnings() if "cannot write" in line]
        self.assertIn(f"cannot write {pictures}/Tansyvale", warning)

        pictures.unlink()
        save()
        self.assertEqual(self.messages()[1:], ["Photo saved SuccessFull"])

    def test_posting_hands_the_picture_over_as_one_argument(self):
        self.picture.touch()
        mailed, opened = self.install("xdg-email"), self.install("xdg-open")
        self.start_activity()
        for method in ("PostOnEmail", "PostOnFaceBook", "PostOnTwitter"):
            self.call(method)
        wait_until(lambda: mailed()[-2:] == ["--attach", str(self.picture)], "the mail program")
        wait_until(lambda: opened() == [str(self.picture)] * 2, "the viewer")
        self.assertEqual(self.warnings(), [])

    def test_says_why_it_cannot_post(self):
        # Without X11 the messages go to standard error, where they can be read.
        self.environment["PATH"] = str(self.programs)
        self.install("xdg-email", status=3)
        self.start_activity()
        self.call("PostOnEmail")
        self.activity.wait_for_line("Save the picture first")
        self.picture.touch()
        self.call("PostOnEmail")
        self.activity.wait_for_line("no e-mail program")
        self.call("PostOnTwitter")
        self.activity.wait_for_line("no program to show the picture")

    def test_a_message_box_blocks_nothing_and_never_lingers(self):
        self.start_display()
        self.start_activity()

        def widths():
            return [self.geometry(box).get("WIDTH") for box in self.message_boxes()]

        self.call("MoreGame")
        first = wait_until(widths, "a message box")
        self.call("PostOnEmail")
        wait_until(lambda: len(now := widths()) == 1 and now not in (first, [None]),
                   "a shorter message in its place")

        [box] = self.message_boxes()
        ok = self.geometry(box)["HEIGHT"] - 60
        self.xdotool("mousemove", "--window", box, 100, ok, "click", 1)
        wait_until(lambda: not self.message_boxes(), "OK to close it")
        self.assertEqual(self.warnings(), [])

        self.call("MoreGame")
        wait_until(self.message_boxes, "a third")
        self.activity.kill()
        wait_until(lambda: not self.message_boxes(), "it to go with the game")
