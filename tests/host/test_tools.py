"""The programs of docs/drive.md, in how they read their command lines."""

import os
from pathlib import Path

from desktop import DesktopTest

TOOLS = Path(os.environ["TOOLS"])


class Tools(DesktopTest):
    def test_each_answers_help_with_its_usage(self):
        for tool in "album", "bench", "drive", "fuzz", "listen":
            for option in "-h", "--help":
                with self.subTest(tool=tool, option=option):
                    status, lines = self.start(TOOLS / tool, option).outcome()
                    self.assertEqual(status, 2)
                    self.assertRegex(lines[0], f"^({tool}: )?usage: {tool} ")

    def test_bench_times_only_a_screen_that_it_knows(self):
        usage = ["usage: bench [MainMenu|Kitchen|BathRoom|BadRoom|StudyRoom|DrawingRoom]",
                 "Plays the whole game, one room or the title alone, and times its frames."]
        cases = (
            ("a misspelt room", ["Kitchn"], True),
            ("a room in lower case", ["kitchen"], True),
            ("two screens", ["Kitchen", "BadRoom"], False),
            ("help", ["--help"], False),
        )
        for case, words, unknown in cases:
            with self.subTest(case):
                error = [f'bench: there is no screen called "{words[0]}"'] if unknown else []
                self.assertEqual(self.start(TOOLS / "bench", *words).outcome(), (2, error + usage))
