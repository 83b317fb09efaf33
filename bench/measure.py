"""Prints what the game costs, each figure beside its floor from the same run.

Frames and screens are timed by screen_timer; start-up, stillness and memory on the real program,
played with a real pointer. Times are medians, and the screen reported is the worst one. A missed
target is not an error: this measures, it does not test.
"""

import argparse
import collections
import contextlib
import os
import pathlib
import re
import signal
import subprocess
import tempfile
import time
from statistics import median

from desktop import HEIGHT, PHONE_WIDTH, PROBE_DIR, ROOT, START_BUTTON, Display, Game, preloading
from playthrough_test import follow, rehearse

BUILD = ROOT / "build/optimised"
FRAME = "[frame] "
STILL_SECONDS = 10
EXAMS = 20
# The allocator's own comings and goings.
MEMORY_NOISE_MB = 1


class Timing(collections.namedtuple("Timing", "screen figure floor")):
    def ratio(self):
        return self.figure / self.floor


def report(what, figure, floor, unit, limit):
    ratio = figure / floor
    print(f"  {what:<50}{figure:8.1f}{floor:8.1f} {unit}{ratio:7.2f}{limit:7g}  "
          + verdict(ratio <= limit), flush=True)


def verdict(is_met):
    return "met" if is_met else "MISSED"


def resident_mb(program):
    status = pathlib.Path(f"/proc/{program.process.pid}/status").read_text()
    return int(re.search(r"VmRSS:\s*(\d+)", status)[1]) / 1024


def processor_seconds(program):
    """Of all its threads, to the nanosecond."""
    threads = pathlib.Path(f"/proc/{program.process.pid}/task").glob("*/schedstat")
    return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9


def frames_of(program):
    return [line.removeprefix(FRAME) for line in program.log if line.startswith(FRAME)]


