#!/usr/bin/env python3
"""Times ten minutes of headless autoplay of two builds of the game, one after the other, and
writes the result as JSON. Usage: scripts/bench_autoplay.py OUT.json BASELINE CURRENT [--current-first]

Each build plays the same seed from a fresh data folder; its rate is game seconds per wall second
of the whole process (start-up included, a few hundredths of a second). Running both builds in the
same run, one right after the other, lets a change of load on the machine touch both alike.
"""
import json
import os
import resource
import subprocess
import sys
import tempfile
import time

FRAMES = 36000  # ten minutes at 60 frames a second
SEED = 1


def play(executable):
    with tempfile.TemporaryDirectory(prefix="bowstring-autoplay-") as data:
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.monotonic()
        done = subprocess.run([executable, "--headless", "--autoplay", "--seed", str(SEED), "--frames",
                               str(FRAMES), "--data-dir", data], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True)
        wall = time.monotonic() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if done.returncode != 0:
        sys.exit(f"{executable} exited with {done.returncode}")
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    matches = sum(1 for line in done.stdout.splitlines() if line.startswith("match "))
    return {"wall_s": wall, "cpu_s": cpu, "game_s_per_wall_s": FRAMES / 60 / wall, "matches": matches}


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(args) != 3:
        sys.exit(__doc__)
    out, baseline, current = args
    order = [("current", current), ("baseline", baseline)] if "--current-first" in sys.argv else \
        [("baseline", baseline), ("current", current)]
    result = {"game_s": FRAMES / 60, "seed": SEED}
    for name, executable in order:
        result[name] = play(os.path.abspath(executable))
    with open(out, "w") as f:
        json.dump(result, f, indent=1)


if __name__ == "__main__":
    main()
