"""Bakes the ride's sounds into assets/sounds/: the engine loop, the crash, the landing and the skid.

Run with Debian's python3 (python3-numpy) and sox: python3 art/sounds/ride_sounds.py assets/sounds
Each sound is layered from noise and struck bodies, filtered and shaped with envelopes; the same
seeds give the same bytes every time. The measurements printed at the end stand in for listening.
"""

import sys

import numpy as np

import synth as kit

# The engine: a single cylinder firing 27 times a second, about 3,200 rpm: between idle and
# mid revs, so that the game can pitch it down a little and up an octave with speed.
LOOP_SECONDS = 1.0
FIRING_HZ = 27
PIPE_ECHO = 0.0048  # s: the exhaust pulse's trip down the pipe and back
PIPE_REFLECTION = 0.55  # of each echo's strength, inverted at the open end

# Gravel, from fine grit to pebbles: (low, high) Hz of each grain's noise.
GRAVEL_BANDS = [(4000, 10000), (2800, 7000), (1800, 4500), (1100, 3000), (700, 2000)]


def limit(x, drive):
    """Rounds off the highest peaks, so the body of a sound can be louder under the same peak."""
    return kit.soft_clip(x / np.abs(x).max(), drive)


def stroke_pulse(rng):
    """One combustion stroke as the exhaust hears it: a sharp pressure pulse ringing in the pipe."""
    n = kit.samples(0.03)
    t = kit.times(n)
    rise = rng.uniform(0.0006, 0.0009)
    pulse = (t / rise) * np.exp(1 - t / rise)
    rung = np.zeros(n)
    for echo in range(6):
        delay = kit.samples(PIPE_ECHO * (echo + rng.uniform(-0.04, 0.04)))
        kit.place(rung, (-PIPE_REFLECTION) ** echo * pulse, delay)
    return rung


def engine_strokes(rng):
    """Where each stroke falls in the loop, and how hard: no two quite alike, as in a real engine."""
    strokes = int(FIRING_HZ * LOOP_SECONDS)
    period = kit.samples(LOOP_SECONDS) / strokes
    # Half a period in, so that no stroke falls on the loop's join.
    starts = (np.arange(strokes) + 0.5 + rng.normal(0, 0.012, strokes)) * period
    strengths = rng.uniform(0.84, 1.0, strokes) * np.where(np.arange(strokes) % 2, 1.0, 0.94)
    return starts.astype(int), strengths, period


def engine_loop(rng):
    n = kit.samples(LOOP_SECONDS)
    starts, strengths, period = engine_strokes(rng)
    exhaust, roar, valves = np.zeros(n), np.zeros(n), np.zeros(n)
    roar_noise = kit.band_noise(n, 180, 3200, rng)
    tick_noise = kit.band_noise(n, 2500, 9000, rng)
    burst = kit.strike(kit.samples(0.03), 0.0004, 0.008)
    tick = kit.strike(kit.samples(0.006), 0.0001, 0.0007)
    for at, strength in zip(starts, strengths):
        kit.place(exhaust, strength * stroke_pulse(rng), at, wrap=True)
        kit.place(roar, strength * burst, at, wrap=True)
        # The valves tap twice a cycle, between the strokes.
        for phase in (0.32, 0.71):
            kit.place(valves, rng.uniform(0.6, 1.0) * tick, at + int(phase * period), wrap=True)
    roar *= roar_noise
    valves *= tick_noise
    # The intake draws in the half of the cycle away from the stroke.
    cycle = np.cos(np.pi * ((np.arange(n) % period) / period - 0.5)) ** 4
    intake = kit.band_noise(n, 350, 1500, rng) * np.roll(cycle, int(starts[0]))

    exhaust = kit.spectral(
        exhaust,
        kit.highpass(38, 2),
        kit.lowpass(2000, 2),
        kit.resonance(110, 1.2, 5),
        kit.resonance(240, 1.5, 4),
        kit.resonance(680, 1.8, 3),
    )
    exhaust /= np.abs(exhaust).max()
    mix = limit(exhaust + 0.32 * roar + 0.045 * valves + 0.06 * intake, 1.8)
    # Clipping adds some fizz; the muffler takes the top back off. All of it stays periodic.
    mix = kit.spectral(mix, kit.highpass(30, 2), kit.lowpass(5500, 2))
    return kit.normalise(mix, -3.0)


