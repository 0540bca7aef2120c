#!/usr/bin/env python3
"""Reads the benchmark results of one or more runs and prints one table: what, measured (the
median of the runs, with the lowest and highest), target, ratio and verdict, then the machine.
Usage: scripts/bench_table.py DIR   (DIR holds run1/, run2/, ... or the JSON files of one run)

Frame costs and the ratios between them use CPU time, which holds up when other work shares the
machine; what a player waits for (loads, a preference write with its disk sync) and the autoplay
rates use wall time.
"""
import json
import os
import platform
import statistics
import sys
from pathlib import Path

UNIT_SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


class Missing(Exception):
    pass


class Results:
    """Every benchmark result of one run, by run name."""

    def __init__(self, folder):
        self.iterations = {}  # run name -> [run]
        self.medians = {}  # run name -> median aggregate (benchmarks that report only aggregates)
        self.errors = {}  # run name -> message
        self.builds = None  # the two builds' autoplay (scripts/bench_autoplay.py), if timed
        for path in sorted(Path(folder).glob("*.json")):
            try:
                data = json.loads(path.read_text())
            except (OSError, ValueError) as e:
                print(f"{path.name}: unreadable ({e})", file=sys.stderr)
                continue
            if path.name == "autoplay_builds.json":
                self.builds = data
                continue
            for run in data.get("benchmarks", []):
                name = run.get("run_name", run["name"])
                if run.get("error_occurred"):
                    self.errors[name] = run.get("error_message", "error")
                elif run.get("run_type") == "aggregate":
                    if run.get("aggregate_name") == "median":
                        self.medians[name] = run
                else:
                    self.iterations.setdefault(name, []).append(run)

    def _key(self, name):
        """The run name that `name` stands for: exact, or the one whose base (before '/') it is."""
        keys = list(self.iterations) + list(self.medians) + list(self.errors)
        for key in keys:
            if key == name:
                return key
        for key in keys:
            if key.split("/")[0] == name:
                return key
        return None

    def value(self, name, field):
        """Median over the repetitions of a time field (in seconds) or of a counter."""
        key = self._key(name)
        if key is None:
            raise Missing("not run")
        if key in self.errors:
            raise Missing("skipped: " + self.errors[key])
        runs = self.iterations.get(key) or [self.medians[key]]

        def one(run):
            if field in ("real_time", "cpu_time"):
                return run[field] * UNIT_SECONDS[run.get("time_unit", "ns")]
            if field not in run:
                raise Missing(f"no {field} counter")
            return run[field]

        return statistics.median(one(r) for r in runs)

    def moments(self):
        """The busy moments measured (MatchFrame/0, /1, ...)."""
        names = sorted({k for k in list(self.iterations) + list(self.errors) if k.startswith("MatchFrame/")})
        if not names:
            raise Missing("not run")
        for name in names:
            if name in self.errors:
                raise Missing(f"{name} skipped: {self.errors[name]}")
        return names


def ms(seconds):
    return f"{seconds * 1e3:.2f} ms" if seconds >= 1e-3 else f"{seconds * 1e6:.1f} us"


def spread(runs, figure, fmt):
    """A figure of every run that has it: (median, "median (lowest to highest)")."""
    values = []
    missing = None
    for r in runs:
        try:
            values.append(figure(r))
        except Missing as e:
            missing = e
    if not values:
        raise missing or Missing("not run")
    median = statistics.median(values)
    if len(values) == 1:
        return median, fmt(median)
    return median, f"{fmt(median)} ({fmt(min(values))} to {fmt(max(values))})"


def times(x):
    return f"{x:.2f}x"


