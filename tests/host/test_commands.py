"""The commands of the README, in what they do before the game is built."""

import json
import os
import pty
import re
import shutil
from pathlib import Path

from desktop import LAUNCHER, DesktopTest

SOURCE = Path(__file__).resolve().parents[2]

PACKAGES = """\
[play] 1 GB, a minute
a b
# a comment
c
[check]
b d
"""

# Steps of each kind after which ninja on a terminal would end its line. The game waits for the
# assets, so that a failing game cannot stop the build before the assets have had their say.
BUILD = """\
rule run
  command = $command
  description = step $out
build glob-check: run
  command = true
  pool = console
build assets: run
  command = echo Built 3 of 3 assets
build game: run || assets
  command = eval "$$STEP"
default glob-check assets game
"""


def left_on(terminal_output):
    """The lines that a terminal shows after this: one that knows the carriage return, the new line
    and clearing to the end of the line."""
    lines, column = [[]], 0
    for token in re.findall(r"\x1b\[K|.", terminal_output, re.DOTALL):
        if token == "\x1b[K":
            del lines[-1][column:]
        elif token == "\r":
            column = 0
        elif token == "\n":
            lines.append([])
            column = 0
        else:
            lines[-1][column:column + 1] = [token]
            column += 1
    return ["".join(line).rstrip() for line in lines if line]