def gravel(n, rng, when, loudness, stereo=True):
    """Grit and stones thrown about: a short rattling grain at each time in `when` (s)."""
    out = np.zeros((2, n)) if stereo else np.zeros(n)
    bank = [kit.band_noise(kit.samples(0.5), lo, hi, rng) for lo, hi in GRAVEL_BANDS]
    for t, level in zip(when, loudness):
        size = rng.uniform(0, 1) ** 2  # mostly fine grit, now and then a pebble
        band = bank[int(size * (len(bank) - 1) + 0.5)]
        length = kit.samples(0.004 + 0.014 * size)
        start = rng.integers(0, band.size - length)
        grain = band[start : start + length] * kit.strike(length, 0.0002, 0.0008 + 0.003 * size)
        grain *= level * (0.5 + size)
        at = kit.samples(t)
        if stereo:
            kit.place(out, kit.pan(grain, rng.uniform(-0.8, 0.8)), at)
        else:
            kit.place(out, grain, at)
        # A stone that lands skips once more, softer.
        if rng.uniform() < 0.35:
            bounce = kit.samples(rng.uniform(0.025, 0.08))
            skip = 0.45 * grain
            kit.place(out, kit.pan(skip, rng.uniform(-0.8, 0.8)) if stereo else skip, at + bounce)
    return out


def thud(n, rng, start_hz, end_hz, decay):
    """A heavy body meeting the ground: a dull, heavily damped blow, felt as much as heard."""
    body = kit.sine(kit.glide(start_hz, end_hz, n, 0.03), n) * kit.strike(n, 0.0015, decay * 0.5)
    push = kit.band_noise(n, 30, 260, rng) * kit.strike(n, 0.001, decay)
    slap = kit.band_noise(n, 200, 1200, rng) * kit.strike(n, 0.0005, decay * 0.3)
    return kit.soft_clip(0.8 * body + 0.9 * push + 0.5 * slap, 2.0)


def crunch(n, rng, low, high, decay):
    """Dirt breaking under an impact."""
    return kit.band_noise(n, low, high, rng) * kit.strike(n, 0.0005, decay)


def clank(n, rng, base_hz, decay):
    """The bike's metal struck: a handful of inharmonic partials over a short clatter."""
    ratios = np.array([1.0, 2.43, 4.21, 6.37, 9.1]) * rng.uniform(0.98, 1.02, 5)
    decays = decay * np.array([1.0, 0.7, 0.5, 0.33, 0.22])
    amps = np.array([1.0, 0.7, 0.45, 0.3, 0.2])
    ring = kit.modes(n, base_hz * ratios, decays, amps, rng) * kit.strike(n, 0.0003, 10.0)
    clatter = kit.band_noise(n, 1200, 6500, rng) * kit.strike(n, 0.0003, 0.012)
    return ring + 0.8 * clatter


def crackle(n, rng, count, spread):
    """Plastic panels cracking and snapping: a quick run of hard ticks."""
    out = np.zeros(n)
    for _ in range(count):
        length = kit.samples(0.012)
        tick = kit.band_noise(length, 1500, 5500, rng) * kit.strike(length, 0.0001, 0.003)
        kit.place(out, rng.uniform(0.4, 1.0) * tick, kit.samples(rng.uniform(0, spread)))
    return out


def scrape(n, rng, start, length):
    """Something sliding over dirt, wavering as it catches."""
    body = kit.band_noise(n, 300, 2600, rng) * kit.wander(n, 9, rng, 0.45)
    envelope = np.zeros(n)
    kit.place(envelope, kit.hold(n, 0.03, length, 0.12), kit.samples(start))
    return body * envelope


