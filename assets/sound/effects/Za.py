"""A wrong answer: a smack, a hollow bonk on the head, and the head wobbling like a spring."""

import math

from synth import after, mix, noise, overdriven, ring, struck, tone

LOUDNESS = -20


def wobble(t):
    return (230 + 190 * t) * (1 + 0.22 * math.exp(-2.5 * t) * math.sin(math.tau * 13 * t))


def render():
    smack = struck(noise(0.15, lambda t: 4500), 1.0, 0.018)
    thump = struck(tone(0.4, lambda t: 85 + 330 * math.exp(-t / 0.025)), 1.0, 0.06)
    bonk = mix(ring(520, 0.7, 0.06), ring(1230, 0.4, 0.035), ring(2140, 0.2, 0.02))
    spring = struck(overdriven(tone(0.8, wobble), 3), 0.3, 0.17)
    return overdriven(mix(smack, thump, bonk, after(0.08, spring)), 2.2)
