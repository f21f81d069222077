"""Bakes each world's ambience into assets/sounds/, each one seamless stereo loop: the canyon's wind
in the rocks, distant birds and crickets; the harbour's lapping water, gulls and a ship's horn; the
forest's breeze in the leaves, songbirds, a woodpecker and a stream; the glacier's howling wind and
creaking ice; the city's traffic, horns and a far siren.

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


def calls(n, rng, count, make, level, spread=0.8, far_hz=DISTANCE_HZ):
    """`count` calls made by `make(rng)`, each somewhere in the loop and the stereo field, with
    the top taken off by distance."""
    out = np.zeros((2, n))
    for _ in range(count):
        call = level * make(rng)
        kit.place(out, kit.pan(call, rng.uniform(-spread, spread)), rng.integers(0, n), wrap=True)
    return kit.spectral(out, kit.lowpass(far_hz, 2))


def lapping(n, rng):
    """Water against the quay: a wash that swells with each small wave, and its slap."""
    sides = []
    for _ in range(2):
        wash = kit.band_noise(n, 150, 1800, rng)
        # A wave about every 2.4 s, each a little different, whole numbers of them in the loop.
        waves = int(LOOP_SECONDS / 2.4)
        swell = 0.5 + 0.5 * np.sin(2 * np.pi * waves * np.arange(n) / n + rng.uniform(0, 6.3))
        sides.append(wash * (0.25 + swell**3) * kit.loop_wander(n, 0.2, rng, 0.3))
    return np.stack(sides)


def gull_cry(rng):
    """A gull's cry: a few harsh rising-then-falling calls, rich in harmonics."""
    out = np.zeros(kit.samples(1.6))
    at = 0
    for _ in range(rng.integers(2, 5)):
        length = kit.samples(rng.uniform(0.16, 0.26))
        base = rng.uniform(1100, 1500)
        sweep = base * (1 + 0.35 * np.sin(np.linspace(0, np.pi, length)))
        tone = sum(kit.sine(sweep * k, length) / k**1.3 for k in range(1, 6))
        kit.place(out, tone * kit.strike(length, 0.02, 0.12), at)
        at += length + kit.samples(rng.uniform(0.04, 0.12))
    return out


def ship_horn(rng):
    """A ship's horn far across the water: two low notes, held."""
    length = kit.samples(2.6)
    env = kit.hold(length, 0.15, 2.0, 0.45)
    tone = sum(kit.sine(rng.uniform(108, 112) * k, length) / k for k in range(1, 7))
    return tone * env * 0.6


def harbour_ambience(rng):
    n = kit.samples(LOOP_SECONDS)
    out = 0.8 * lapping(n, rng)
    out += calls(n, rng, 6, gull_cry, 0.35, far_hz=4000)
    out += calls(n, rng, 1, ship_horn, 0.35, spread=0.5, far_hz=900)
    # The breeze off the sea, under everything.
    out += 0.3 * kit.band_noise(n, 80, 600, rng) * kit.loop_wander(n, 0.1, rng, 0.5)
    return kit.normalise(out, -6.0)


def songbird(rng):
    """A songbird's phrase: a run of quick notes, up and down, with a trill at its end."""
    notes = rng.integers(4, 8)
    out = np.zeros(kit.samples(1.8))
    at = 0
    pitch = rng.uniform(2800, 3800)
    for i in range(notes):
        length = kit.samples(rng.uniform(0.05, 0.11))
        pitch *= rng.choice([0.85, 0.92, 1.08, 1.15])
        note = kit.sine(pitch * (1 + 0.04 * kit.sine(60, length)), length)
        kit.place(out, note * kit.strike(length, 0.005, 0.05), at)
        at += length + kit.samples(0.02)
    trill = kit.samples(0.35)
    kit.place(
        out,
        kit.sine(pitch * (1 + 0.08 * np.sign(kit.sine(28, trill))), trill)
        * kit.strike(trill, 0.01, 0.2),
        at,
    )
    return out


def woodpecker(rng):
    """A woodpecker's drum on a far trunk: a fast roll of knocks that slows and softens."""
    out = np.zeros(kit.samples(1.2))
    at, gap = 0.0, 0.045
    for k in range(rng.integers(10, 16)):
        knock = kit.modes(
            kit.samples(0.05), [820, 1900, 3100], [0.012, 0.008, 0.005], [1, 0.5, 0.3], rng
        )
        kit.place(out, knock * 0.92**k, kit.samples(at))
        at += gap
        gap *= 1.03
    return out


