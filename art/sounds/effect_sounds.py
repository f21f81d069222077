"""Bakes the game's other effects into assets/sounds/: the bomb, the fire, the save point's chime,
the coin, the result pages' sparkle and swish, the interface clicks and the menu's bang, bike rev
and idle, splash and water loop.

Run with Debian's python3 (python3-numpy) and sox: python3 art/sounds/effect_sounds.py assets/sounds
Like the ride's sounds they are layered from noise, tones and struck bodies by the sound kit; the
same seeds give the same bytes every time, and the printed measurements stand in for listening.
"""

import sys

import numpy as np

import ride_sounds as ride
import synth as kit

IDLE_RATE = 0.75  # of the engine loop's revs, for the menu bike ticking over
CHIME_NOTES = (784.0, 1046.5, 1318.5)  # Hz: G5, C6, E6, rising
COIN_NOTES = (987.8, 1318.5)  # Hz: B5 then E6
# D major's pentatonic from D6 up, in the key of the jingles.
SPARKLE_NOTES = (1174.7, 1318.5, 1480.0, 1760.0, 1975.5, 2349.3)  # Hz
SPARKLE_STEP = 0.07  # s between its notes
BELL_RATIOS = np.array([1.0, 2.76, 5.40, 8.93])  # a small struck bar's partials


def boom(n, rng, top_hz, decay):
    """The low body of a blast: a falling sine and a push of deep noise."""
    body = kit.sine(kit.glide(top_hz, 42, n, 0.08), n) * kit.strike(n, 0.004, decay * 0.6)
    push = kit.band_noise(n, 25, 220, rng) * kit.strike(n, 0.003, decay * 1.4)
    return body + 0.9 * push


def crack(n, rng, decay):
    """The sharp front of a blast, wide open across the spectrum."""
    return kit.band_noise(n, 300, 9000, rng) * kit.strike(n, 0.0004, decay)


def bomb(rng):
    n = kit.samples(2.6)
    blast = boom(n, rng, 110, 0.3) + 0.8 * crack(n, rng, 0.05)
    rumble = kit.band_noise(n, 30, 160, rng) * kit.strike(n, 0.05, 0.9) * kit.wander(n, 6, rng, 0.3)
    out = kit.pan(kit.soft_clip(blast, 2.5) + 0.5 * rumble, 0)
    # Dirt and stones rain back down for a second.
    count = 120
    when = 0.05 + rng.exponential(0.35, count)
    out += ride.gravel(n, rng, when, 0.3 * np.exp(-when / 0.7) * rng.uniform(0.3, 1, count))
    return kit.normalise(kit.fade_out(ride.limit(out, 2.0), 0.3), -2.5)


def fire_whoosh(rng):
    n = kit.samples(1.6)
    out = np.zeros((2, n))
    # The flame catches low and climbs: each band swells a little later than the one below.
    bands = ((120, 700, 0.0, 0.55), (500, 2200, 0.06, 0.45), (1800, 6000, 0.12, 0.3))
    for low, high, at, decay in bands:
        band = kit.band_noise(n, low, high, rng) * kit.wander(n, 14, rng, 0.35)
        envelope = np.zeros(n)
        kit.place(envelope, kit.strike(n, 0.12, decay), kit.samples(at))
        out += kit.pan(band * envelope, rng.uniform(-0.3, 0.3))
    crackles = np.zeros(n)
    for _ in range(40):
        length = kit.samples(0.006)
        tick = kit.band_noise(length, 1500, 7000, rng) * kit.strike(length, 0.0002, 0.0015)
        kit.place(crackles, rng.uniform(0.2, 1) * tick, kit.samples(rng.uniform(0.05, 1.1)))
    out += 0.4 * np.stack([crackles, np.roll(crackles, 211)])
    return kit.normalise(kit.fade_out(ride.limit(out, 1.6), 0.2), -3.0)