def crash(rng):
    n = kit.samples(1.8)
    out = np.zeros((2, n))
    # The bike and rider hit, bounce twice, and settle.
    hits = ((0.0, 1.0, 120, 0.09, 410), (0.29, 0.45, 100, 0.07, 520), (0.52, 0.2, 85, 0.06, 760))
    for at, gain, top, decay, metal in hits:
        hit = thud(n, rng, top, 45, decay) + 0.6 * crunch(n, rng, 700, 5000, 0.05)
        hit += 0.3 * clank(n, rng, metal, 0.12) + 0.35 * crackle(n, rng, 5, 0.08)
        kit.place(out, kit.pan(gain * hit, rng.uniform(-0.15, 0.15)), kit.samples(at))
    # The bike slides on to the right after the first bounce.
    slide = scrape(n, rng, 0.33, 0.35)
    out += 0.25 * kit.pan(slide, np.clip((kit.times(n) - 0.3) / 0.7, 0, 1) * 0.6)
    # Grit thrown up by the impact, thinning out as it falls back.
    count = 160
    when = 0.012 + rng.exponential(0.3, count)
    loudness = 0.35 * np.exp(-when / 0.55) * rng.uniform(0.3, 1.0, count)
    out += gravel(n, rng, when, loudness)
    dust = kit.band_noise(n, 1500, 9000, rng) * kit.strike(n, 0.05, 0.45)
    out += 0.03 * np.stack([dust, np.roll(dust, 731)])
    return kit.normalise(kit.fade_out(limit(out, 2.5), 0.15), -2.2)


def landing(rng):
    n = kit.samples(0.6)
    out = thud(n, rng, 90, 48, 0.06) + 0.5 * crunch(n, rng, 500, 4000, 0.03)
    # The forks bottom out and the frame rings briefly.
    fork = kit.modes(n, [150, 410], [0.04, 0.025], [0.5, 0.2], rng) * kit.strike(n, 0.0008, 1)
    kit.place(out, 0.35 * fork, kit.samples(0.012))
    spring = kit.modes(n, [760, 1930, 3150], [0.08, 0.05, 0.03], [0.12, 0.06, 0.04], rng)
    kit.place(out, 0.25 * spring, kit.samples(0.018))
    chain = kit.band_noise(n, 1500, 5000, rng) * kit.strike(n, 0.0002, 0.004)
    kit.place(out, 0.2 * chain, kit.samples(0.036))
    count = 18
    when = 0.006 + np.minimum(rng.exponential(0.07, count), 0.25)
    out += gravel(n, rng, when, 0.28 * rng.uniform(0.3, 1.0, count), stereo=False)
    return kit.normalise(kit.fade_out(limit(out, 2.0), 0.1), -2.5)


def skid(rng):
    n = kit.samples(1.3)
    envelope = kit.hold(n, 0.03, 0.72, 0.2)
    # The slide loses speed as it goes: less hiss, and the knobbly tyre chatters more slowly.
    slowing = np.clip(1 - kit.times(n) / 1.3, 0, 1)
    chatter = 1 + 0.3 * kit.sine(24 * (0.6 + 0.4 * slowing) * kit.wander(n, 2, rng, 0.1), n)
    grab = kit.wander(n, 7, rng, 0.4)  # the tyre catching and letting go
    body = kit.band_noise(n, 500, 2600, rng) * grab * chatter
    hiss = kit.band_noise(n, 2600, 8000, rng) * kit.wander(n, 5, rng, 0.35) * (0.4 + 0.6 * slowing)
    rumble = kit.band_noise(n, 50, 220, rng) * kit.wander(n, 2, rng, 0.3)
    bite = crunch(n, rng, 600, 5000, 0.04)  # the wheel locks and digs in
    out = (body + 0.5 * hiss + 0.55 * rumble) * envelope + 0.6 * bite
    # Grit sprayed from under the wheel all through the slide.
    count = 140
    when = np.sort(rng.uniform(0.02, 1.05, count))
    loudness = 0.8 * rng.uniform(0.2, 1.0, count) * (0.4 + 0.6 * (1 - when / 1.3))
    out += gravel(n, rng, when, loudness, stereo=False)
    return kit.normalise(kit.fade_out(limit(out, 1.4), 0.08), -3.0)


SOUNDS = {
    "engine_loop": (engine_loop, 1),
    "crash": (crash, 2),
    "landing": (landing, 3),
    "skid": (skid, 4),
}


def main(folder):
    kit.bake(SOUNDS, folder)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/sounds")
