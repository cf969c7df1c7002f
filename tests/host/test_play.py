"""A room played with the mouse in the real window, from the title screen to a saved picture."""

import os
import socket
import subprocess

from PIL import Image

from desktop import BUILT, LAUNCHER, PATIENCE, DesktopTest, wait_until

WIDTH, HEIGHT = 1024, 768
BUTTON = {"down": "mousedown 1", "move": "", "up": "mouseup 1"}


class WholePlay(DesktopTest):
    def launch(self):
        """Starts the game, and holds it after its first frame."""
        self.frames, theirs = socket.socketpair()
        self.addCleanup(self.frames.close)
        self.frames.settimeout(PATIENCE)
        with theirs:
            self.game = self.start(LAUNCHER, pass_fds=[theirs.fileno()], environment={
                "LD_LIBRARY_PATH": str(BUILT),  # LD_PRELOAD cannot hold a path with a space.
                "LD_PRELOAD": "liblockstep.so",
                "LOCKSTEP_FD": str(theirs.fileno()),
            })
        self.await_frame()

    def await_frame(self):
        self.assertTrue(self.frames.recv(1), self.game.lines())

    def perform(self, commands):
        """Does what `drive` would, with the mouse. The window fills the screen."""
        hand = self.start("stdbuf", "-oL", "xdotool", "-", stdin=subprocess.PIPE,
                          stdout=subprocess.PIPE, text=True, bufsize=1)
        for verb, *numbers in map(str.split, commands):
            if verb != "step":
                x, y = round(float(numbers[0])), HEIGHT - round(float(numbers[1]))
                # The answer to the question shows that the X server has passed the rest on.
                print(f"mousemove {x} {y} {BUTTON[verb]} getmouselocation", file=hand.stdin)
                hand.stdout.readline()
            for _ in range(int(numbers[0]) if verb == "step" else 1):
                self.frames.send(b".")
                self.await_frame()

    def test_a_finished_room_and_its_picture_outlive_a_killed_game(self):
        script = subprocess.check_output(os.environ["REHEARSAL"], text=True).splitlines()
        self.start_display(f"{WIDTH}x{HEIGHT}")
        self.launch()
        self.perform(script)

        wait_until(self.message_boxes, "the message box")
        self.game.kill()
        wait_until(lambda: not self.message_boxes(), "the message box to go with the game")
        self.assertEqual(self.game.outcome(), (-9, []))
        [copy] = (self.home / "Pictures").iterdir()
        self.assertEqual(copy.read_bytes(), (self.data / "screenshot.png").read_bytes())
        with Image.open(copy) as picture:
            self.assertEqual(picture.size, (WIDTH, HEIGHT))

        self.launch()
        self.assertIn("Kitchen=1", (self.data / "progress.txt").read_text().split())
        self.assertEqual(self.game.lines(), [])
