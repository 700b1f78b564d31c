#!/usr/bin/env python3
"""Launches the windowed game once and prints the seconds from launch to its first presented frame.
   first_frame_time.py GAME DATA_DIR [--stages]   (--stages: also the game's own start-up stage lines,
   on stderr)"""
import subprocess
import sys
import time

game, data = sys.argv[1], sys.argv[2]
show_stages = "--stages" in sys.argv[3:]
start = time.monotonic()
process = subprocess.Popen([game, "--content", "content", "--data-dir", data, "--verbose", "--quit-after", "1"],
                           stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
first = None
for line in process.stderr:
    if show_stages and "start-up:" in line:
        print("  " + line.strip(), file=sys.stderr)
    if first is None and "first frame presented" in line:
        first = time.monotonic() - start
process.wait()
if first is None:
    print("no first frame line (exit %d)" % process.returncode, file=sys.stderr)
    sys.exit(1)
print("%.3f" % first)
