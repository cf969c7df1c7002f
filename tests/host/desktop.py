"""A desktop of its own for each test: an X server, a home folder, and programs that only listen.

CMakeLists.txt passes the paths of what was built through the environment.
"""

import ctypes
import os
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import ImageGrab

LAUNCHER = os.environ["LAUNCHER"]
BUILT = Path(os.environ["BUILT"])
TITLE = "Tansyvale House Repair"
PATIENCE = 60  # seconds; only a test that fails waits so long


def wait_until(look, what):
    """Returns the first thing that `look` finds."""
    deadline = time.monotonic() + PATIENCE
    while not (found := look()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.02)
    return found


class Program(subprocess.Popen):
    """A running program, with both its outputs in one file."""

    def __init__(self, command, log, **how):
        self.log = log
        with log.open("w") as out:
            super().__init__(command, **{"stdout": out, "stderr": out, **how})

    def lines(self):
        lines = self.log.read_text().splitlines()
        return [line for line in lines if not line.startswith("Picked up JAVA_TOOL_OPTIONS")]

    def wait_for_line(self, text):
        wait_until(lambda: any(text in line for line in self.lines()), f'"{text}"')

    def outcome(self):
        """Waits for its end. Returns its exit status and all that it said."""
        return self.wait(PATIENCE), self.lines()


class DesktopTest(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="tansyvale-")))
        # A shell, or Java left in the C locale, would stumble over this name.
        self.home = self.scratch / "Zoë's $(home) 🏠"
        self.home.mkdir()
        self.data = self.home / ".local/share/tansyvale"
        self.programs = self.scratch / "bin"
        self.programs.mkdir()
        self.environment = {
            "HOME": str(self.home),
            "PATH": f"{self.programs}:/usr/bin:/bin",
            "JAVA_TOOL_OPTIONS": "-Xcheck:jni",
            "SDL_AUDIODRIVER": "dummy",
        }

    def start(self, *command, environment=None, **how):
        log = Path(tempfile.mkdtemp(dir=self.scratch)) / "log"
        env = self.environment | (environment or {})
        program = self.enterContext(Program(command, log, env=env, **how))
        self.addCleanup(program.wait)
        self.addCleanup(program.kill)
        return program

    def start_display(self, size="1280x1024"):
        server = self.start("Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp",
                            "-screen", "0", f"{size}x24", stdout=subprocess.PIPE, text=True)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        # Asked nicely, it takes its socket away with it.
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)

    def start_window_manager(self):
        ready = self.scratch / "managed"
        self.start("openbox", "--startup", f"touch {ready}")
        wait_until(ready.exists, "the window manager")

    def install(self, name, status=0):
        """Puts in a program's place one that notes its arguments. Returns a way to read them."""
        notes = self.scratch / f"{name}.arguments"
        notes.write_text("")
        program = self.programs / name
        program.write_text(f'#!/bin/sh\nprintf "%s\\n" "$@" >> {notes}\nexit {status}\n')
        program.chmod(0o755)
        return lambda: notes.read_text().splitlines()

    def xdotool(self, *arguments):
        command = ["xdotool", *map(str, arguments)]
        return subprocess.run(command, env=self.environment, capture_output=True, text=True).stdout

    def windows(self, *search):
        return self.xdotool("search", "--onlyvisible", *search).split()

    def game_window(self):
        return wait_until(lambda: self.windows("--name", f"^{TITLE}$"), "the window")[0]

    def message_boxes(self):
        return self.windows("--name", "^Content window$")  # So Java names the inside of one.

    def close(self, window):
        """Sends what the close button sends.

        xdotool has no command for it, and its first Alt+F4 is often lost on the window manager.
        """
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        display = ctypes.c_void_p(x11.XOpenDisplay(self.environment["DISPLAY"].encode()))
        protocols, delete = (x11.XInternAtom(display, name, False)
                             for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
        client_message = struct.pack("iLiPLLil", 33, 0, 0, 0, int(window), protocols, 32, delete)
        x11.XSendEvent(display, ctypes.c_ulong(int(window)), False, ctypes.c_long(0),
                       ctypes.create_string_buffer(client_message, 192))
        x11.XCloseDisplay(display)

    def geometry(self, window):
        """Its X, Y, WIDTH and HEIGHT."""
        lines = self.xdotool("getwindowgeometry", "--shell", window).split()
        return {name: int(value) for name, value in (line.split("=") for line in lines)}

    def screenshot(self):
        return ImageGrab.grab(xdisplay=self.environment["DISPLAY"])

    def wait_for_picture(self):
        """Until the screen has more colours than any desktop without the game."""
        wait_until(lambda: self.screenshot().getcolors(1000) is None, "a first frame")
