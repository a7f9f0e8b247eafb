#!/usr/bin/env python3
"""Reads the frame logs of bench/app/run.sh and prints the figures side by side.

usage: report.py BARE_OUTPUT SIZE:FRAME_LOG:BODY_BYTES:BATTERY_BYTES ...
"""
import statistics
import sys

BUDGET_MS = 1000 / 60


def percentile(values, share):
    ordered = sorted(values)
    if not ordered:
        return float("nan")
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def read_log(path):
    frames, draws, notes, peak = [], [], [], 0
    with open(path, encoding="utf-8") as log:
        for line in log:
            kind, _, rest = line.rstrip("\n").partition(" ")
            if kind == "F":
                t, interval, cost, resident = rest.split()
                frames.append((float(t), float(interval), float(cost), int(resident)))
            elif kind == "R":
                t, sync, render = rest.split()
                draws.append((float(t), float(sync), float(render)))
            elif kind == "N":
                t, _, text = rest.partition(" ")
                notes.append((float(t), text))
            elif kind == "P":
                peak = int(rest)
    return frames, draws, notes, peak


def note_time(notes, text):
    for t, what in notes:
        if what == text:
            return t
    raise SystemExit(f"the log has no note '{text}'")


def resident_at(frames, t):
    after = [f for f in frames if f[0] >= t]
    return (after[0] if after else frames[-1])[3]


def run_figures(size, path, body_bytes, battery_bytes):
    frames, draws, notes, peak = read_log(path)
    start = note_time(notes, "click ScaricaBatteria")
    end = note_time(notes, "met until PulsanteAvanti")
    inside = [f for f in frames if start < f[0] <= end]
    intervals = [f[1] for f in inside]
    costs = [f[2] for f in inside]
    before = resident_at(frames, start)
    minimum = size / 10
    # Cold start: the first drawing; the main screen's first frame from the start of the engine
    # frame that loaded it to the end of its drawing, and the work in it.
    first_draw = draws[0]
    shown = note_time(notes, "scene Main")
    loading = [f for f in frames if f[0] <= shown][-1]
    drawn = [d for d in draws if d[0] >= loading[0]][0]
    longest = sorted(inside, key=lambda f: -f[2])[:3]
    worst = ", ".join(f"{f[2]:.0f} ms at {(f[0] - start) / 1000:.1f} s" for f in longest)
    print(f"{size:,} questions: longest engine frames of the pass {worst}", file=sys.stderr)
    return {
        "pass time (s)": (end - start) / 1000,
        "pass frames": len(inside),
        "frame-bound minimum (frames)": minimum,
        "pass frames over the minimum (%)": 100 * (len(inside) / minimum - 1),
        "pass time over count/10 frames at 60 Hz (%)": 100 * ((end - start) / (minimum * BUDGET_MS) - 1),
        "frame interval median (ms)": statistics.median(intervals),
        "frame interval p99 (ms)": percentile(intervals, 0.99),
        "frame interval max (ms)": max(intervals),
        "frame intervals over 16.7 ms": sum(i > BUDGET_MS for i in intervals),
        "frame intervals over 50 ms": sum(i > 50 for i in intervals),
        "engine cost median (ms)": statistics.median(costs),
        "engine cost p99 (ms)": percentile(costs, 0.99),
        "engine cost max (ms)": max(costs),
        "engine frames over 16.7 ms": sum(c > BUDGET_MS for c in costs),
        "resident before the pass (MB)": before / 1024,
        "extra resident during the pass, max (MB)": (max(f[3] for f in inside) - before) / 1024,
        "peak resident (MB)": peak / 1024,
        "download body (MB)": body_bytes / 1e6,
        "battery file (MB)": battery_bytes / 1e6,
        "first frame drawn (ms since start)": first_draw[0] + first_draw[1] + first_draw[2],
        "main screen shown (ms since start)": drawn[0] + drawn[1] + drawn[2],
        "main screen first frame, start to drawn (ms)": drawn[0] + drawn[1] + drawn[2]
        - (loading[0] - loading[2]),
        "  of it engine (scene load) (ms)": loading[2],
        "  of it sync + render (ms)": drawn[1] + drawn[2],
        "main screen resident, 1 s after (MB)": resident_at(frames, shown + 1000) / 1024,
    }


def main():
    bare = dict(zip(*[iter(open(sys.argv[1], encoding="utf-8").read().split())] * 2))
    runs = []
    for entry in sys.argv[2:]:
        size, path, body, battery = entry.split(":")
        runs.append((int(size), run_figures(int(size), path, int(body), int(battery))))
    names = list(runs[0][1])
    width = max(len(n) for n in names) + 2
    header = "".join(f"{size:>14,}" for size, _ in runs)
    print(f"{'questions':<{width}}{header}")
    for name in names:
        print(f"{name:<{width}}" + "".join(f"{figures[name]:>14.2f}" for _, figures in runs))
    bare_mb = float(bare["resident-kb"]) / 1024
    print()
    print(f"{'bare Qt Quick app':<{width}}first frame {float(bare['first-frame-ms']):.1f} ms since "
          f"start, resident {bare_mb:.1f} MB")
    for size, figures in runs:
        ratio = figures["main screen resident, 1 s after (MB)"] / bare_mb
        print(f"{'main screen / bare app':<{width}}{ratio:.2f}x resident ({size:,}-question run)")


if __name__ == "__main__":
    main()
