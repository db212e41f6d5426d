"""Runs pathwarden-playtest for the scripts beside this file."""

import json
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


class Failure(Exception):
    """The game did not do what it must."""


def add_build_option(parser):
    parser.add_argument("--build", type=Path, default=ROOT / "build/release", metavar="DIR")


class Playtest:
    """One player's copy of the game, with its saves in the given folder."""

    def __init__(self, build, folder):
        self.folder = Path(folder)
        self._program = build / "bin/pathwarden-playtest"

    def _command(self, seed, *arguments):
        return [self._program, "--data-dir", self.folder, "--seed", str(seed), *map(str, arguments)]

    def start(self, commands, *arguments, seed=1):
        """The running process, with a line of JSON to read for each command."""
        with tempfile.TemporaryFile("w+") as script:
            script.write("\n".join(commands))
            script.seek(0)
            return self.start_process("--script", "-", *arguments, seed=seed, stdin=script)

    def start_process(self, *arguments, seed=1, stdin=subprocess.DEVNULL):
        """The running process, with its folder as `folder`."""
        process = subprocess.Popen(self._command(seed, *arguments), stdin=stdin, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True)
        process.folder = self.folder
        return process

    def script(self, commands, *arguments, seed=1):
        """The answer to the last command."""
        process = self.start(commands, *arguments, seed=seed)
        answers, complaints = process.communicate()
        if process.returncode:
            raise Failure(f"{commands} ended with status {process.returncode}\n{answers}{complaints}")
        return json.loads(answers.splitlines()[-1])

    def play(self, levels, *arguments, seed=1):
        """The report of a bot's run."""
        with tempfile.TemporaryDirectory() as scratch:
            report = Path(scratch) / "report.json"
            command = self._command(seed, "--levels", levels, "--report", report, *arguments)
            result = subprocess.run(command, capture_output=True, text=True, check=False)
            if result.returncode:
                raise Failure(f"{levels} levels with seed {seed} ended with status {result.returncode}\n{result.stderr}")
            return json.loads(report.read_text())
