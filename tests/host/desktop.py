"""Plays the real program in a real window, on an X server of its own.

    class MyTest(DesktopTest):
        def test_something(self):
            game = self.start("--hidden-switch", "off")
            game.wait_for_scene("MenuScene")
            game.click((320, 400))  # in design units, y upwards
            game.wait_for("[engine] store hp=4")

The program is the one in the folder GAME_DIR. Every wait is for something that the game does, so a
slow machine only makes a test slower.
"""

import ctypes
import math
import os
import pathlib
import signal
import subprocess
import tempfile
import threading
import time
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
GAME_DIR = pathlib.Path(os.environ.get("GAME_DIR", ROOT / "build/play/game"))
PROBE_DIR = pathlib.Path(os.environ.get("PROBE_DIR", ROOT / "build/check/tests/host"))
TITLE = "歪题考场"
HEIGHT, PHONE_WIDTH, TABLET_WIDTH = 1136, 640, 852
START_BUTTON = (PHONE_WIDTH / 2, HEIGHT / 2 - 80)
PATIENCE = 60


def wait_until(condition, what):
    """For the few things that show on screen but not in the log."""
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.02)
    return result


def preloading(*libraries):
    """The environment that loads libraries first. LD_PRELOAD would split a path at its blanks."""
    return {"LD_LIBRARY_PATH": ":".join(str(library.parent) for library in libraries),
            "LD_PRELOAD": ":".join(library.name for library in libraries)}


class Display:
    """A virtual screen without a window manager."""

    def __init__(self, size=(1920, 1200)):
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "%dx%dx24" % size, "-nolisten", "tcp",
             "-noreset"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        with self.server.stdout as output:
            self.name = ":%d" % int(output.readline())

    def close(self):
        self.server.terminate()
        self.server.wait()

    def run(self, *command):
        return subprocess.run([str(word) for word in command], check=True, timeout=PATIENCE,
                              env={**os.environ, "DISPLAY": self.name, "LC_ALL": "C.UTF-8"},
                              stdout=subprocess.PIPE).stdout

    def xdotool(self, *words):
        return self.run("xdotool", *words).decode().strip()

    def take_focus_away(self):
        self.xdotool("search", "--maxdepth", 0, "--name", "", "windowfocus")

    def ask_to_close(self, window):
        """Sends what a window manager sends for the close button; xdotool cannot."""
        client_message = 33
        pointer, word = ctypes.c_void_p, ctypes.c_long

        class Event(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", word), ("sent", ctypes.c_int),
                        ("display", pointer), ("window", word), ("message", word),
                        ("format", ctypes.c_int), ("data", word * 24)]

        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = pointer
        display = pointer(x11.XOpenDisplay(self.name.encode()))
        event = Event(type=client_message, window=window, format=32,
                      message=x11.XInternAtom(display, b"WM_PROTOCOLS", 0))
        event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        x11.XSendEvent(display, word(window), 0, word(0), ctypes.byref(event))
        x11.XCloseDisplay(display)


