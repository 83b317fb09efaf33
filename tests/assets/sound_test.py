"""Listens to the built sounds, in the folder ASSET_DIR, through the mixer that the game uses."""

import ctypes
import os
import pathlib
import re
import subprocess
import threading
import unittest

import numpy as np

RATE = 44100
FRAME_BYTES = 4
SIGNED_16_BIT = 0x8010
TUNES = pathlib.Path(__file__).resolve().parents[2] / "assets/sound/music"

# The shortest and the longest that each may last, in seconds.
MUSIC = {"MainBg": (20, 90), "AnswerBg": (30, 90), "stage": (15, 60), "GameOver": (15, 60),
         "Win": (15, 60)}
EFFECTS = {"corrent": (0.4, 2), "Za": (0.3, 1), "daojishi": (0.05, 0.5), "bomb": (1, 2.5)}


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("data", ctypes.c_void_p), ("size", ctypes.c_uint32)]


class Mixer:
    """SDL2_mixer playing to nowhere, as fast as it can."""

    def __init__(self):
        # Newer SDL writes only to a file or a pipe, and at this speed a file would fill the disk.
        self.drain = subprocess.Popen(["cat"], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
        os.environ.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIODELAY="0",
                          SDL_DISKAUDIOFILE=f"/dev/fd/{self.drain.stdin.fileno()}")
        self.lib = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
        self.lib.SDL_RWFromFile.restype = self.lib.Mix_LoadMUS.restype = ctypes.c_void_p
        self.lib.Mix_LoadWAV_RW.restype = ctypes.POINTER(Chunk)
        if self.lib.Mix_OpenAudio(RATE, SIGNED_16_BIT, 2, 4096) != 0:
            raise RuntimeError("the mixer did not open")

    def close(self):
        self.lib.Mix_CloseAudio()
        self.drain.communicate()

    def decode(self, name):
        file = ctypes.c_void_p(self.lib.SDL_RWFromFile(path_of(name), b"rb"))
        chunk = self.lib.Mix_LoadWAV_RW(file, 1)
        if not chunk:
            raise RuntimeError(f"{name}.mp3 is missing or unreadable")
        data = ctypes.string_at(chunk.contents.data, chunk.contents.size)
        self.lib.Mix_FreeChunk(chunk)
        return samples_of(data)

    def loop(self, name, frames):
        """The first `frames` that the player hears of the looping music."""
        heard, enough = bytearray(), threading.Event()

        @ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int)
        def listen(_, stream, size):
            block = ctypes.string_at(stream, size)
            if len(heard) >= frames * FRAME_BYTES:
                enough.set()
            elif heard or any(block):
                heard.extend(block)

        music = ctypes.c_void_p(self.lib.Mix_LoadMUS(path_of(name)))
        self.lib.Mix_SetPostMix(listen, None)
        self.lib.Mix_PlayMusic(music, -1)
        enough.wait(30)
        self.lib.Mix_FreeMusic(music)
        self.lib.Mix_SetPostMix(None, None)
        return samples_of(heard)[:frames]


def path_of(name):
    return os.fsencode(pathlib.Path(os.environ["ASSET_DIR"], name + ".mp3"))


def samples_of(data):
    return np.frombuffer(data, np.int16).reshape(-1, 2).astype(np.float32) / 32768


def level(samples):
    return 10 * np.log10(np.mean(samples**2) + 1e-12)


def levels(samples, seconds):
    """The level of each stretch of that length."""
    step = round(seconds * RATE)
    return [level(samples[i:i + step]) for i in range(0, len(samples) - step + 1, step)]


def peak(samples):
    return np.abs(samples).max()


def frames_per_bar(name):
    tune = (TUNES / f"{name}.abc").read_text(encoding="utf-8")
    beats = int(re.search(r"^M:(\d+)/4", tune, re.M)[1])
    return beats * 60 * RATE / int(re.search(r"^Q:1/4=(\d+)", tune, re.M)[1])


def click(samples, at):
    """How many times more jagged the wave is at that frame than in the 10 ms on either side."""
    jaggedness = np.diff(samples[at - 441:at + 441], n=3, axis=0)
    before, here, behind = np.split(jaggedness, [432, 448])
    return peak(here) / max(peak(before), peak(behind))


class SoundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.mixer = Mixer()
        cls.addClassCleanup(cls.mixer.close)
        cls.sounds = {name: cls.mixer.decode(name) for name in MUSIC | EFFECTS}

    def assertBetween(self, value, low, high):
        self.assertTrue(low <= value <= high, f"{value} is not between {low} and {high}")

    def test_lengths(self):
        for name, limits in (MUSIC | EFFECTS).items():
            with self.subTest(name):
                self.assertBetween(len(self.sounds[name]) / RATE, *limits)

    def test_music_is_evenly_loud(self):
        for name in MUSIC:
            with self.subTest(name):
                self.assertBetween(level(self.sounds[name]), -27, -24)
                self.assertLess(np.ptp(levels(self.sounds[name], 4)), 7)

    def test_effects_start_at_once_stand_out_and_die_away(self):
        exam = level(self.sounds["AnswerBg"])
        for name in EFFECTS:
            with self.subTest(name):
                sound = self.sounds[name]
                self.assertGreater(level(sound[:RATE // 50]), -33)
                self.assertBetween(max(levels(sound, 0.05)) - exam, 4, 16)
                self.assertLess(level(sound[-RATE // 100:]), -55)

    def test_nothing_clips_even_over_the_exam_music(self):
        # The bomb's last second sets off three effects at once.
        blast = sum(self.sounds[name][:RATE // 5] for name in ("Za", "bomb", "daojishi"))
        for name, sound in (self.sounds | {"blast": blast}).items():
            with self.subTest(name):
                beneath = 0 if name in MUSIC else peak(self.sounds["AnswerBg"])
                self.assertLess(peak(sound) + beneath, 0.99)

    def test_music_loops_on_the_beat_without_gap_or_click(self):
        margin = RATE // 10
        for name in MUSIC:
            with self.subTest(name):
                once = self.sounds[name]
                seam, bar = len(once), frames_per_bar(name)
                self.assertAlmostEqual(seam, round(seam / bar) * bar, delta=0.015 * RATE)

                heard = self.mixer.loop(name, seam + margin)
                np.testing.assert_allclose(heard[seam:], once[:margin], atol=1e-3)
                self.assertGreater(min(levels(heard[seam - margin:], 0.002)), -55)
                self.assertLess(click(heard, seam), 2)


if __name__ == "__main__":
    unittest.main()
