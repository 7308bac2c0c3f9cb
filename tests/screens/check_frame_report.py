#!/usr/bin/env python3
"""Checks a window's frame report: a line a frame whose parts add up to its total, with draw
calls and triangles, and the summary of just those frames at its end."""
import re
import sys


def main(path):
    frames, summary = [], []
    with open(path, encoding="utf-8") as report:
        for line in report:
            if line.startswith("# summary") or summary:
                summary.append(line.strip())
            elif not line.startswith("#"):
                frames.append(line.split())
    problems = []
    for fields in frames:
        _, game, drawing, waiting, total, calls, triangles = fields
        if abs(float(game) + float(drawing) + float(waiting) - float(total)) > 0.002:
            problems.append("parts do not add up: " + " ".join(fields))
    if not any(int(fields[5]) > 0 and int(fields[6]) > 0 for fields in frames):
        problems.append("no frame drew anything")
    head = re.match(r"# summary of (\d+) frames: (\d+) over 16.7 ms, (\d+) over 33 ms", summary[0]
                    if summary else "")
    if not head or int(head.group(1)) != len(frames):
        problems.append("the summary does not count the %d frames" % len(frames))
    spread = re.search(r"median ([\d.]+)  95th ([\d.]+)  99th ([\d.]+)  worst ([\d.]+)",
                       summary[1] if len(summary) > 1 else "")
    totals = sorted(float(fields[4]) for fields in frames)
    if not spread or float(spread.group(4)) != totals[-1]:
        problems.append("the worst frame is not the slowest line")
    elif [float(x) for x in spread.groups()] != sorted(float(x) for x in spread.groups()):
        problems.append("the percentiles are out of order")
    for problem in problems:
        print(problem)
    print("%d frames, %s" % (len(frames), "ok" if not problems else "FAILED"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