def rows(runs):
    """(what, measure) pairs; a measure returns (measured text, value, target text, target, higher
    is better), with no target (None) for figures given for information."""

    def frame_vs_raw():
        value, text = spread(runs, lambda r: statistics.median(r.value(n, "frame_vs_raw") for n in r.moments()), times)
        return text, value, "<= 1.5x", 1.5, False

    def raw_step():
        parts = []
        for n in runs[0].moments():
            frame = spread(runs, lambda r: r.value(n, "real_time"), ms)[0]  # the engine frame's CPU time
            raw = spread(runs, lambda r: r.value(n, "raw_step_ms") / 1e3, ms)[0]
            bodies = spread(runs, lambda r: r.value(n, "bodies"), str)[0]
            parts.append(f"{ms(frame)} / {ms(raw)}, {bodies:.0f} bodies")
        return "; ".join(parts), None, "", None, None

    def frame_vs_duel():
        value, text = spread(runs, lambda r: r.value("AutoplayVsPlainDuel", "frame_vs_duel"), times)
        return text, value, "<= 1.1x", 1.1, False

    def duel_detail():
        def median(counter):
            return spread(runs, lambda r: r.value("AutoplayVsPlainDuel", counter), str)[0]

        return (f"frame {ms(median('frame_us') * 1e-6)}, its own world in Box2D {ms(median('own_world_us') * 1e-6)}, "
                f"the duel {ms(median('duel_us') * 1e-6)}; awake bodies {median('game_awake_bodies'):.1f} in the "
                f"game, {median('duel_awake_bodies'):.1f} in the duel", None, "", None, None)

    def autoplay():
        value, text = spread(runs, lambda r: r.value("AutoplayVsPlainDuel", "game_s_per_wall_s"), lambda v: f"{v:.0f}")
        return text + " game s / wall s", value, ">= 300", 300, True

    def autoplay_builds():
        def speedup(r):
            if not r.builds:
                raise Missing("no --baseline given")
            return r.builds["current"]["game_s_per_wall_s"] / r.builds["baseline"]["game_s_per_wall_s"]

        value, text = spread(runs, speedup, times)
        rates = spread(runs, lambda r: r.builds["current"]["game_s_per_wall_s"], lambda v: f"{v:.0f}")[0]
        base = spread(runs, lambda r: r.builds["baseline"]["game_s_per_wall_s"], lambda v: f"{v:.0f}")[0]
        return f"{text}: {rates:.0f} vs {base:.0f} game s / wall s", value, ">= 1.4x", 1.4, True

    def software_frame():
        value, text = spread(runs, lambda r: 1 / r.value("MatchFrameSoftware", "cpu_time"), lambda v: f"{v:.0f} fps")
        return text, value, ">= 120 fps", 120, True

    def first_load():
        def load(r):
            return r.value("PlayingSceneFirstLoad", "real_time") * 1e3

        value, text = spread(runs, load, lambda v: f"{v:.2f} ms")
        return text + ", 5 processes a run", value, "< 20 ms", 20, False

    def load_again():
        value, text = spread(runs, lambda r: r.value("PlayingSceneLoad", "real_time") * 1e3, lambda v: f"{v:.2f} ms")
        return text, value, "< 20 ms", 20, False

    def ui_frame():
        value, text = spread(runs, lambda r: r.value("BM_SoftwareUiFrame", "fps"), lambda v: f"{v:.0f} fps")
        return text, value, ">= 120 fps", 120, True

    def shop_frame():
        # The slower of the shop's two lists: the weapons, and the characters with their previews.
        value, text = spread(runs, lambda r: min(r.value(f"ShopFrameSoftware/{tab}", "fps") for tab in (0, 3)),
                             lambda v: f"{v:.0f} fps")
        return text, value, ">= 120 fps", 120, True

    def achievement_frame():
        value, text = spread(runs, lambda r: r.value("BM_SoftwareAchievementWindowFrame", "fps"),
                             lambda v: f"{v:.0f} fps")
        return text, value, ">= 120 fps", 120, True

    def start_frame():
        value, text = spread(runs, lambda r: r.value("StartScreenFrameSoftware", "fps"), lambda v: f"{v:.0f} fps")
        return text, value, ">= 120 fps", 120, True

    def preference_write():
        value, text = spread(runs, lambda r: r.value("writeAndSave", "real_time") * 1e6, lambda v: f"{v:.0f} us")
        return text, value, "<= 50 us", 50, False

    def preference_commit():
        return spread(runs, lambda r: r.value("writeOnly", "real_time"), ms)[1], None, "", None, None

    def physics_layer():
        value, text = spread(runs, lambda r: r.value("EngineLayerVsRaw", "layer_vs_raw"), times)
        return text, value, "<= 1.2x", 1.2, False

    def core_frame():
        return spread(runs, lambda r: r.value("BM_FrameOfBusyScene/16", "cpu_time"), ms)[1], None, "", None, None

    def instantiate():
        return spread(runs, lambda r: r.value("BM_InstantiateAndDestroy", "cpu_time"), ms)[1], None, "", None, None

    return [
        ("busy match frame vs a plain Box2D step of its own world (median of 3 moments)", frame_vs_raw),
        ("  frame / plain step at each moment", raw_step),
        ("headless frame over 10 min of autoplay vs the plain duel's step", frame_vs_duel),
        ("  the game's frame, its own world's plain step, the duel's step", duel_detail),
        ("headless autoplay over 10 min, in process", autoplay),
        ("headless autoplay, this build vs the baseline build", autoplay_builds),
        ("busy match frame drawn in software at 1280x720", software_frame),
        ("PlayingScene load, first in a process", first_load),
        ("PlayingScene load, again", load_again),
        ("UI frame at 1280x720: updates, layout pass, software drawing", ui_frame),
        ("shop open at 1280x720, its list scrolling: updates, layout pass, software drawing", shop_frame),
        ("achievement window open at 1280x720: updates, layout pass, software drawing", achievement_frame),
        ("start screen frame at 1280x720, its online stage running, drawn in software", start_frame),
        ("preference write + save", preference_write),
        ("preference write, commit only", preference_commit),
        ("physics layer vs Box2D, same world: 3 ragdolls falling, 10 arrows (no animated bones, no listeners)",
         physics_layer),
        ("engine frame, 224 behaviours", core_frame),
        ("instantiate + destroy 41 objects", instantiate),
    ]