class Commands(DesktopTest):
    def test_play_answers_help_as_the_game_does_before_installing_or_building(self):
        copy = self.scratch / "tansyvale"
        (copy / "host").mkdir(parents=True)
        shutil.copy(SOURCE / "play", copy)
        shutil.copy(SOURCE / "host/Options.java", copy / "host")
        status, text = self.start(LAUNCHER, "--help").outcome()
        self.assertEqual(status, 0)
        for option in "--help", "-h":
            with self.subTest(option):
                self.assertEqual(self.start(copy / "play", option).outcome(), (status, text))
                self.assertEqual(self.start(LAUNCHER, option).outcome(), (status, text))
        self.assertEqual(sorted(path.name for path in copy.iterdir()), ["host", "play"])

    def test_play_goes_where_it_means_to_with_cdpath_exported(self):
        # As some shells set it up: then a cd to a relative path prints where it went.
        copy = self.scratch / "tansyvale"
        for folder in "tools", "build/host", "build/bin":
            (copy / folder).mkdir(parents=True)
        shutil.copy(SOURCE / "play", copy)
        shutil.copy(SOURCE / "tools/install_packages", copy / "tools")
        (copy / "packages.txt").write_text(PACKAGES)
        (copy / "build/build.ninja").touch()
        (copy / "build/host/libtansyvale.so").touch()
        game = copy / "build/bin/tansyvale"
        game.write_text('#!/bin/sh\necho "the game $*"\n')
        game.chmod(0o755)
        self.fake("dpkg-query", 'for package in a b c; do echo "installed $package"; done')
        built = self.fake("ninja", '[ "$PWD" = "$BUILD" ]')
        playing = self.start(copy / "play", "--size", "800x600",
                             environment={"CDPATH": ".", "BUILD": str(copy / "build")})
        self.assertEqual(playing.outcome(), (0, ["the game --size 800x600"]))
        self.assertEqual(built.read_text(), "--quiet desktop\n")

    def test_installing_takes_a_line_a_group_and_leaves_sudo_and_apt_get_to_the_log(self):
        copy = self.scratch / "tansyvale"
        (copy / "tools").mkdir(parents=True)
        shutil.copy(SOURCE / "tools/install_packages", copy / "tools")
        (copy / "packages.txt").write_text(PACKAGES)
        log = copy / "build/install.log"
        refusal = "sudo: a password is required"
        self.fake("id", 'echo "${USER_ID:-0}"')
        self.fake("sudo", f'[ -z "$REFUSES" ] || {{ echo "{refusal}" >&2; exit 1; }}\nexec "$@"')
        self.fake("dpkg-query", 'for package in $INSTALLED; do echo "installed $package"; done')
        asked = self.fake("apt-get", 'echo "apt-get says $*"\n[ "$1" = update ] || exit $STATUS')
        first_time = 'Installing 3 packages of "play" (the first time: 1 GB, a minute)'
        cases = (
            # First, since it must not even make the folder of the log.
            ("nothing lacking", "play check", {"INSTALLED": "a b c d"}, 0, [], []),
            ("the first time", "play", {"STATUS": "100"}, 1, [
                first_time,
                f"install_packages: apt-get could not install them; what it said is in {log}",
            ], ["update", "install a b c"]),
            # b is of both groups, and counts for the first.
            ("a package of a group", "play check", {"INSTALLED": "a c"}, 0, [
                'Installing 1 missing package of "play" (2 of 3 are here)',
                'Installing 1 package of "check"',
            ], ["update", "install b", "install d"]),
            ("with sudo", "play check", {"INSTALLED": "a b c", "USER_ID": "1000"}, 0, [
                'Installing 1 package of "check"',
            ], ["update", "install d"]),
            # It names what all the groups lack, for someone who may install.
            ("sudo refuses", "play check", {"USER_ID": "1000", "REFUSES": "yes"}, 1, [
                first_time,
                "install_packages: sudo failed, so nothing was installed;"
                f" what it said is in {log}",
                "install_packages: as root, please run:"
                " apt-get install --no-install-recommends a b c d",
            ], []),
        )
        for case, groups, environment, status, lines, calls in cases:
            with self.subTest(case):
                asked.unlink(missing_ok=True)
                before = log.read_text() if log.exists() else ""
                installing = self.start(copy / "tools/install_packages", *groups.split(),
                                        environment={"STATUS": "0"} | environment)
                self.assertEqual(installing.outcome(), (status, lines))
                said = asked.read_text().splitlines() if asked.exists() else []
                self.assertEqual([" ".join(word for word in call.split() if word[0] != "-" and
                                           "::" not in word) for call in said], calls)
                if not lines:
                    self.assertFalse((copy / "build").exists())
                    continue
                # What the runs before wrote stays, and this one's begins with a line of its own.
                self.assertTrue(log.read_text().startswith(before))
                added = log.read_text()[len(before):]
                self.assertRegex(added, r"\A== \d{4}-\d\d-\d\d \d\d:\d\d:\d\d: "
                                 f"tools/install_packages {groups}\n")
                self.assertEqual(added.count("=="), 1)
                last = f"apt-get says {said[-1]}" if said else refusal
                self.assertEqual(added.splitlines()[-1], last)

    def test_a_build_on_a_terminal_leaves_only_what_its_steps_say(self):
        (self.scratch / "build.ninja").write_text(BUILD)
        cases = (
            ("it works", "true", 0, ["Built 3 of 3 assets"]),
            ("a step fails", "echo broken; false", 1,
             ["Built 3 of 3 assets", "FAILED: game", 'eval "$STEP"', "broken",
              "ninja: build stopped: subcommand failed."]),
        )
        for case, step, status, lines in cases:
            with self.subTest(case):
                terminal, screen = pty.openpty()
                building = self.start(SOURCE / "tools/progress_line", "ninja", stdout=screen,
                                      cwd=self.scratch, environment={"STEP": step})
                os.close(screen)
                shown = b""
                with open(terminal, "rb", buffering=0) as out:
                    # Until the last of the build lets go of the terminal.
                    while chunk := self.read_or_none(out):
                        shown += chunk
                self.assertEqual(building.outcome(), (status, []))
                self.assertEqual(left_on(shown.decode()), lines)

    def test_clang_tidy_checks_again_only_what_could_have_changed(self):
        copy = self.scratch / "tansyvale"
        build = copy / "build"
        (copy / "tools").mkdir(parents=True)
        shutil.copy(SOURCE / "tools/tidy", copy / "tools")
        (copy / ".clang-tidy").write_text("Checks: -*\n")
        # The build makes b's object in a folder of its own, and does not compile c.
        (build / "b").mkdir(parents=True)
        names = ["a.cpp", "b $(odd) name.cpp", "c.cpp"]
        sources = [copy / name for name in names]
        objects = [build / "a.o", build / "b/b.o"]
        (build / "compile_commands.json").write_text(json.dumps([
            {"directory": str(build), "file": str(sources[0]),
             "command": f"c++ -O2 -o a.o -c {sources[0]}"},
            {"directory": str(build / "b"), "file": str(sources[1]),
             "arguments": ["c++", "-c", str(sources[1]), "-o", "b.o"]},
        ]))
        for path in sources + objects:
            path.touch()
        listed = self.scratch / "sources"
        listed.write_bytes(b"".join(name.encode() + b"\0" for name in names))
        finding = f"{sources[1]}:1:1: error: a finding"
        # The source is the last word.
        checks = self.fake("clang-tidy-14", 'for source; do :; done\n[ "$source" != "$FINDING" ]'
                           ' || { echo "$source:1:1: error: a finding"; exit 1; }')
        cases = (
            ("the first time", [], False, names),
            ("nothing changed", [], False, ["c.cpp"]),
            ("a header or a flag of a", [objects[0]], False, ["a.cpp", "c.cpp"]),
            ("the configuration", [copy / ".clang-tidy"], False, names),
            # One at a time, and the others are still checked.
            ("a finding in b", objects, True, names),
            ("b mended", [], False, names[1:]),
        )
        for case, changed, finds, checked in cases:
            with self.subTest(case):
                checks.unlink(missing_ok=True)
                for path in changed:
                    path.touch()
                with listed.open() as stdin:
                    checking = self.start(copy / "tools/tidy", "build", "--quiet", "-j1", cwd=copy,
                                          stdin=stdin, environment={
                                              "FINDING": str(sources[1]) if finds else ""})
                    status, lines = checking.outcome()
                self.assertEqual((status, finding in lines), (int(finds), finds), lines)
                calls = checks.read_text().splitlines()
                self.assertEqual(sorted(call.rsplit("/", 1)[1] for call in calls), checked)
                for call in calls:
                    self.assertTrue(call.startswith(f"-p {build} --quiet "), call)

    @staticmethod
    def read_or_none(terminal):
        """The next of what is on the terminal; None once no program has it open."""
        try:
            return terminal.read(4096)
        except OSError:
            return None

    def fake(self, name, script):
        """Puts in a program's place a script that notes its arguments. Returns the notes' path."""
        notes = self.scratch / f"{name}.arguments"
        program = self.programs / name
        program.write_text(f'#!/bin/sh\necho "$*" >> "{notes}"\n{script}\n')
        program.chmod(0o755)
        return notes