class Game:
    """A running program. `log` has what it has printed so far, and `w` is its visible width."""

    def __init__(self, display, command, environment):
        self.display = display
        self.log = []
        self._lines_read = 0
        self._has_ended = False
        self._news = threading.Condition()
        self.window = self.size = self.w = None
        self.process = subprocess.Popen(
            [str(word) for word in command], env={**environment, "DISPLAY": display.name},
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
            encoding="utf-8", errors="replace")
        self._listener = threading.Thread(target=self._listen, daemon=True)
        self._listener.start()

    def _listen(self):
        with self.process.stdout as output:
            for line in output:
                with self._news:
                    self.log.append(line.rstrip("\n"))
                    self._news.notify()
        with self._news:
            self._has_ended = True
            self._news.notify()

    # The log.

    def wait_for(self, text):
        """Returns the next line that starts with the text; the following wait begins after it."""
        def find():
            return next((number for number in range(self._lines_read, len(self.log))
                         if self.log[number].startswith(text)), None)

        with self._news:
            self._news.wait_for(lambda: self._has_ended or find() is not None, PATIENCE)
            if (number := find()) is None:
                raise AssertionError("\n".join([f"no {text!r} after:", *self.log[-40:]]))
            self._lines_read = number + 1
            return self.log[number]

    def wait_for_scene(self, *names):
        """Returns the name of the next screen to enter, which must be one of these."""
        name = self.wait_for("[engine] scene ").split()[-1]
        if name not in names:
            raise AssertionError(f"{name} entered instead of {' or '.join(names)}")
        return name

    def errors(self):
        """The game's own errors, and the virtual machine's complaints about its use of JNI."""
        return [line for line in self.log
                if line.lower().startswith(("error", "warning", "fatal", "exception"))]

    # The window.

    def find_window(self):
        self.wait_for_scene("LoadingScene")
        self.attach_to_window()

    def attach_to_window(self):
        self.window = int(self.display.xdotool("search", "--sync", "--onlyvisible", "--pid",
                                               self.process.pid))
        geometry = self.display.xdotool("getwindowgeometry", self.window).split("Geometry:")[1]
        self.size = tuple(map(int, geometry.split("x")))
        self.w = round(min(max(HEIGHT * self.size[0] / self.size[1], PHONE_WIDTH), TABLET_WIDTH))

    def resize(self, width, height):
        self.display.xdotool("windowmove", self.window, 0, 0, "windowsize", self.window, width,
                             height)
        self.wait_for(f"[engine] window {width}x{height}")
        self.size = (width, height)

    def minimise(self):
        self.display.xdotool("windowunmap", self.window)
        self.wait_for("[engine] background")

    def restore(self):
        self.display.xdotool("windowmap", self.window)
        self.wait_for("[engine] foreground")

    def screenshot(self, path):
        self.display.run("import", "-silent", "-window", self.window, path)

    def colours_in(self, corner, width, height):
        """The pixels from an upper-left corner on, each as red, green and blue from 0 to 255."""
        crop = "%dx%d+%d+%d" % (width, height, *self.pixel_of(corner))
        values = self.display.run("import", "-silent", "-window", self.window, "-crop", crop,
                                  "-depth", 8, "rgb:-")
        return list(zip(values[0::3], values[1::3], values[2::3]))

    def colour_at(self, point):
        return self.colours_in(point, 1, 1)[0]

    def shows(self, picture, centre, scale=1):
        """Whether a picture is to be seen there, in a window with one pixel to the design unit."""
        convert = ["convert", GAME_DIR / "assets" / picture, "-resize", f"{scale:%}", "-depth", 8]
        width, height = map(int, self.display.run(*convert, "-format", "%w %h", "info:").split())
        values = self.display.run(*convert, "rgba:-")
        drawn = [values[i:i + 4] for i in range(0, len(values), 4)]
        seen = self.colours_in((centre[0] - width / 2, centre[1] + height / 2), width, height)
        # Only flat colour counts: outlines shift where the game scales a picture.
        flat = [i for i in range(width, len(drawn) - width) if drawn[i][3] == 255
                and all(math.dist(drawn[i], drawn[i + by]) < 20 for by in (-width, -1, 1, width))]
        alike = sum(math.dist(drawn[i][:3], seen[i]) < 60 for i in flat)
        return alike > 0.99 * len(flat)

    # The finger, in design units. A point off the visible area lies in a bar or outside the window.

    def pixel_of(self, point):
        width, height = self.size
        scale = min(width / self.w, height / HEIGHT)
        return (int(width / 2 + (point[0] - self.w / 2) * scale),
                int(height / 2 - (point[1] - HEIGHT / 2) * scale))

    def _move(self, point):
        return ["mousemove", "--window", self.window, "--", *self.pixel_of(point)]

    def press(self, point, button=1):
        self.display.xdotool(*self._move(point), "mousedown", button)

    def move_to(self, point):
        self.display.xdotool(*self._move(point))

    def release(self, button=1):
        self.display.xdotool("mouseup", button)

    def click(self, point, button=1):
        self.display.xdotool(*self._move(point), "mousedown", button, "mouseup", button)

    def perform(self, touches):
        """Makes touches such as ("press", point), "move" or "release", with no pause between."""
        buttons = {"press": ["mousedown", 1], "move": [], "release": ["mouseup", 1]}
        self.display.xdotool(*(word for gesture, point in touches
                               for word in self._move(point) + buttons[gesture]))

    # The end.

    def wait_for_exit(self):
        status = self.process.wait(PATIENCE)
        self._listener.join()
        self.process.stdin.close()
        return status

    def quit(self, signal_number=signal.SIGTERM):
        """Returns the exit status."""
        self.process.send_signal(signal_number)
        return self.wait_for_exit()


class DesktopTest(unittest.TestCase):
    """Gives each test a display and a folder, and ends whatever it has started."""

    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.display = Display()
        self.addCleanup(self.display.close)
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.folder),
                            "SDL_AUDIODRIVER": "dummy", "JDK_JAVA_OPTIONS": "-Xcheck:jni"}

    def spawn(self, *command):
        game = Game(self.display, command, self.environment)
        self.addCleanup(game.quit, signal.SIGKILL)
        return game

    def start_window_manager(self):
        self.spawn("openbox", "--sm-disable", "--startup", "echo ready").wait_for("ready")

    def start(self, *options, game_dir=GAME_DIR):
        """Returns the game on its loading screen. The games of one test share their save."""
        game = self.spawn(game_dir / "trick-exam", "--verbose", *options)
        game.find_window()
        return game