def mode_rows(runs):
    """The rows of the other modes, the stage map and every scene's first load, as `rows`."""

    def cases(prefix):
        """The run names of one benchmark's cases (prefix/0, prefix/1, ...), in the first run."""
        names = sorted({k for k in list(runs[0].iterations) + list(runs[0].errors) if k.startswith(prefix + "/")})
        if not names:
            raise Missing("not run")
        for name in names:
            if name in runs[0].errors:
                raise Missing(f"{name} skipped: {runs[0].errors[name]}")
        return names

    def frame_vs_raw(prefix):
        def measure():
            value, text = spread(runs, lambda r: statistics.median(r.value(n, "frame_vs_raw") for n in cases(prefix)),
                                 times)
            return text, value, "<= 1.5x", 1.5, False

        return measure

    def frame_detail(prefix):
        def measure():
            parts = []
            for n in cases(prefix):
                frame = spread(runs, lambda r: r.value(n, "real_time"), ms)[0]  # the frame's CPU time
                raw = spread(runs, lambda r: r.value(n, "raw_step_ms") / 1e3, ms)[0]
                bodies = spread(runs, lambda r: r.value(n, "bodies"), str)[0]
                parts.append(f"{ms(frame)} / {ms(raw)}, {bodies:.0f} bodies")
            return "; ".join(parts), None, "", None, None

        return measure

    def stage_map():
        value, text = spread(runs, lambda r: r.value("StageMapFrameSoftware", "fps"), lambda v: f"{v:.0f} fps")
        return text, value, ">= 120 fps", 120, True

    def scene_label(name):
        for r in runs:
            for run in r.iterations.get(name, []):
                if run.get("label"):
                    return run["label"]
        return name

    def slowest_load():
        def slowest(r):
            return max(r.value(n, "real_time") for n in cases("SceneFirstLoad")) * 1e3

        value, text = spread(runs, slowest, lambda v: f"{v:.2f} ms")
        return text + " (the slowest scene), 5 processes a run", value, "< 20 ms", 20, False

    def loads():
        parts = []
        for n in cases("SceneFirstLoad"):
            parts.append(f"{scene_label(n)} {spread(runs, lambda r: r.value(n, 'real_time'), ms)[0] * 1e3:.1f}")
        return "ms: " + ", ".join(parts), None, "", None, None

    return [
        ("busy level frame with the boss vs a plain Box2D step of its own world (median of 2 levels)",
         frame_vs_raw("LevelBossFrame")),
        ("  frame / plain step, levels 1 and 11", frame_detail("LevelBossFrame")),
        ("busy two-player frame vs a plain Box2D step of its own world (median of 3 seeds)",
         frame_vs_raw("TwoPlayerFrame")),
        ("  frame / plain step at each seed", frame_detail("TwoPlayerFrame")),
        ("start screen with its stage map open and turning at 1280x720, drawn in software", stage_map),
        ("first load of every scene in a process: build and first frame", slowest_load),
        ("  each scene's first load", loads),
    ]


def machine():
    model = platform.processor() or platform.machine()
    try:
        for line in Path("/proc/cpuinfo").read_text().splitlines():
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    except OSError:
        pass
    load = os.getloadavg()
    return (f"{model}, {os.cpu_count()} cores, load average {load[0]:.1f} {load[1]:.1f} {load[2]:.1f} "
            f"(figures are noisy when it nears the cores)")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: bench_table.py DIR")
    folder = Path(sys.argv[1])
    run_folders = sorted(p for p in folder.glob("run*") if p.is_dir()) or [folder]
    runs = [Results(p) for p in run_folders]
    table = [("what", "measured", "target", "ratio", "verdict")]
    misses = 0
    for what, measure in rows(runs) + mode_rows(runs):
        try:
            text, value, target_text, target, higher = measure()
        except Missing as e:
            table.append((what, str(e), "", "", "-"))
            continue
        if target is None:
            table.append((what, text, "-", "", "info"))
            continue
        ratio = value / target
        ok = ratio >= 1 if higher else ratio <= 1
        misses += not ok
        table.append((what, text, target_text, f"{ratio:.2f}", "ok" if ok else "MISS"))
    widths = [max(len(row[i]) for row in table) for i in range(5)]
    for i, row in enumerate(table):
        print("  ".join(cell.ljust(w) for cell, w in zip(row, widths)).rstrip())
        if i == 0:
            print("  ".join("-" * w for w in widths))
    print(f"\nratio: measured (median of {len(runs)} runs) / target. {misses} target(s) missed.")
    print(f"Machine: {machine()}")


if __name__ == "__main__":
    main()