def bell(n, freq, decay, rng):
    amps = np.array([1.0, 0.35, 0.14, 0.06])
    ring = kit.modes(n, freq * BELL_RATIOS, decay * np.array([1, 0.5, 0.3, 0.2]), amps, rng)
    return ring * kit.strike(n, 0.001, 10)


def save_chime(rng):
    n = kit.samples(1.5)
    out = np.zeros((2, n))
    for i, freq in enumerate(CHIME_NOTES):
        note = bell(n, freq, 0.5, rng)
        kit.place(out, kit.pan(note, -0.3 + 0.3 * i), kit.samples(0.09 * i))
    return kit.normalise(kit.fade_out(out, 0.3), -4.0)


def reward_sparkle(rng):
    """Stars landing on the result page: a quick run up of small bells, left to right, with a
    glitter of tiny ticks over it."""
    n = kit.samples(1.4)
    out = np.zeros((2, n))
    for i, freq in enumerate(SPARKLE_NOTES):
        note = bell(n, freq, 0.35, rng) * (0.7 + 0.3 * rng.uniform())
        kit.place(
            out,
            kit.pan(note, -0.6 + 1.2 * i / (len(SPARKLE_NOTES) - 1)),
            kit.samples(SPARKLE_STEP * i),
        )
    for _ in range(30):
        length = kit.samples(0.004)
        glint = kit.band_noise(length, 6000, 12000, rng) * kit.strike(length, 0.0002, 0.001)
        at = kit.samples(rng.uniform(0.05, 0.8))
        kit.place(out, kit.pan(rng.uniform(0.1, 0.3) * glint, rng.uniform(-0.8, 0.8)), at)
    return kit.normalise(kit.fade_out(out, 0.3), -4.0)


def page_open(rng):
    """A page sliding in: a soft swish of air, quieter than any click."""
    n = kit.samples(0.45)
    swish = kit.band_noise(n, 400, 3000, rng) * kit.hold(n, 0.06, 0.1, 0.08)
    swish = kit.spectral(swish, kit.resonance(1200, 1.5, 4))
    return kit.normalise(kit.fade_out(np.stack([swish, np.roll(swish, 53)]), 0.1), -10.0)


def square(freq, n, top=8000):
    """A band-limited square wave: the odd harmonics below `top` Hz."""
    t = kit.times(n)
    out = np.zeros(n)
    for k in range(1, int(top / freq) + 1, 2):
        out += np.sin(2 * np.pi * k * freq * t) / k
    return out


def coin(rng):
    n = kit.samples(0.5)
    first, second = COIN_NOTES
    out = square(first, n) * kit.hold(n, 0.002, 0.06, 0.01)
    tail = square(second, n) * kit.strike(n, 0.002, 0.14) + 0.3 * bell(n, 2 * second, 0.2, rng)
    kit.place(out, tail, kit.samples(0.07))
    out = kit.spectral(out, kit.lowpass(6000, 2))
    return kit.normalise(kit.fade_out(out, 0.05), -4.0)


def tick(n, rng, freq, decay):
    """A small plastic click: a snap of noise over a short ring."""
    snap = kit.band_noise(n, 2000, 9000, rng) * kit.strike(n, 0.0001, 0.002)
    ring = kit.sine(freq, n) * kit.strike(n, 0.0003, decay)
    return snap + 0.6 * ring


def button_click(rng):
    n = kit.samples(0.09)
    return kit.normalise(kit.fade_out(tick(n, rng, 1800, 0.012), 0.02), -6.0)


def toggle_click(rng):
    # A switch: pressed down, then let go a little higher.
    n = kit.samples(0.14)
    out = 0.8 * tick(n, rng, 1400, 0.01)
    kit.place(out, 0.6 * tick(n, rng, 2300, 0.008), kit.samples(0.06))
    return kit.normalise(kit.fade_out(out, 0.02), -6.0)


