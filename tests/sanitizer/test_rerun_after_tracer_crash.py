"""tools/rerun_after_tracer_crash runs a test again only after the sanitizer runtime's own crash.

CMakeLists.txt passes the script and the test programs through the environment.
"""

import os
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

RERUN = os.environ["RERUN"]
ENDINGS = os.environ["ENDINGS"]
ENDINGS_WITH_OPTIONS = os.environ["ENDINGS_WITH_OPTIONS"]

PASSED = "[  PASSED  ] 1 test.\n"
CRASH = """Tracer caught signal 11: addr=0x18 pc=0x7f10c2ae80f0 sp=0x7f10c0bffd10
==4242==LeakSanitizer has encountered a fatal error.
==4242==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1
==4242==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)
"""


class Rerun(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def rerun(self, *command, **environment):
        """Runs a command behind the script. Returns its exit status, how many times the script
        said that it ran the command again, and how many times the command ran."""
        runs = self.scratch / "runs"
        runs.unlink(missing_ok=True)
        done = subprocess.run([RERUN, *command], stdout=subprocess.PIPE, text=True,
                              env=os.environ | {"RUNS": str(runs)} | environment)
        notes = [line for line in done.stdout.splitlines()
                 if line.startswith("rerun_after_tracer_crash:")]
        return done.returncode, len(notes), len(runs.read_text().splitlines())

    def ending(self, test, program=ENDINGS, **environment):
        return self.rerun(program, f"--gtest_filter=Ending.{test}", **environment)

    def test_a_test_that_passed_and_then_met_the_tracers_crash_passes_on_the_next_run(self):
        once = str(self.scratch / "once")
        self.assertEqual(self.ending("PassesAndThenTheTracerCrashes", ONCE=once), (0, 1, 2))

    def test_the_tracers_crash_on_every_run_fails_after_two_more(self):
        self.assertEqual(self.ending("PassesAndThenTheTracerCrashes"), (1, 2, 3))

    def test_a_leak_or_a_failed_assertion_fails_at_once(self):
        for test in ("Leaks", "FailsAnAssertion"):
            with self.subTest(test):
                self.assertEqual(self.ending(test), (1, 0, 1))

    def test_only_the_whole_signature_is_run_again(self):
        for said, status in (
                (PASSED + CRASH, 23),
                (PASSED + CRASH + "==4242==ABORTING\n", 1),
                ("[  PASSED  ] 0 tests.\n[  FAILED  ] 1 test, listed below:\n" + CRASH, 1),
                (PASSED + CRASH.replace("signal 11", "signal 6"), 1),
                # Under --gtest_repeat a round that failed is told before the last one passed.
                ("[  PASSED  ] 0 tests.\n[  FAILED  ] 1 test, listed below:\n"
                 "[  FAILED  ] Ending.Flaky\n\n 1 FAILED TEST\n\n"
                 "Repeating all tests (iteration 2) . . .\n\n" + PASSED + CRASH, 1),
                (CRASH, 1)):
            with self.subTest(said=said, status=status):
                program = 'echo run >>"$RUNS"; printf %s "$0"; exit "$1"'
                self.assertEqual(self.rerun("sh", "-c", program, said, str(status)),
                                 (status, 0, 1))

    def test_a_program_killed_by_a_signal_ends_the_script_by_the_same(self):
        self.assertEqual(self.rerun("sh", "-c", 'echo run >>"$RUNS"; kill -ABRT $$'),
                         (-signal.SIGABRT, 0, 1))

    def test_the_program_ends_with_the_script_as_when_ctest_times_out(self):
        told = self.scratch / "pid"
        script = subprocess.Popen([RERUN, "sh", "-c", f"echo $$ >'{told}'; exec sleep 60"])
        while not told.exists() or not told.read_text().endswith("\n"):
            time.sleep(0.01)
        pid = int(told.read_text())
        status = Path(f"/proc/{pid}/stat")
        self.addCleanup(lambda: status.exists() and os.kill(pid, signal.SIGKILL))
        script.kill()
        script.wait()
        deadline = time.monotonic() + 10
        while status.exists() and status.read_text().split()[2] != "Z":
            self.assertLess(time.monotonic(), deadline, "the program lives on")
            time.sleep(0.01)

    def test_with_the_builds_options_the_runtime_does_not_crash_and_still_finds_a_leak(self):
        for test, status in (("PassesAndThenTheTracerCrashes", 0), ("Leaks", 1)):
            with self.subTest(test):
                self.assertEqual(self.ending(test, ENDINGS_WITH_OPTIONS), (status, 0, 1))
