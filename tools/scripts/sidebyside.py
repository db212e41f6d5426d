"""Times the game's frames in a real window beside those of another 3D game, the two taking turns on one display.

A frame's work is the time from one picture shown to the next, less what the main thread slept in between: a game
that waits for the next sixtieth of a second is not charged for the wait. The frame-times library, loaded into either
game, writes down each picture shown (a swap, or a picture in memory shared with the X server) and each sleep of its
main thread.
"""

import os
import shutil
import signal
import subprocess
import tempfile
import threading
import time
from pathlib import Path

from playtest import ROOT, Failure

SIZE = "540x960"
CORES = "0-7"
# The other game, a kart race drawn by the same software renderer, on its lighter settings, driven by itself.
PEER = Path("/usr/games/supertuxkart")
PEER_OPTIONS = ["--windowed", f"--screensize={SIZE}", "--log=0", "--disable-dynamic-lights", "--disable-ibl",
                "--disable-texture-compression", "--anisotropic=0", "--track=cornfield_crossing", "--numkarts=4",
                "--seed=1"]
# The race's first seconds are its loading and its count-down, and its last one its end.
PEER_LEAD_IN = 6
# How long a launch may take to come to the last of its taps.
TAPS_PATIENCE = 90


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def frame_work(times, start, seconds):
    """The work of each frame that began within `seconds` of `start`, in milliseconds."""
    swaps = [tuple(map(float, line.split())) for line in times.read_text().splitlines() if line.strip()]
    work = [(after - before - asleep) * 1000 for (before, _), (after, asleep) in zip(swaps, swaps[1:])
            if start <= before < start + seconds]
    if len(work) < 10:
        raise Failure(f"only {len(work)} frames in {times}")
    return work


class Display:
    """A virtual display, of the phone's size unless told otherwise, on a number that no other is using."""

    def __init__(self, size=SIZE):
        self._size = size

    def __enter__(self):
        read, write = os.pipe()
        self._server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{self._size}x24", "-nolisten",
                                         "tcp"], pass_fds=[write], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as number:
            self.name = f":{number.readline().strip()}"
        if self.name == ":":
            raise Failure("Xvfb did not start")
        return self

    def __exit__(self, *_):
        self._server.terminate()
        self._server.wait()



class SideBySide:
    """Our game and the other one on one display, each held to the same cores."""

    def __init__(self, display, build, scratch, seconds):
        self._display = display
        self._build = build
        self._scratch = scratch
        self._seconds = seconds

    def environment(self, times):
        """For a game on the display, drawn in software, without sound, that writes its frame times down."""
        environment = {name: value for name, value in os.environ.items() if not name.startswith("XDG_")}
        return environment | {"DISPLAY": self._display.name, "LIBGL_ALWAYS_SOFTWARE": "1", "ALSOFT_DRIVERS": "null",
                              "LD_PRELOAD": str(self._build / "lib/pathwarden-frametimes.so"),
                              "FRAME_TIMES": str(times)}

    def ours(self, save, taps, settle, size=SIZE):
        """The frames of `seconds` in the scene that `taps` take the game to from `save`, once `settle` seconds have
        passed since the last of them, in a window of `size`."""
        folder = Path(tempfile.mkdtemp(dir=self._scratch))
        shutil.copytree(save, folder, dirs_exist_ok=True)
        times = folder / "frames.txt"
        command = ["taskset", "-c", CORES, self._build / "bin/pathwarden", "--data-dir", folder, "--size", size,
                   "--seed", "1", *(["--tap", *taps] if taps else [])]
        with subprocess.Popen(command, env=self.environment(times), stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True) as game:
            pressed = []
            all_pressed = threading.Event()

            def note_taps():
                for line in game.stdout:
                    if line.startswith("pressed "):
                        pressed.append(time.monotonic())
                    if len(pressed) == len(taps):
                        all_pressed.set()
                all_pressed.set()  # the game has gone

            reader = threading.Thread(target=note_taps, daemon=True)
            reader.start()
            began = time.monotonic()
            if taps:
                all_pressed.wait(TAPS_PATIENCE)
            start = (pressed[-1] if pressed else began) + settle
            if len(pressed) == len(taps):
                time.sleep(max(0.0, start + self._seconds + 0.5 - time.monotonic()))
            game.send_signal(signal.SIGTERM)
            game.wait(60)
            reader.join()
        if len(pressed) < len(taps):
            raise Failure(f"the game pressed {len(pressed)} of {', '.join(taps)}")
        return frame_work(times, start, self._seconds)

    def peer(self):
        """The frames of `seconds` of a race, from after its count-down to before its end."""
        home = Path(tempfile.mkdtemp(dir=self._scratch))
        times = home / "frames.txt"
        environment = self.environment(times) | {"HOME": str(home)}
        seconds = PEER_LEAD_IN + self._seconds + 1
        subprocess.run(["timeout", "-k", "5", str(seconds + 60), "taskset", "-c", CORES, PEER, *PEER_OPTIONS,
                        f"--profile-time={seconds}"], env=environment, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=False)
        last = float(times.read_text().split()[-2]) if times.exists() and times.stat().st_size else 0
        return frame_work(times, last - 1 - self._seconds, self._seconds)


def install_peer():
    subprocess.run([ROOT / "tools/scripts/install-packages", "peer"], check=True)
    if not PEER.exists():
        raise Failure(f"{PEER} is missing")