def menu_bang(rng):
    n = kit.samples(1.4)
    blast = boom(n, rng, 120, 0.18) + crack(n, rng, 0.03)
    echo = np.zeros(n)
    kit.place(echo, 0.3 * kit.spectral(blast, kit.lowpass(1200, 2)), kit.samples(0.19))
    out = np.stack([blast + echo, blast + np.roll(echo, kit.samples(0.03))])
    return kit.normalise(kit.fade_out(ride.limit(out, 2.2), 0.2), -2.5)


def bike_idle(rng):
    loop = ride.engine_loop(rng)
    return kit.normalise(kit.resample_loop(loop, int(round(loop.size / IDLE_RATE))), -4.0)


def bike_rev(rng):
    """Two blips of the throttle from idle, as the game's pitch would play the engine loop."""
    loop = ride.engine_loop(rng)
    n = kit.samples(2.8)
    t = kit.times(n)
    rate = np.full(n, 0.8)
    for at, top in ((0.25, 2.2), (1.25, 2.4)):
        rise = np.clip((t - at) / 0.18, 0, 1)
        fall = np.exp(-np.maximum(t - at - 0.35, 0) / 0.25)
        rate += (top - 0.8) * rise * fall
    out = kit.vary_rate(loop, rate) * (0.6 + 0.4 * (rate - 0.8) / 1.6)
    return kit.normalise(kit.fade_out(out, 0.3), -3.0)


def bubbles(n, rng, count, spread, wrap=False):
    """Little air pockets popping: short rising tones."""
    out = np.zeros(n)
    for _ in range(count):
        length = kit.samples(rng.uniform(0.02, 0.07))
        start_hz = rng.uniform(350, 1300)
        chirp = kit.sine(kit.glide(start_hz, start_hz * 1.8, length, 0.03)[::-1], length)
        chirp *= kit.strike(length, 0.001, length / kit.RATE / 3)
        kit.place(out, rng.uniform(0.2, 1) * chirp, kit.samples(rng.uniform(0, spread)), wrap)
    return out


def water_splash(rng):
    n = kit.samples(1.5)
    plunge = kit.band_noise(n, 200, 6000, rng) * kit.strike(n, 0.01, 0.18)
    plop = kit.sine(kit.glide(220, 90, n, 0.05), n) * kit.strike(n, 0.002, 0.08)
    spray = kit.band_noise(n, 2500, 10000, rng) * kit.strike(n, 0.03, 0.35)
    fall = bubbles(n, rng, 40, 1.0) * np.exp(-kit.times(n) / 0.6)
    mono = plunge + 0.7 * plop + 0.35 * spray + 0.3 * fall
    out = np.stack([mono, np.roll(mono, 97)])
    return kit.normalise(kit.fade_out(ride.limit(out, 1.5), 0.3), -3.0)


def water_loop(rng):
    """Water running over stones, seamless: every layer is periodic over the loop."""
    n = kit.samples(6.0)
    out = np.zeros((2, n))
    for side in (-0.5, 0.5):
        rush = kit.band_noise(n, 250, 4500, rng) * kit.loop_wander(n, 3, rng, 0.3)
        trickle = bubbles(n, rng, 90, 6.0, wrap=True)
        out += kit.pan(0.6 * rush + trickle, side)
    return kit.normalise(out, -6.0)


SOUNDS = {
    "bomb": (bomb, 11),
    "fire_whoosh": (fire_whoosh, 12),
    "save_chime": (save_chime, 13),
    "coin": (coin, 14),
    "reward_sparkle": (reward_sparkle, 20),
    "page_open": (page_open, 22),
    "button_click": (button_click, 15),
    "toggle_click": (toggle_click, 16),
    "menu_bang": (menu_bang, 17),
    "bike_idle": (bike_idle, 1),
    "bike_rev": (bike_rev, 1),
    "water_splash": (water_splash, 18),
    "water_loop": (water_loop, 19),
}


def main(folder):
    kit.bake(SOUNDS, folder)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/sounds")
