#!/usr/bin/env python3
"""Measures the running program from outside: its processor time when left
alone (headless and in a window), while the home map is dragged, and how long
it takes to start and to end.

Not run by the tests: it starts a virtual X server and the program itself and
takes about a minute per round. Run it from the top of a build tree:

    python3 tools/measure/program_cpu.py [--build build[,OTHER]] [--display 57]
        [--cpus 5-8] [--rounds 3] [--seconds 20] [--only idle,window,pan,start]
        [--new-player-step 90107] [--shot FILE.png] [--perf FILE.data]

What it does, per round:
  headless idle   `dvk --headless --seconds S` started under `taskset -c CPUS`;
                  once it prints "start-up complete" and the home map has
                  settled (SETTLE seconds), utime+stime of the program's
                  process (all its threads; /proc/PID/stat) is sampled over
                  the given seconds with no input.
  window idle     the same under `Xvfb :DISPLAY` with a 1024x768 window.
  window pan      the same window, with a continuous drag of the home map:
                  XTest (libXtst through ctypes) presses the left button in
                  the window's middle and moves the pointer in small steps,
                  about 60 moves a second, back and forth over the map, and
                  releases it at the end.
  start and exit  headless without a limit (the program ends at its first
                  complete frame, once the home's skins and the replies that
                  follow the load are in, and writes it as a PNG) and in the
                  window with `--frames 1 --screenshot`: the time from
                  starting the process to its "start-up complete" line, to its
                  "frame written" line (the first complete frame), and from
                  that line to the end of the process (exit after the last
                  frame). The program prints these lines on standard error as
                  they happen; they are time-stamped here as they arrive.

Figures are a share of one core (100% = one core busy) and milliseconds; the
summary gives the median and range over the rounds, and the machine's load
average over the series. With several build folders
(`--build build,../base/build`) each round measures each of them in turn,
first one then the other, so a baseline runs under the same load as the build
under test. The local gateway the program starts is a process of its own and
is reported beside it, not counted in its share.

The player is a new one past the new player's tutorial (`--new-player-step`,
given to the local gateway through DVK_NEW_PLAYER_STEP): the tutorial's first
dialog holds the map still. Without ImageMagick, `--shot` reads the screen
through XGetImage and writes the PNG itself (before the drag and during it).
"""

import argparse
import ctypes
import os
import statistics
import struct
import subprocess
import sys
import threading
import time
import zlib

CLK_TCK = os.sysconf("SC_CLK_TCK")
PERF_OUT = None  # --perf: a profile of each sample (its share then counts perf's own cost)
WIDTH, HEIGHT = 1024, 768


def cpu_seconds(pid):
    """utime+stime of a process (all its threads), in seconds."""
    with open(f"/proc/{pid}/stat") as f:
        text = f.read()
    fields = text[text.rindex(")") + 2 :].split()
    # fields[0] is the state (field 3 of stat); utime and stime are 14 and 15
    return (int(fields[11]) + int(fields[12])) / CLK_TCK


def children(pid):
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as f:
            return [int(p) for p in f.read().split()]
    except OSError:
        return []


class Program:
    """The program, started pinned, its standard error read and time-stamped."""

    def __init__(self, args, cpus, env):
        self.started = time.monotonic()
        self.proc = subprocess.Popen(
            ["taskset", "-c", cpus] + args,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE,
            env=env,
            text=True,
        )
        self.lines = []  # (seconds since start, line)
        self.cond = threading.Condition()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.ended = None

    def _read(self):
        for line in self.proc.stderr:
            t = time.monotonic() - self.started
            with self.cond:
                self.lines.append((t, line.rstrip("\n")))
                self.cond.notify_all()
        self.proc.wait()
        with self.cond:
            self.ended = time.monotonic() - self.started
            self.cond.notify_all()

    def wait_line(self, text, timeout):
        """Seconds since start at which a line holding text arrived, or None."""
        deadline = time.monotonic() + timeout
        with self.cond:
            while True:
                for t, line in self.lines:
                    if text in line:
                        return t
                if self.ended is not None:
                    return None
                left = deadline - time.monotonic()
                if left <= 0:
                    return None
                self.cond.wait(left)

    def wait_end(self, timeout):
        with self.cond:
            self.cond.wait_for(lambda: self.ended is not None, timeout)
            return self.ended

    def gateway_pid(self):
        kids = children(self.proc.pid)
        return kids[0] if kids else None

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.reader.join(5)

    def log_tail(self):
        return "\n".join(line for _, line in self.lines[-10:])


