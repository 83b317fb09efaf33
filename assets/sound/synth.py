"""Building blocks of the effects that no instrument can play. A sound is a list of samples."""

import itertools
import math
import random

RATE = 44100


def tone(seconds, hertz):
    """A sine whose pitch at time t is hertz(t)."""
    steps = (math.tau * hertz(i / RATE) / RATE for i in range(round(seconds * RATE)))
    return [math.sin(phase) for phase in itertools.accumulate(steps)]


def noise(seconds, cutoff):
    """Noise below cutoff(t) hertz, about equally strong at any cutoff."""
    dice = random.Random(1)  # Every build makes the same bang.
    first = second = 0.0
    sound = []
    for i in range(round(seconds * RATE)):
        openness = 1 - math.exp(-math.tau * cutoff(i / RATE) / RATE)
        first += openness * (dice.uniform(-1, 1) - first)
        second += openness * (first - second)
        sound.append(second / math.sqrt(openness))
    return sound


def struck(sound, strength, decay):
    """The sound as if hit: up within a millisecond, then down to a third every `decay` seconds."""
    return [sample * strength * min(1, 1000 * i / RATE) * math.exp(-i / RATE / decay)
            for i, sample in enumerate(sound)]


def ring(hertz, strength, decay):
    """One partial of a knocked object, until it has died away."""
    return struck(tone(7 * decay, lambda t: hertz), strength, decay)


def after(seconds, sound):
    return [0.0] * round(seconds * RATE) + sound


def mix(*sounds):
    return [sum(samples) for samples in itertools.zip_longest(*sounds, fillvalue=0.0)]


def overdriven(sound, drive):
    """Rounds off the peaks, which adds the overtones that let a small speaker suggest a thud."""
    return [math.tanh(drive * sample) for sample in sound]
