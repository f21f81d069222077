"""Bakes the canyon's ambience into assets/sounds/: wind in the rocks, a few distant birds and
crickets, as one seamless stereo loop.

Run with Debian's python3 (python3-numpy) and sox: python3 art/sounds/ambience.py assets/sounds
Every layer is periodic over the loop: the filters work on the whole loop's spectrum, the wind's
swells are periodic, and calls that run past the end wrap round to its start.
"""

import sys
from pathlib import Path

import numpy as np

import synth as kit

LOOP_SECONDS = 24.0
BIRD_CALLS = 5
CRICKET_HZ = 4600  # the wing's tone
CRICKET_PULSE = 0.012  # s of one pulse
CRICKET_PULSES = 4  # pulses in a chirp
DISTANCE_HZ = 5000  # air takes the top off what is far away
QUALITY = 2  # noise costs Vorbis much; wind needs little


def wind(n, rng):
    """Air over rock: a low roar and a thin whistle, each swelling slowly, a little different on
    each side."""
    sides = []
    for _ in range(2):
        roar = kit.band_noise(n, 60, 500, rng) * kit.loop_wander(n, 0.2, rng, 0.45)
        whistle = kit.spectral(
            kit.white(n, rng), kit.resonance(900, 3, 18), kit.bandpass(400, 2200)
        )
        whistle = whistle / (np.std(whistle) * 3.5) * kit.loop_wander(n, 0.15, rng, 0.7)
        sides.append(roar + 0.35 * np.maximum(whistle, -1))
    shared = kit.band_noise(n, 60, 400, rng) * kit.loop_wander(n, 0.1, rng, 0.5)
    # Gusts come and go: between them the air is nearly still.
    gusts = np.maximum(kit.loop_wander(n, 0.12, rng, 0.9), 0.15)
    return (np.stack(sides) * 0.7 + 0.5 * shared) * gusts


def bird_call(rng):
    """One call: two to four falling whistles with a flutter."""
    notes = rng.integers(2, 5)
    top = rng.uniform(2600, 4200)
    length = kit.samples(0.14)
    gap = kit.samples(rng.uniform(0.05, 0.1))
    call = np.zeros(notes * (length + gap))
    for i in range(notes):
        sweep = kit.glide(top * (1 - 0.05 * i), top * 0.7, length, 0.05)
        flutter = 1 + 0.03 * kit.sine(38, length)
        note = kit.sine(sweep * flutter, length) * kit.strike(length, 0.01, 0.04)
        kit.place(call, note, i * (length + gap))
    return call


def cricket(n, rng, period, level):
    """A cricket chirping steadily, each chirp a short train of pulses of one tone."""
    out = np.zeros(n)
    pulse = kit.samples(CRICKET_PULSE)
    tone = kit.sine(CRICKET_HZ * rng.uniform(0.95, 1.05), pulse) * np.hanning(pulse)
    chirps = int(LOOP_SECONDS / period)
    for c in range(chirps):
        for p in range(CRICKET_PULSES):
            at = kit.samples(c * period + p * 2 * CRICKET_PULSE)
            kit.place(out, tone * rng.uniform(0.7, 1.0), at, wrap=True)
    # It sings for a while, then rests, then starts again.
    return out * level * np.clip(kit.loop_wander(n, 0.12, rng, 1.2) - 0.6, 0, 1)


def canyon_ambience(rng):
    n = kit.samples(LOOP_SECONDS)
    out = wind(n, rng)
    birds = np.zeros((2, n))
    for _ in range(BIRD_CALLS):
        call = 0.3 * bird_call(rng)
        kit.place(birds, kit.pan(call, rng.uniform(-0.8, 0.8)), rng.integers(0, n), wrap=True)
    out += kit.spectral(birds, kit.lowpass(DISTANCE_HZ, 2))
    # A chirp period that divides the loop, so the wrap keeps the beat.
    for period, side, level in ((0.5, -0.6, 0.09), (0.6, 0.7, 0.06)):
        out += kit.pan(cricket(n, rng, period, level), side)
    return kit.normalise(out, -6.0)


def main(folder):
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    path = folder / "canyon_ambience.ogg"
    kit.encode(canyon_ambience(np.random.default_rng(21)), path, QUALITY)
    print(kit.report("canyon_ambience", kit.measure(path)))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/sounds")