class Pointer:
    """The X server's pointer, driven through XTest."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for name in ("XFlush", "XCloseDisplay", "XDefaultRootWindow"):
            getattr(self.x11, name).argtypes = [ctypes.c_void_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.xtst.XTestFakeMotionEvent.argtypes = [
            ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [
            ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.dpy = self.x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError(f"cannot open display {display}")

    def window_origin(self, width, height):
        """Top-left corner of the mapped top-level window of that size."""

        class Attrs(ctypes.Structure):
            _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int),
                        ("width", ctypes.c_int), ("height", ctypes.c_int),
                        ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong),
                        ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
                        ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
                        ("do_not_propagate_mask", ctypes.c_long),
                        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]

        root = self.x11.XDefaultRootWindow(self.dpy)
        r, p = ctypes.c_ulong(), ctypes.c_ulong()
        kids = ctypes.POINTER(ctypes.c_ulong)()
        n = ctypes.c_uint()
        self.x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 4
        self.x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.x11.XQueryTree(self.dpy, root, ctypes.byref(r), ctypes.byref(p),
                            ctypes.byref(kids), ctypes.byref(n))
        found = None
        for i in range(n.value):
            a = Attrs()
            self.x11.XGetWindowAttributes(self.dpy, kids[i], ctypes.byref(a))
            if a.map_state == 2 and a.width == width and a.height == height:
                found = (a.x, a.y)
        if kids:
            self.x11.XFree(kids)
        return found

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, int(x), int(y), 0)
        self.x11.XFlush(self.dpy)

    def button(self, pressed):
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 1 if pressed else 0, 0)
        self.x11.XFlush(self.dpy)

    def screenshot(self, path, width=1280, height=800):
        """The root window as a PNG (24-bit ZPixmap read through XGetImage)."""

        class Image(ctypes.Structure):
            _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                        ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                        ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                        ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                        ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                        ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]

        self.x11.XGetImage.restype = ctypes.POINTER(Image)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                       ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                       ctypes.c_ulong, ctypes.c_int]
        root = self.x11.XDefaultRootWindow(self.dpy)
        img = self.x11.XGetImage(self.dpy, root, 0, 0, width, height, 0xFFFFFFFF, 2)
        if not img:
            return False
        im = img.contents
        raw = ctypes.string_at(im.data, im.bytes_per_line * im.height)
        rows = []
        for y in range(im.height):
            line = raw[y * im.bytes_per_line : y * im.bytes_per_line + im.width * 4]
            px = bytearray(im.width * 3)
            px[0::3], px[1::3], px[2::3] = line[2::4], line[1::4], line[0::4]
            rows.append(b"\0" + bytes(px))
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.x11.XFree(im.data)
        self.x11.XFree(img)

        def chunk(kind, body):
            crc = zlib.crc32(kind + body) & 0xFFFFFFFF
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", crc)

        head = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) +
                    chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b""))
        return True

    def close(self):
        self.x11.XCloseDisplay(self.dpy)


def sample(program, seconds, during=None):
    """Share of a core of the program (and of its gateway) over seconds."""
    pid = program.proc.pid
    gw = program.gateway_pid()
    perf = None
    if PERF_OUT:
        perf = subprocess.Popen(["perf", "record", "-F", "999", "-g", "--call-graph", "dwarf",
                                 "-o", PERF_OUT, "-p", str(pid)],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)
    c0, g0, t0 = cpu_seconds(pid), cpu_seconds(gw) if gw else 0.0, time.monotonic()
    if during:
        during(seconds)
    else:
        time.sleep(seconds)
    c1, g1, t1 = cpu_seconds(pid), cpu_seconds(gw) if gw else 0.0, time.monotonic()
    if perf:
        perf.send_signal(2)
        perf.wait()
    wall = t1 - t0
    return 100.0 * (c1 - c0) / wall, 100.0 * (g1 - g0) / wall


def drag(pointer, origin, seconds, rate=60.0, step=6, span=240, shot=None):
    """Holds the left button down and moves back and forth over the map."""
    cx, cy = origin[0] + WIDTH // 2, origin[1] + HEIGHT // 2
    pointer.move(cx, cy)
    time.sleep(0.05)
    pointer.button(True)
    period = 1.0 / rate
    start = time.monotonic()
    offset, direction, n = 0, 1, 0
    while time.monotonic() - start < seconds:
        offset += direction * step
        if abs(offset) >= span // 2:
            direction = -direction
        pointer.move(cx + offset, cy + offset // 2)
        n += 1
        if shot and n == span // (4 * step):
            pointer.screenshot(shot)  # mid-drag, off the measured process's processor
        # keep to the rate however long a move took
        wait = start + n * period - time.monotonic()
        if wait > 0:
            time.sleep(wait)
    pointer.button(False)
    return n


def run_cpu(kind, opts, env, settle):
    """One measured run of kind idle-headless, idle-window or pan."""
    dvk = os.path.join(opts.build, "src/game/dvk")
    args = [dvk, "--size", f"{WIDTH}x{HEIGHT}", "--seconds", str(opts.seconds + settle + 30)]
    if kind == "headless":
        args.insert(1, "--headless")
    program = Program(args, opts.cpus, env)
    try:
        if program.wait_line("start-up complete", 30) is None:
            raise RuntimeError(f"{kind}: no start-up:\n{program.log_tail()}")
        time.sleep(settle)
        if kind == "pan":
            pointer = Pointer(opts.display_name)
            origin = pointer.window_origin(WIDTH, HEIGHT)
            if origin is None:
                raise RuntimeError("pan: the program's window was not found")
            if opts.shot:
                pointer.screenshot(opts.shot + ".before.png")
            moves = []
            share = sample(program, opts.seconds,
                           lambda s: moves.append(drag(pointer, origin, s, shot=opts.shot)))
            pointer.close()
            print(f"  pan: {moves[0] / opts.seconds:.0f} moves/s", file=sys.stderr)
            return share
        return sample(program, opts.seconds)
    finally:
        program.stop()


def run_start(kind, opts, env, shot):
    """Start-up and exit of one run; milliseconds."""
    dvk = os.path.join(opts.build, "src/game/dvk")
    args = [dvk, "--size", f"{WIDTH}x{HEIGHT}", "--screenshot", shot]
    args += ["--headless"] if kind == "headless" else ["--frames", "1"]
    program = Program(args, opts.cpus, env)
    try:
        started = program.wait_line("start-up complete", 30)
        framed = program.wait_line("frame written", 30)
        ended = program.wait_end(30)
        code = program.proc.returncode
        if started is None or framed is None or ended is None or code != 0:
            raise RuntimeError(f"{kind} start: exit {code}:\n{program.log_tail()}")
        return 1000 * started, 1000 * framed, 1000 * (ended - framed)
    finally:
        program.stop()


def summary(values):
    if not values:
        return "-"
    return (f"{statistics.median(values):.2f} "
            f"({min(values):.2f}-{max(values):.2f}, {len(values)} runs)")


def measure_round(opts, build, wanted, envs, results, shot):
    """One round of every wanted figure on one build, into results."""
    headless_env, window_env = envs
    opts.build = build
    if "idle" in wanted:
        a, g = run_cpu("headless", opts, headless_env, opts.settle)
        results["idle"].append(a), results["idle_gw"].append(g)
        print(f"  {build}: headless idle {a:.2f}% (gateway {g:.2f}%)", file=sys.stderr)
    if "window" in wanted:
        a, g = run_cpu("window", opts, window_env, opts.settle)
        results["window"].append(a), results["window_gw"].append(g)
        print(f"  {build}: window idle {a:.2f}% (gateway {g:.2f}%)", file=sys.stderr)
    if "pan" in wanted:
        a, g = run_cpu("pan", opts, window_env, opts.settle)
        results["pan"].append(a), results["pan_gw"].append(g)
        print(f"  {build}: window pan {a:.2f}% (gateway {g:.2f}%)", file=sys.stderr)
        opts.shot = None
    if "start" in wanted:
        for _ in range(3):
            s, f, e = run_start("headless", opts, headless_env, shot)
            results["h_start"].append(s), results["h_frame"].append(f)
            results["h_exit"].append(e)
            s, f, e = run_start("window", opts, window_env, shot)
            results["w_start"].append(s), results["w_frame"].append(f)
            results["w_exit"].append(e)
        print(f"  {build}: start headless {results['h_start'][-1]:.1f} ms, window "
              f"{results['w_start'][-1]:.1f} ms", file=sys.stderr)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", default="build",
                    help="build folder; several, comma-separated, are measured in turn "
                    "within each round (a baseline beside the build under test)")
    ap.add_argument("--display", type=int, default=57)
    ap.add_argument("--cpus", default="5-8")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--seconds", type=float, default=20.0)
    ap.add_argument("--settle", type=float, default=3.0)
    ap.add_argument("--only", default="idle,window,pan,start")
    ap.add_argument("--new-player-step", type=int, default=90107,
                    help="the local gateway's tutorial step for the new player "
                    "(90107: past the new player's tutorial; 90100 starts it)")
    ap.add_argument("--shot", help="a picture of the screen after the first drag")
    ap.add_argument("--perf", help="record each sample with perf into this file")
    opts = ap.parse_args()
    global PERF_OUT
    PERF_OUT = opts.perf
    opts.display_name = f":{opts.display}"
    wanted = set(opts.only.split(","))
    builds = opts.build.split(",")

    xvfb = subprocess.Popen(["Xvfb", opts.display_name, "-screen", "0", "1280x800x24",
                             "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    if xvfb.poll() is not None:
        sys.exit(f"Xvfb {opts.display_name} did not start (is the display taken? --display N)")
    base = dict(os.environ)
    base.pop("DISPLAY", None)
    base.pop("WAYLAND_DISPLAY", None)
    # the new player's tutorial holds the map still under its dialog
    base["DVK_NEW_PLAYER_STEP"] = str(opts.new_player_step)
    envs = (dict(base), dict(base, DISPLAY=opts.display_name))
    keys = ("idle", "idle_gw", "window", "window_gw", "pan", "pan_gw",
            "h_start", "h_frame", "h_exit", "w_start", "w_frame", "w_exit")
    results = {b: {k: [] for k in keys} for b in builds}
    loads = [os.getloadavg()[0]]
    shot = f"/tmp/program_cpu_{os.getpid()}.png"
    try:
        for r in range(opts.rounds):
            print(f"round {r + 1}, load {os.getloadavg()[0]:.1f}", file=sys.stderr)
            # alternate which build goes first, so neither always follows the other
            for b in (builds if r % 2 == 0 else builds[::-1]):
                measure_round(opts, b, wanted, envs, results[b], shot)
                loads.append(os.getloadavg()[0])
    finally:
        xvfb.terminate()
        xvfb.wait()
        if os.path.exists(shot):
            os.remove(shot)
    print(f"load average (1 min) over the series: {statistics.median(loads):.1f} "
          f"({min(loads):.1f}-{max(loads):.1f})")
    names = [("idle", "headless idle, % of a core"), ("idle_gw", "  its gateway"),
             ("window", "window idle, % of a core"), ("window_gw", "  its gateway"),
             ("pan", "window pan, % of a core"), ("pan_gw", "  its gateway"),
             ("h_start", "headless start-up complete, ms"),
             ("h_frame", "headless first complete frame, ms"),
             ("h_exit", "headless exit after the last frame, ms"),
             ("w_start", "window start-up complete, ms"),
             ("w_frame", "window first frame written, ms"),
             ("w_exit", "window exit after the last frame, ms")]
    for b in builds:
        print(f"{b}:")
        for key, label in names:
            if results[b][key]:
                print(f"  {label}: {summary(results[b][key])}")


if __name__ == "__main__":
    main()
