#!/usr/bin/env python3
"""Reads the Google Benchmark JSON results in a folder and prints one table: what, measured,
target, ratio and verdict. Usage: scripts/bench_table.py DIR

Frame costs and the ratios between them use CPU time, which holds up when other work shares the
machine; what a player waits for (loads, a preference write with its disk sync) uses wall time.
"""
import json
import os
import statistics
import sys
from pathlib import Path

UNIT_SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


class Results:
    """Every run of every benchmark in the folder, by run name."""

    def __init__(self, folder):
        self.iterations = {}  # run name -> [run]
        self.medians = {}  # run name -> median aggregate (benchmarks that report only aggregates)
        self.errors = {}  # run name -> message
        for path in sorted(Path(folder).glob("*.json")):
            try:
                data = json.loads(path.read_text())
            except (OSError, ValueError) as e:
                print(f"{path.name}: unreadable ({e})", file=sys.stderr)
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
        for key in list(self.iterations) + list(self.medians) + list(self.errors):
            if key == name:
                return key
        for key in list(self.iterations) + list(self.medians) + list(self.errors):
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

    def samples(self, name):
        key = self._key(name)
        return len(self.iterations.get(key, [])) if key else 0


class Missing(Exception):
    pass


def ms(seconds):
    return f"{seconds * 1e3:.2f} ms" if seconds >= 1e-3 else f"{seconds * 1e6:.1f} us"


def rows(r):
    """(what, measure) pairs; a measure returns (measured text, value, target text, target, higher
    is better) or (measured text, None, '', None, None) for figures without a target."""

    def moments():
        """The busy moments measured (MatchFrame/0, /1, ...), each its median over repetitions."""
        names = sorted({k for k in list(r.iterations) + list(r.errors) if k.startswith("MatchFrame/")})
        if not names:
            raise Missing("not run")
        for name in names:
            if name in r.errors:
                raise Missing(f"{name} skipped: {r.errors[name]}")
        return names

    def frame_vs_raw():
        ratios = [r.value(n, "frame_vs_raw") for n in moments()]
        ratio = statistics.median(ratios)
        spread = ", ".join(f"{x:.2f}" for x in ratios)
        return f"{ratio:.2f}x (median of {spread})", ratio, "<= 1.5x", 1.5, False

    def raw_step():
        parts = []
        for n in moments():
            frame = r.value(n, "real_time")  # the manual time: the engine frame's CPU time
            raw = r.value(n, "raw_step_ms") / 1e3
            parts.append(f"{ms(frame)} / {ms(raw)}, {r.value(n, 'bodies'):.0f} bodies")
        return "; ".join(parts), None, "", None, None

    def software_frame():
        frame = r.value("MatchFrameSoftware", "cpu_time")
        return f"{ms(frame)} ({1 / frame:.0f} fps)", 1 / frame, ">= 120 fps", 120, True

    def autoplay():
        rate = r.value("AutoplayThroughput", "game_s_per_wall_s")
        return f"{rate:.0f} game s / wall s", rate, ">= 300", 300, True

    def first_load():
        load = r.value("PlayingSceneFirstLoad", "real_time")
        build = r.value("PlayingSceneFirstLoad", "build_ms") / 1e3
        n = r.samples("PlayingSceneFirstLoad")
        return f"{ms(load)} (build {ms(build)}; median of {n})", load * 1e3, "< 20 ms", 20, False

    def load_again():
        load = r.value("PlayingSceneLoad", "real_time")
        build = r.value("PlayingSceneLoad", "build_ms") / 1e3
        return f"{ms(load)} (build {ms(build)})", load * 1e3, "< 20 ms", 20, False

    def ui_frame():
        fps = r.value("BM_SoftwareUiFrame", "fps")
        return f"{fps:.0f} fps ({ms(1 / fps)})", fps, ">= 120 fps", 120, True

    def start_frame():
        fps = r.value("StartScreenFrameSoftware", "fps")
        return f"{fps:.0f} fps ({ms(1 / fps)})", fps, ">= 120 fps", 120, True

    def preference_write():
        write = r.value("writeAndSave", "real_time")
        cpu = r.value("writeAndSave", "cpu_time")
        return f"{ms(write)} ({ms(cpu)} CPU)", write * 1e6, "<= 50 us", 50, False

    def preference_commit():
        write = r.value("writeOnly", "real_time")
        return f"{ms(write)} ({ms(r.value('writeOnly', 'cpu_time'))} CPU)", None, "", None, None

    def physics_layer():
        ratio = r.value("EngineLayerVsRaw", "layer_vs_raw")
        layer = r.value("EngineLayer", "cpu_time")
        raw = r.value("RawBox2D", "cpu_time")
        return f"{ratio:.2f}x ({ms(layer / 120)} / {ms(raw / 120)} a step)", ratio, "<= 1.2x", 1.2, False

    def core_frame():
        return ms(r.value("BM_FrameOfBusyScene/16", "cpu_time")), None, "", None, None

    def instantiate():
        return ms(r.value("BM_InstantiateAndDestroy", "cpu_time")), None, "", None, None

    return [
        ("match frame vs raw Box2D step", frame_vs_raw),
        ("frame / raw step per moment", raw_step),
        ("match frame, software 1280x720", software_frame),
        ("autoplay throughput", autoplay),
        ("PlayingScene load, first", first_load),
        ("PlayingScene load, again", load_again),
        ("UI frame, software 1280x720", ui_frame),
        ("start screen frame, software 1280x720", start_frame),
        ("preference write + save", preference_write),
        ("preference write, commit only", preference_commit),
        ("physics layer vs raw Box2D", physics_layer),
        ("engine frame, 224 behaviours", core_frame),
        ("instantiate + destroy 41 objects", instantiate),
    ]


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: bench_table.py DIR")
    results = Results(sys.argv[1])
    table = [("what", "measured", "target", "ratio", "verdict")]
    misses = 0
    for what, measure in rows(results):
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
    load = os.getloadavg()
    print(f"\nratio: measured / target. {misses} target(s) missed. Machine: {os.cpu_count()} cores, "
          f"load average {load[0]:.1f} {load[1]:.1f} {load[2]:.1f} (figures are noisy when it nears the cores)")


if __name__ == "__main__":
    main()
