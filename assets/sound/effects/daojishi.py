"""The bomb's clockwork: a tick and its softer recoil, long over before the next second."""

from synth import after, mix, noise, overdriven, ring, struck

LOUDNESS = -23  # It comes ten times running, so it stays below the other effects.


def knock(hertz, strength):
    return mix(struck(noise(0.03, lambda t: 7000), 0.6 * strength, 0.004),
               ring(hertz, strength, 0.028),
               ring(hertz * 1.58, 0.5 * strength, 0.016),
               ring(hertz * 2.71, 0.3 * strength, 0.008))


def render():
    return overdriven(mix(knock(1320, 1.0), after(0.12, knock(930, 0.35))), 1.2)
