"""The commands of the README, in what they do before the game is built."""

import json
import os
import pty
import re
import shutil
import subprocess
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
    def test_play_takes_the_options_as_the_game_does_before_installing_or_building(self):
        copy = self.playable_copy()
        # What the game does with them: 2 for a mistake, 0 for its help, and 1 when it would play.
        cases = (
            (["-x"], 2), (["--fullscren"], 2), ([""], 2), (["--"], 2), (["a b"], 2),
            (["--size=800x600"], 2), (["--data=here"], 2), (["--size"], 2), (["--data"], 2),
            (["--size", ""], 2), (["--size", "--verbose"], 2), (["--data", "--fullscreen"], 2),
            (["--size", "800x"], 2), (["--size", "800"], 2), (["--size", "x600"], 2),
            (["--size", "63x600"], 2), (["--size", "800x8193"], 2), (["--size", "00064x64"], 2),
            (["--size", "800x600x1"], 2), (["--size", "-h"], 2), (["--size", " 800x600"], 2),
            (["--fullscreen", "--fullscreen", "spare"], 2), (["--help", "-x"], 2),
            (["-h"], 0), (["--help"], 0), (["--verbose", "-h", "--size", "800x600"], 0),
            ([], 1), (["--size", "64x8192", "--fullscreen", "--fullscreen"], 1),
            (["--size", "0800x0600"], 1), (["--data", "relative/place", "--verbose"], 1),
            (["--data", "-h"], 1),
        )
        # The game starts slowly, so all of them at once.
        games = [self.start(LAUNCHER, *options, cwd=self.scratch) for options, _ in cases]
        for (options, status), game in zip(cases, games):
            with self.subTest(options):
                said = game.outcome()
                self.assertEqual(said[0], status, said[1])
                if status == 1:
                    self.assertEqual(said[1][-1:], ["tansyvale: there is no display to play on"])
                    said = (0, ["the game", *options])
                self.assertEqual(self.play(copy, *options), said)

    def test_play_takes_the_options_that_the_games_table_has(self):
        copy = self.playable_copy()
        source = copy / "host/Options.java"
        table = source.read_text()
        verbose = '                case "--verbose" -> verbose = true;\n'
        self.assertIn(verbose, table)
        source.write_text(table.replace(verbose, (
            '                case "--loud", "-l" -> loud = true;\n'
            '                case "--level" -> level = Integer.parseInt(valueOf(option, rest));\n')))
        wrong = "tansyvale: {} (try --help)"
        cases = (
            (["-l", "--level", "3", "--loud"], (0, ["the game", "-l", "--level", "3", "--loud"])),
            (["--level", "--loud"], (2, [wrong.format("--level needs a value")])),
            (["--verbose"], (2, [wrong.format('unknown option "--verbose"')])),
        )
        for options, outcome in cases:
            with self.subTest(options):
                self.assertEqual(self.play(copy, *options), outcome)

    def playable_copy(self):
        """A copy of the project in which ./play finds all installed and built, and the game only
        says what it was given."""
        copy = self.scratch / "tansyvale"
        for folder in "host", "tools", "build/host", "build/bin":
            (copy / folder).mkdir(parents=True)
        shutil.copy(SOURCE / "play", copy)
        shutil.copy(SOURCE / "host/Options.java", copy / "host")
        shutil.copy(SOURCE / "tools/install_packages", copy / "tools")
        (copy / "packages.txt").write_text(PACKAGES)
        (copy / "build/build.ninja").touch()
        (copy / "build/host/libtansyvale.so").touch()
        game = copy / "build/bin/tansyvale"
        game.write_text('#!/bin/sh\nprintf "%s\\n" "the game" "$@"\n')
        game.chmod(0o755)
        self.fake("dpkg-query", 'for package in a b c; do echo "installed $package"; done')
        return copy

    def play(self, copy, *options, environment=None):
        """What ./play in the copy did. It must have asked what is installed and built if, and only
        if, it went on to the game."""
        asked, built = (self.scratch / f"{name}.arguments" for name in ("dpkg-query", "ninja"))
        asked.unlink(missing_ok=True)
        built.unlink(missing_ok=True)
        if not (self.programs / "ninja").exists():
            self.fake("ninja", "true")
        outcome = self.start(copy / "play", *options, environment=environment,
                             cwd=self.scratch).outcome()
        went_on = outcome[1][:1] == ["the game"]
        self.assertEqual((asked.exists(), built.exists()), (went_on, went_on), outcome)
        return outcome

    def test_play_goes_where_it_means_to_with_cdpath_exported(self):
        # As some shells set it up: then a cd to a relative path prints where it went.
        copy = self.playable_copy()
        built = self.fake("ninja", '[ "$PWD" = "$BUILD" ]')
        playing = self.play(copy, "--size", "800x600",
                            environment={"CDPATH": ".", "BUILD": str(copy / "build")})
        self.assertEqual(playing, (0, ["the game", "--size", "800x600"]))
        self.assertEqual(built.read_text(), "--quiet desktop\n")

    def test_check_answers_help_and_a_wrong_option_before_installing(self):
        # Alone, so that it would fail if it went on to install.
        shutil.copy(SOURCE / "check", self.scratch)
        usage = "usage: ./check [--all]"
        for options in ["-h"], ["--help"]:
            with self.subTest(options):
                status, lines = self.start(self.scratch / "check", *options).outcome()
                self.assertEqual((status, lines[0]), (0, usage))
                # Each form, with what it does.
                forms = re.findall(r"^  (\./check(?: --\w+)?) +\w", "\n".join(lines), re.MULTILINE)
                self.assertEqual(forms, ["./check", "./check --all", "./check --help"])
        # An empty argument is a wrong one too, not the quick form.
        for options in (["-x"], ["--all", "--all"], ["--all", "-h"], [""], ["", ""],
                        ["--all", ""]):
            with self.subTest(options):
                self.assertEqual(self.start(self.scratch / "check", *options).outcome(),
                                 (2, [f"{usage} (try --help)"]))

    def test_installing_takes_a_line_a_group_and_leaves_sudo_and_apt_get_to_the_log(self):
        copy = self.scratch / "tansyvale"
        (copy / "tools").mkdir(parents=True)
        shutil.copy(SOURCE / "tools/install_packages", copy / "tools")
        (copy / "packages.txt").write_text(PACKAGES)
        log = copy / "build/install.log"
        self.fake("id", 'echo "${USER_ID:-0}"')
        # As sudo does: it says why it refuses after what else it had to say, and asks for the
        # password on the terminal that it opens, if it can open one.
        self.fake("sudo", """case $SUDO in
            refuses)
                echo "sudo: unable to resolve host here: Name or service not known" >&2
                echo "nosudo is not in the sudoers file." >&2
                exit 1 ;;
            asks)
                if ! { true </dev/tty; } 2>/dev/null; then
                    echo "sudo: a terminal is required to read the password" >&2
                    echo "sudo: a password is required" >&2
                    exit 1
                fi ;;
            esac
            exec "$@"
            """)
        self.fake("dpkg-query", 'for package in $INSTALLED; do echo "installed $package"; done')
        asked = self.fake("apt-get", 'echo "apt-get says $*"\n[ "$1" = update ] || exit $STATUS')
        first_time = 'Installing 3 packages of "play" (the first time: 1 GB, a minute)'
        sudo_failed = ("install_packages: sudo failed, so nothing was installed;"
                       f" what it said is in {log}")
        # It names what all the groups lack, for someone who may install.
        ask_root = ("install_packages: as root, please run:"
                    " apt-get install --no-install-recommends a b c d")
        on_a_terminal, without = True, False
        # The programs that the PATH finds, all but sudo.
        no_sudo = self.scratch / "no sudo"
        no_sudo.mkdir()
        for folder in self.environment["PATH"].split(":"):
            for program in Path(folder).iterdir():
                if program.name != "sudo" and not os.path.lexists(no_sudo / program.name):
                    (no_sudo / program.name).symlink_to(program)
        cases = (
            # First, since they must not even make the folder of the log.
            ("nothing lacking", "play check", {"INSTALLED": "a b c d"}, without, 0, [], []),
            ("no sudo", "play check", {"USER_ID": "1000", "PATH": str(no_sudo)}, on_a_terminal,
             1, ["install_packages: there is no sudo here, so nothing was installed", ask_root],
             []),
            ("the first time", "play", {"STATUS": "100"}, without, 1, [
                first_time,
                f"install_packages: apt-get could not install them; what it said is in {log}",
            ], ["update", "install a b c"]),
            # b is of both groups, and counts for the first.
            ("a package of a group", "play check", {"INSTALLED": "a c"}, without, 0, [
                'Installing 1 missing package of "play" (2 of 3 are here)',
                'Installing 1 package of "check"',
            ], ["update", "install b", "install d"]),
            ("with sudo", "play check", {"INSTALLED": "a b c", "USER_ID": "1000"}, without, 0, [
                'Installing 1 package of "check"',
            ], ["update", "install d"]),
            ("sudo asks for the password", "play check",
             {"INSTALLED": "a b c", "USER_ID": "1000", "SUDO": "asks"}, on_a_terminal, 0, [
                 'Installing 1 package of "check"',
             ], ["update", "install d"]),
            ("sudo refuses", "play check", {"USER_ID": "1000", "SUDO": "refuses"}, on_a_terminal,
             1, [
                 first_time,
                 sudo_failed,
                 "install_packages: sudo's last line: nosudo is not in the sudoers file.",
                 ask_root,
             ], []),
            ("sudo would ask, with no terminal to open", "play check",
             {"USER_ID": "1000", "SUDO": "asks"}, without, 1, [
                 first_time,
                 sudo_failed,
                 "install_packages: sudo's last line: sudo: a password is required",
                 "install_packages: sudo could not open a terminal to ask for the password",
                 ask_root,
             ], []),
        )
        for case, groups, environment, terminal, status, lines, calls in cases:
            with self.subTest(case):
                asked.unlink(missing_ok=True)
                before = log.read_text() if log.exists() else ""
                installing = self.start(copy / "tools/install_packages", *groups.split(),
                                        environment={"STATUS": "0", "SUDO": ""} | environment,
                                        **self.controlling_terminal(terminal))
                self.assertEqual(installing.outcome(), (status, lines))
                said = asked.read_text().splitlines() if asked.exists() else []
                self.assertEqual([" ".join(word for word in call.split() if word[0] != "-" and
                                           "::" not in word) for call in said], calls)
                if not lines or case == "no sudo":
                    self.assertFalse((copy / "build").exists())
                    continue
                # What the runs before wrote stays, and this one's begins with a line of its own.
                self.assertTrue(log.read_text().startswith(before))
                added = log.read_text()[len(before):]
                self.assertRegex(added, r"\A== \d{4}-\d\d-\d\d \d\d:\d\d:\d\d: "
                                 f"tools/install_packages {groups}\n")
                self.assertEqual(added.count("=="), 1)
                if said:
                    self.assertEqual(added.splitlines()[-1], f"apt-get says {said[-1]}")
                else:
                    self.assertEqual(f"install_packages: sudo's last line: {added.splitlines()[-1]}",
                                     lines[2])

    def controlling_terminal(self, wanted):
        """How to start a program in a session of its own, with a terminal of its own for sudo to
        open or with none."""
        if not wanted:
            return {"start_new_session": True}
        terminal, screen = pty.openpty()
        self.addCleanup(os.close, terminal)
        self.addCleanup(os.close, screen)
        name = os.ttyname(screen)
        # A session's leader that opens a terminal takes it for the session's own.
        return {"start_new_session": True, "preexec_fn": lambda: os.close(os.open(name, os.O_RDWR))}

    def test_no_group_names_a_package_that_comes_with_the_groups_above_it(self):
        # Or after those groups the install would tell how many of its packages are here, in place
        # of what it takes. Told by what is installed here, so only below groups that are.
        groups = {}
        for line in (SOURCE / "packages.txt").read_text().splitlines():
            if line.startswith("["):
                named = groups[line[1:line.index("]")]] = []
            elif groups and not line.startswith("#"):
                named += line.split()
        status = subprocess.run(
            ["dpkg-query", "-W", "-f", "${db:Status-Status}\t${Package}\t${Provides}\t"
             "${Pre-Depends}, ${Depends}\n"], capture_output=True, text=True, check=True).stdout
        needs, names = {}, {}

        def name(relation):
            return relation.split()[0].split(":")[0]

        for line in status.splitlines():
            state, package, provides, depends = line.split("\t")
            if state == "installed":
                needs[package] = [[name(choice) for choice in need.split("|")]
                                  for need in depends.split(",") if need.strip()]
                for provided in [package, *map(name, filter(str.strip, provides.split(",")))]:
                    names.setdefault(provided, package)

        def brought(packages):
            """What those installed packages brought: of each need, the first choice that is here."""
            found, waiting = set(), list(packages)
            while waiting:
                package = waiting.pop()
                if package not in found:
                    found.add(package)
                    for choices in needs[package]:
                        waiting += [names[choice] for choice in choices if choice in names][:1]
            return found

        above = []
        for group, named in groups.items():
            if not all(package in needs for package in above):
                break
            with self.subTest(group):
                self.assertEqual(sorted(set(named) & brought(above) - set(above)), [])
            above += named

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
        # The build makes b's object in a folder of its own, and does not compile c. A second
        # build compiles a as well, and d, which only it compiles.
        second = build / "sanitize"
        (build / "b").mkdir(parents=True)
        second.mkdir()
        names = ["a.cpp", "b $(odd) name.cpp", "c.cpp", "d.cpp"]
        sources = [copy / name for name in names]
        objects = [build / "a.o", build / "b/b.o", second / "a.o", second / "d.o"]
        (build / "compile_commands.json").write_text(json.dumps([
            {"directory": str(build), "file": str(sources[0]),
             "command": f"c++ -O2 -o a.o -c {sources[0]}"},
            {"directory": str(build / "b"), "file": str(sources[1]),
             "arguments": ["c++", "-c", str(sources[1]), "-o", "b.o"]},
        ]))
        (second / "compile_commands.json").write_text(json.dumps([
            {"directory": str(second), "file": str(path),
             "command": f"c++ -fsanitize=address -o {path.stem}.o -c {path}"}
            for path in (sources[0], sources[3])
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
            # Each by the flags and the object of the first build that compiles it.
            ("a header or a flag of d", [objects[3]], False, ["c.cpp", "d.cpp"]),
            ("a in the second build", [objects[2]], False, ["c.cpp"]),
            ("the configuration", [copy / ".clang-tidy"], False, names),
            # One at a time, and the others are still checked.
            ("a finding in b", objects, True, names),
            ("b mended", [], False, names[1:3]),
        )
        for case, changed, finds, checked in cases:
            with self.subTest(case):
                checks.unlink(missing_ok=True)
                for path in changed:
                    path.touch()
                with listed.open() as stdin:
                    checking = self.start(copy / "tools/tidy", "build", "build/sanitize",
                                          "--quiet", "-j1", cwd=copy, stdin=stdin, environment={
                                              "FINDING": str(sources[1]) if finds else ""})
                    status, lines = checking.outcome()
                self.assertEqual((status, finding in lines), (int(finds), finds), lines)
                calls = checks.read_text().splitlines()
                self.assertEqual(sorted(call.rsplit("/", 1)[1] for call in calls), checked)
                for call in calls:
                    flags = second if call.endswith("/d.cpp") else build
                    self.assertTrue(call.startswith(f"-p {flags} --quiet "), call)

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