def stream(n, rng):
    """A stream over stones: a steady rush and many small bright ripples."""
    rush = kit.band_noise(n, 300, 2500, rng) * kit.loop_wander(n, 0.4, rng, 0.2)
    ripples = np.zeros(n)
    for _ in range(int(LOOP_SECONDS * 30)):
        length = kit.samples(0.03)
        bubble = kit.sine(
            kit.glide(rng.uniform(900, 2200), rng.uniform(1400, 3200), length, 0.01), length
        )
        kit.place(
            ripples,
            bubble * kit.strike(length, 0.002, 0.01) * rng.uniform(0.05, 0.2),
            rng.integers(0, n),
            wrap=True,
        )
    return 0.15 * rush + ripples


def forest_ambience(rng):
    n = kit.samples(LOOP_SECONDS)
    # A breeze in the leaves: higher and softer than the canyon's wind.
    leaves = np.stack(
        [
            kit.band_noise(n, 700, 5000, rng) * np.maximum(kit.loop_wander(n, 0.15, rng, 0.8), 0.1)
            for _ in range(2)
        ]
    )
    out = 0.16 * leaves
    out += kit.pan(stream(n, rng), -0.5) * 0.6
    out += calls(n, rng, 7, songbird, 0.3)
    out += calls(n, rng, 2, woodpecker, 0.3, far_hz=4000)
    return kit.normalise(out, -6.0)


def ice_creak(rng):
    """Ice shifting: a slow groan that bends in pitch, and now and then a sharp crack."""
    length = kit.samples(rng.uniform(0.8, 1.6))
    pitch = kit.glide(rng.uniform(70, 110), rng.uniform(140, 220), length, 0.5)
    groan = sum(kit.sine(pitch * k, length) / k for k in range(1, 5))
    groan *= (1 + 0.6 * np.sign(kit.sine(pitch / 9, length))) * kit.hold(
        length, 0.2, length / kit.RATE - 0.5, 0.3
    )
    if rng.uniform() < 0.5:
        crack = kit.white(kit.samples(0.08), rng) * kit.strike(kit.samples(0.08), 0.001, 0.015)
        kit.place(groan, 2.5 * crack, 0)
    return groan


def glacier_ambience(rng):
    n = kit.samples(LOOP_SECONDS)
    sides = []
    for _ in range(2):
        roar = kit.band_noise(n, 80, 900, rng) * kit.loop_wander(n, 0.15, rng, 0.5)
        # The wind howls over the ice edges: two moaning tones that wander in pitch.
        howl = kit.spectral(
            kit.white(n, rng),
            kit.resonance(520, 6, 24),
            kit.resonance(760, 8, 18),
            kit.bandpass(300, 1600),
        )
        howl = howl / (np.std(howl) * 3) * np.maximum(kit.loop_wander(n, 0.1, rng, 0.9), 0.05)
        sides.append(roar + 0.5 * np.clip(howl, -1, 1))
    out = np.stack(sides) * np.maximum(kit.loop_wander(n, 0.08, rng, 0.7), 0.3)
    out += calls(n, rng, 4, ice_creak, 0.16, far_hz=2500)
    return kit.normalise(out, -6.0)


def car_horn(rng):
    """A car's horn a few streets away: one or two short blasts of a two-tone chord."""
    out = np.zeros(kit.samples(1.0))
    base = rng.uniform(380, 460)
    for k in range(rng.integers(1, 3)):
        length = kit.samples(rng.uniform(0.15, 0.35))
        tone = sum(kit.sine(base * r * h, length) / h for r in (1, 1.26) for h in range(1, 5))
        kit.place(
            out,
            tone * kit.hold(length, 0.01, length / kit.RATE - 0.05, 0.04),
            kit.samples(k * 0.45),
        )
    return out


def siren(rng):
    """A siren far off across the city, wailing up and down."""
    length = kit.samples(6.0)
    pitch = 900 + 350 * np.sin(2 * np.pi * 0.35 * kit.times(length))
    tone = kit.sine(pitch, length) + 0.3 * kit.sine(pitch * 2, length)
    return tone * kit.hold(length, 1.5, 3.0, 1.5)


def city_ambience(rng):
    n = kit.samples(LOOP_SECONDS)
    # Traffic below: a low rumble with cars swelling past, and the hum of the roofs' machines.
    traffic = np.stack(
        [kit.band_noise(n, 40, 700, rng) * kit.loop_wander(n, 0.3, rng, 0.5) for _ in range(2)]
    )
    hum = kit.sine(120, n) * 0.03 + kit.sine(240, n) * 0.015
    out = traffic + hum
    out += calls(n, rng, 4, car_horn, 0.1, far_hz=2500)
    out += calls(n, rng, 1, siren, 0.06, spread=0.6, far_hz=2000)
    return kit.normalise(out, -6.0)


AMBIENCES = {
    "canyon_ambience": (canyon_ambience, 21),
    "harbour_ambience": (harbour_ambience, 22),
    "forest_ambience": (forest_ambience, 23),
    "glacier_ambience": (glacier_ambience, 24),
    "city_ambience": (city_ambience, 25),
}


def main(folder):
    kit.bake(AMBIENCES, folder, QUALITY)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/sounds")
