"""Bakes the level editor's sounds into assets/sounds/: a piece made, deleted, moved and turned,
and the call that starts a test ride.

Run with Debian's python3 (python3-numpy) and sox: python3 art/sounds/editor_sounds.py assets/sounds
Layered from noise, tones and struck bodies by the sound kit; the same seeds give the same bytes
every time, and the printed measurements stand in for listening. The editor cuts a sound played
once after half a second, so those stay shorter; the two loops are seamless.
"""

import sys

import numpy as np

import synth as kit

PLANK_MODES = np.array([310.0, 742.0, 1310.0, 2080.0])  # Hz: a plank knocked on its girder
PLANK_DECAYS = np.array([0.09, 0.05, 0.03, 0.02])  # s
RATCHET_RATE = 12  # clicks a second while a piece turns
GO_NOTES = ((660.0, 0.0, 0.12), (660.0, 0.26, 0.12), (990.0, 0.52, 0.32))  # Hz, start s, length s


def knock(n, rng, pitch, decay):
    """A plank struck: a few wooden modes over a soft thump."""
    ring = kit.modes(n, PLANK_MODES * pitch, PLANK_DECAYS * decay, [1.0, 0.5, 0.25, 0.12], rng)
    thump = kit.sine(kit.glide(150 * pitch, 60, n, 0.03), n) * kit.strike(n, 0.001, 0.04)
    return ring * kit.strike(n, 0.0008, 0.2) + 0.7 * thump


def piece_create(rng):
    """A piece set down: a quick lift of air, then its planks knocking onto the track."""
    n = kit.samples(0.42)
    out = np.zeros(n)
    puff = kit.band_noise(n, 500, 3500, rng) * kit.hold(n, 0.02, 0.03, 0.05)
    kit.place(out, 0.25 * puff, 0)
    kit.place(out, knock(n, rng, 1.0, 1.0), kit.samples(0.06))
    kit.place(out, 0.45 * knock(n, rng, 1.12, 0.7), kit.samples(0.11))
    out = np.stack([out, np.roll(out, 37)])
    return kit.normalise(kit.fade_out(out, 0.08), -5.0)


def piece_delete(rng):
    """A piece thrown away: a whoosh that falls in pitch and a dull crunch as it goes."""
    n = kit.samples(0.45)
    t = kit.times(n)
    sweep = kit.band_noise(n, 300, 5000, rng) * kit.hold(n, 0.01, 0.12, 0.12)
    fall = kit.sine(kit.glide(900, 180, n, 0.12), n) * kit.strike(n, 0.004, 0.14)
    crunch = kit.band_noise(n, 150, 1600, rng) * kit.strike(n, 0.002, 0.07)
    out = 0.5 * kit.spectral(sweep, kit.lowpass(2500)) * (1 - t / t[-1]) + 0.4 * fall
    kit.place(out, 0.8 * crunch, kit.samples(0.16))
    out = np.stack([out, np.roll(out, 29)])
    return kit.normalise(kit.fade_out(out, 0.08), -5.0)


def piece_move(rng):
    """A piece dragged across the view: a soft slide of air that breathes, seamless."""
    n = kit.samples(2.0)
    out = np.zeros((2, n))
    for side in (-0.4, 0.4):
        slide = kit.band_noise(n, 350, 2200, rng) * kit.loop_wander(n, 2, rng, 0.35)
        out += kit.pan(kit.spectral(slide, kit.resonance(900, 1.2, 3)), side)
    return kit.normalise(out, -16.0)


def piece_turn(rng):
    """A piece turned: the ticks of a ratchet over the same soft slide, seamless."""
    n = kit.samples(2.0)
    clicks = np.zeros(n)
    length = kit.samples(0.02)
    for k in range(int(2.0 * RATCHET_RATE)):
        tick = kit.band_noise(length, 1800, 7000, rng) * kit.strike(length, 0.0002, 0.004)
        tick += 0.5 * kit.sine(2400, length) * kit.strike(length, 0.0003, 0.006)
        kit.place(clicks, rng.uniform(0.7, 1.0) * tick, kit.samples(k / RATCHET_RATE), wrap=True)
    slide = kit.band_noise(n, 350, 2200, rng) * kit.loop_wander(n, 2, rng, 0.3)
    out = np.stack([clicks + 0.25 * slide, np.roll(clicks, 41) + 0.25 * slide])
    return kit.normalise(out, -12.0)


def ride_go(rng):
    """The test ride's start: two short calls and a higher one, as at a start line."""
    n = kit.samples(0.95)
    out = np.zeros(n)
    for freq, start, length in GO_NOTES:
        m = kit.samples(length + 0.1)
        tone = kit.sine(freq, m) + 0.3 * kit.sine(2 * freq, m) + 0.12 * kit.sine(3 * freq, m)
        kit.place(out, tone * kit.hold(m, 0.005, length, 0.06), kit.samples(start))
    out = kit.spectral(out, kit.lowpass(5000))
    return kit.normalise(kit.fade_out(np.stack([out, out]), 0.05), -6.0)


SOUNDS = {
    "piece_create": (piece_create, 31),
    "piece_delete": (piece_delete, 32),
    "piece_move": (piece_move, 33),
    "piece_turn": (piece_turn, 34),
    "ride_go": (ride_go, 35),
}


def main(folder):
    kit.bake(SOUNDS, folder)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/sounds")