class Bench:
    def __init__(self, display, folder, options):
        self.display, self.size, self.repeats = display, options.size.split("x"), options.repeats
        # Music is decoded and mixed as ever, and then goes nowhere.
        self.environment = {"PATH": os.environ["PATH"], "HOME": folder, "DISPLAY": display.name,
                            "SDL_AUDIODRIVER": "dummy"}
        if options.renderer:
            self.environment["SDL_RENDER_DRIVER"] = options.renderer
        with self.game() as game:
            self.renderer = frames_of(game)[0]
        with self.bare_program(same_renderer=False) as bare:
            self.default_renderer = frames_of(bare)[0]

    # The programs. Each is handed over once it has presented its first frame.

    @contextlib.contextmanager
    def program(self, *command, preload=(), **settings):
        settings.update(preloading(BUILD / "bench/libframe_log.so", *preload))
        start = time.monotonic()
        program = Game(self.display, command, {**self.environment, **settings})
        try:
            program.wait_for(FRAME)
            program.start_up_ms = 1000 * (time.monotonic() - start)
            yield program
        finally:
            program.quit(signal.SIGKILL)

    def game(self, preload=()):
        return self.program(BUILD / "game/trick-exam", "--verbose", "--size", "x".join(self.size),
                            preload=preload)

    def bare_program(self, same_renderer=True):
        """On the game's own virtual machine, with the game's own options for it."""
        java = re.search(r'exec "(.*?)"', (BUILD / "game/trick-exam").read_text())[1]
        return self.program(java, f"@{BUILD}/game/jvm.options", "-jar",
                            BUILD / "bench/bare_program.jar", BUILD / "bench/libbare_window.so",
                            *self.size, SDL_RENDER_DRIVER=self.renderer if same_renderer else "",
                            SDL_FRAMEBUFFER_ACCELERATION="0")

    def floors(self):
        """The first is like for like. The second is what a program gets that asks for nothing."""
        return {f"floor on {self.renderer}": self.bare_program,
                f"floor on SDL's default, {self.default_renderer}":
                    lambda: self.bare_program(same_renderer=False)}

    # The measurements.

    def screens(self):
        def screen_timer(*arguments):
            return subprocess.run([BUILD / "bench/screen_timer", *arguments], check=True, text=True,
                                  env=self.environment, stdout=subprocess.PIPE).stdout

        # A time is compared with the floor from its own process, as the machine's speed drifts.
        runs = collections.defaultdict(list)
        for screen in screen_timer().split() * self.repeats:
            samples = collections.defaultdict(list)
            output = screen_timer(*self.size, screen)
            for what, name, milliseconds in re.findall(r"^(\w+) (\w+) ([\d.]+)$", output, re.M):
                samples[what, name].append(float(milliseconds))
            for what, name in samples:
                runs[what, name].append(
                    Timing(name, median(samples[what, name]), median(samples["bare", name])))

        def timings(wanted):
            return [sorted(each, key=Timing.ratio)[len(each) // 2]
                    for (what, _), each in runs.items() if what == wanted]

        def report_worst(what, limit):
            every = timings(what)
            worst = max(every, key=Timing.ratio)
            report(f"{what}, worst ratio: {worst.screen}", worst.figure, worst.floor, "ms", limit)
            print(f"    {sum(each.ratio() > limit for each in every)} of {len(every)} miss; "
                  f"median ratio {median(map(Timing.ratio, every)):.2f}; "
                  f"the slowest takes {max(each.figure for each in every):.1f} ms")

        print(f"A moving frame (floor: the same SDL calls, on {self.renderer})")
        busiest = max(timings("moving"), key=lambda each: each.floor)
        report(f"busiest: {busiest.screen}", busiest.figure, busiest.floor, "ms", 1.25)
        report_worst("moving", 1.25)
        print("Building and first drawing a screen (floor: one bare frame of that screen)")
        report_worst("cached", 2)
        report_worst("uncached", 10)

    def stillness(self):
        print(f"The first question, left alone for {STILL_SECONDS} s with its music playing")
        with self.game() as game:
            game.attach_to_window()
            game.wait_for_scene("MenuScene")
            game.click(START_BUTTON)
            game.wait_for_scene("G01")
            time.sleep(1)
            frames, seconds = len(frames_of(game)), processor_seconds(game)
            time.sleep(STILL_SECONDS)
            frames = len(frames_of(game)) - frames
            percent = 100 * (processor_seconds(game) - seconds) / STILL_SECONDS
        print(f"  {frames} frames (limit 0), {percent:.2f} % of one core (limit 2)  "
              + verdict(frames == 0 and percent < 2))

    def start_up(self):
        print(f"Process start to the first frame (game on {self.renderer})")
        programs = {"game": self.game, **self.floors()}
        samples = collections.defaultdict(list)
        for name in [*programs] * (3 * self.repeats):
            with programs[name]() as program:
                samples[name].append(program.start_up_ms)
        for name in self.floors():
            report(name, median(samples["game"]), median(samples[name]), "ms", 2)

    def memory(self):
        print(f"Resident memory after solving the whole exam (game on {self.renderer})")
        script = list(rehearse(PHONE_WIDTH))
        with self.game(preload=[PROBE_DIR / "libloaded_dice.so"]) as game:
            game.attach_to_window()
            follow(script, game)
            game.wait_for(FRAME)
            solved = resident_mb(game)
            for _ in range(EXAMS - 1):
                skip_exam(game)
            at_last = resident_mb(game)
        for name, floor in self.floors().items():
            with floor() as bare:
                report(name, solved, resident_mb(bare), "MB", 1.6)
        print(f"  after {EXAMS - 1} more, by the skip button: {at_last - solved:+.1f} MB "
              f"(limit {MEMORY_NOISE_MB})  " + verdict(at_last - solved <= MEMORY_NOISE_MB))


def skip_exam(game):
    """From the menu back to the menu, with every screen drawn."""
    def click_through(point):
        game.click(point)
        scene = game.wait_for("[engine] scene ").split()[-1]
        game.wait_for(FRAME)
        return scene

    scene = click_through(START_BUTTON)
    while scene != "WinScene":
        scene = click_through((game.w / 2 + 128, HEIGHT / 15 + 5))
    click_through((game.w / 2 + 120, 0.18 * HEIGHT))


def main():
    parts = ["screens", "stillness", "start_up", "memory"]
    parser = argparse.ArgumentParser(prog="bench/run", description=__doc__)
    parser.add_argument("--only", choices=parts, action="append")
    parser.add_argument("--size", default="534x948", metavar="WxH",
                        help="of a phone's shape (default: %(default)s, as on a 1080p display)")
    parser.add_argument("--renderer", help="such as opengl (default: the game's own choice)")
    parser.add_argument("--repeats", type=int, default=5)
    options = parser.parse_args()

    with contextlib.closing(Display()) as display, tempfile.TemporaryDirectory() as folder:
        bench = Bench(display, folder, options)
        heading = f"Window {options.size}, load {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores"
        print(f"{heading:<52}{'game':>8}{'floor':>8}   {'ratio':>7}{'limit':>7}")
        for part in options.only or parts:
            getattr(bench, part)()


if __name__ == "__main__":
    main()
