"""The bomb goes off: a crack, a boom that rolls away, and bits of classroom coming down."""

import math

from synth import after, mix, noise, overdriven, ring, struck, tone

LOUDNESS = -13.5

# When each piece lands, and its pitch.
DEBRIS = [(0.55, 1900), (0.68, 1150), (0.76, 2600), (0.93, 1500), (1.08, 820), (1.27, 2200)]


def render():
    crack = struck(noise(0.3, lambda t: 8000), 1.2, 0.04)
    boom = struck(tone(1.8, lambda t: 45 + 120 * math.exp(-t / 0.08)), 0.9, 0.28)
    roar = struck(noise(2.0, lambda t: 260 + 3200 * math.exp(-t / 0.18)), 3.0, 0.34)
    debris = [after(time, ring(hertz, 0.09 / time, 0.012)) for time, hertz in DEBRIS]
    blast = overdriven(mix(crack, boom, roar, *debris), 1.4)
    # The last tick and the hit start with this sound; a short fizz lets their peaks pass first.
    fizz = struck(noise(0.12, lambda t: 9000), 0.25, 0.08)
    return mix(fizz, after(0.12, blast))
