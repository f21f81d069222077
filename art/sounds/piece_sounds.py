"""Bakes the set pieces' sounds into assets/sounds/: what a player hears as a piece starts, moves
or gives way.

Run with Debian's python3 (python3-numpy) and sox: python3 art/sounds/piece_sounds.py assets/sounds
Layered from noise, tones and struck bodies by the sound kit; the same seeds give the same bytes
every time, and the printed measurements stand in for listening.
"""

import sys

import numpy as np

import synth as kit


def spring(rng):
    """A coil let go: a twang that wobbles down in pitch over a thump of the pad."""
    n = kit.samples(0.7)
    t = kit.times(n)
    wobble = 1 + 0.08 * np.sin(2 * np.pi * 14 * t) * np.exp(-t / 0.25)
    twang = kit.sine(kit.glide(420, 160, n, 0.18) * wobble, n) * kit.strike(n, 0.002, 0.22)
    overtone = kit.sine(kit.glide(1260, 480, n, 0.12) * wobble, n) * kit.strike(n, 0.001, 0.08)
    thump = kit.sine(kit.glide(140, 60, n, 0.04), n) * kit.strike(n, 0.001, 0.05)
    out = twang + 0.35 * overtone + 0.8 * thump
    return kit.normalise(kit.fade_out(out, 0.1), -4.0)


def crack(n, rng, at, sharpness):
    """A stone snapping: a click of bright noise with a short ring of struck rock."""
    click = kit.band_noise(n, 1500, 9000, rng) * kit.strike(n, 0.0005, sharpness)
    ring = kit.modes(n, [310, 570, 910], [0.05, 0.035, 0.02], [1, 0.6, 0.35], rng)
    return kit.place(np.zeros(n), 0.8 * click + 0.5 * ring, at)


def rumble(n, rng, low, high, attack, decay):
    """Rocks grinding and tumbling: low noise that swells and dies away."""
    grind = kit.band_noise(n, low, high, rng) * kit.strike(n, attack, decay)
    return grind * (0.6 + 0.4 * kit.wander(n, 12, rng))


def slab_crack(rng):
    """A slab giving way: a sharp crack, a second one, and the grind of its fall."""
    n = kit.samples(0.8)
    out = crack(n, rng, 0, 0.03) + 0.6 * crack(n, rng, kit.samples(0.09), 0.02)
    out += 0.7 * rumble(n, rng, 60, 700, 0.05, 0.25)
    return kit.normalise(kit.fade_out(out, 0.15), -4.0)


def bridge_blast(rng):
    """A charge under a bridge: a thump, a bang, and timber and stone raining down."""
    n = kit.samples(1.2)
    t = kit.times(n)
    thump = kit.sine(kit.glide(110, 38, n, 0.08), n) * kit.strike(n, 0.002, 0.18)
    bang = kit.band_noise(n, 80, 5000, rng) * kit.strike(n, 0.001, 0.12)
    debris = rumble(n, rng, 200, 3000, 0.08, 0.4) * (t > 0.06)
    out = kit.soft_clip(1.2 * thump + 0.9 * bang + 0.5 * debris, 1.6)
    return kit.normalise(kit.fade_out(out, 0.2), -4.0)


def wall_blast(rng):
    """A wall blown apart: the bang, and blocks clattering down after it."""
    n = kit.samples(1.3)
    out = kit.place(np.zeros(n), bridge_blast(rng), 0)
    for i in range(6):
        at = kit.samples(0.35 + 0.12 * i + rng.uniform(0, 0.05))
        knock = kit.modes(n, [180 + 40 * i, 420, 760], [0.04, 0.03, 0.015], [1, 0.5, 0.3], rng)
        kit.place(out, 0.25 * knock[: n - at], at)
    return kit.normalise(kit.fade_out(out, 0.2), -4.0)


def motor(n, rng, hum, rattle):
    """A small electric motor: a hum with its harmonic and a light rattle of gears."""
    t = kit.times(n)
    tone = kit.sine(hum, n) + 0.4 * kit.sine(2 * hum, n) + 0.15 * kit.sine(3 * hum, n)
    buzz = kit.band_noise(n, 600, 2400, rng) * (0.5 + 0.5 * np.sin(2 * np.pi * rattle * t))
    return tone + 0.25 * buzz


def lift_motor(rng):
    """A platform setting off: a clunk, the motor winding up and running."""
    n = kit.samples(1.4)
    clunk = kit.modes(n, [140, 330, 620], [0.06, 0.04, 0.02], [1, 0.5, 0.3], rng)
    run = motor(n, rng, kit.glide(60, 95, n, 0.25), 22) * kit.hold(n, 0.2, 0.9, 0.3)
    return kit.normalise(kit.fade_out(clunk + 0.5 * run, 0.25), -4.0)


def wagon_roll(rng):
    """A wagon let go: the brake's clank and iron wheels rumbling over planks."""
    n = kit.samples(1.4)
    t = kit.times(n)
    clank = kit.modes(n, [420, 980, 1650], [0.08, 0.05, 0.03], [1, 0.6, 0.4], rng)
    wheels = kit.band_noise(n, 70, 500, rng) * kit.hold(n, 0.15, 1.0, 0.3)
    joints = np.zeros(n)
    for i in range(8):
        knock = kit.modes(n, [160, 300], [0.03, 0.02], [1, 0.5], rng)
        kit.place(joints, knock[: n - kit.samples(0.15 + 0.14 * i)], kit.samples(0.15 + 0.14 * i))
    out = 0.8 * clank + 0.6 * wheels * (0.7 + 0.3 * np.sin(2 * np.pi * 7 * t)) + 0.4 * joints
    return kit.normalise(kit.fade_out(out, 0.25), -4.0)


def deck_slide(rng):
    """A deck hauled up: a chain's rattle over a grinding slide, ending on a clunk."""
    n = kit.samples(1.1)
    t = kit.times(n)
    slide = kit.band_noise(n, 150, 1200, rng) * kit.hold(n, 0.05, 0.8, 0.1)
    chain = kit.band_noise(n, 2000, 7000, rng) * (0.5 + 0.5 * np.sign(np.sin(2 * np.pi * 18 * t)))
    stop = kit.modes(n, [120, 260, 540], [0.08, 0.05, 0.03], [1, 0.6, 0.3], rng)
    out = 0.6 * slide + 0.2 * chain * kit.hold(n, 0.05, 0.8, 0.1)
    kit.place(out, stop[: n - kit.samples(0.85)], kit.samples(0.85))
    return kit.normalise(kit.fade_out(out, 0.1), -4.0)


def deck_creak(rng):
    """Timber on a pivot tipping: a creak that bends in pitch, and a knock as it settles."""
    n = kit.samples(0.7)
    t = kit.times(n)
    pitch = kit.glide(240, 150, n, 0.3) * (1 + 0.05 * np.sin(2 * np.pi * 9 * t))
    creak = kit.sine(pitch, n) * kit.band_noise(n, 200, 3000, rng) * kit.hold(n, 0.05, 0.4, 0.15)
    knock = kit.modes(n, [180, 410], [0.05, 0.03], [1, 0.5], rng)
    out = creak.copy()
    kit.place(out, 0.7 * knock[: n - kit.samples(0.5)], kit.samples(0.5))
    return kit.normalise(kit.fade_out(out, 0.1), -4.0)


def gear_clank(rng):
    """A turning gear: teeth clacking into each other in a steady run."""
    n = kit.samples(0.9)
    out = np.zeros(n)
    for i in range(7):
        at = kit.samples(0.12 * i)
        tooth = kit.modes(n, [820, 1430, 2300], [0.025, 0.015, 0.01], [1, 0.6, 0.4], rng)
        kit.place(out, tooth[: n - at] * (1 - 0.08 * i), at)
    out += 0.3 * kit.band_noise(n, 80, 300, rng) * kit.hold(n, 0.05, 0.75, 0.1)
    return kit.normalise(kit.fade_out(out, 0.1), -4.0)


def thump(n, high, low, decay):
    """A heavy knock: a tone that falls in pitch as it dies away."""
    return kit.sine(kit.glide(high, low, n, 0.05), n) * kit.strike(n, 0.002, decay)


def rock_fall(rng):
    """Blocks tipped off a shelf: a scrape, then a heavy tumble of stone."""
    n = kit.samples(1.2)
    scrape = kit.band_noise(n, 400, 2500, rng) * kit.strike(n, 0.02, 0.12)
    out = 0.5 * scrape + rumble(n, rng, 40, 400, 0.3, 0.35)
    for i in range(3):
        at = kit.samples(0.45 + 0.15 * i)
        kit.place(out, 0.8 * thump(n - at, 90, 45, 0.1), at)
    return kit.normalise(kit.fade_out(out, 0.2), -4.0)


def rail_grind(rng):
    """Steel on steel: a bright, harsh hiss with a ringing edge."""
    n = kit.samples(0.6)
    hiss = kit.band_noise(n, 2500, 12000, rng) * kit.strike(n, 0.005, 0.2)
    ring = kit.modes(n, [2100, 3400, 5200], [0.15, 0.1, 0.06], [1, 0.7, 0.4], rng)
    return kit.normalise(kit.fade_out(hiss + 0.3 * ring, 0.1), -4.0)


def crusher_thud(rng):
    """A steel block landing: a deep thud and a clang of its frame."""
    n = kit.samples(0.7)
    thud = kit.sine(kit.glide(90, 40, n, 0.06), n) * kit.strike(n, 0.001, 0.15)
    clang = kit.modes(n, [260, 610, 1150], [0.12, 0.08, 0.05], [1, 0.5, 0.3], rng)
    dust = kit.band_noise(n, 200, 1500, rng) * kit.strike(n, 0.003, 0.08)
    return kit.normalise(kit.fade_out(thud + 0.35 * clang + 0.3 * dust, 0.1), -4.0)


def jump_pad(rng):
    """A jump pad firing: a rising whoosh over a low pulse."""
    n = kit.samples(0.8)
    t = kit.times(n)
    whoosh = kit.band_noise(n, 300, 4000, rng) * kit.hold(n, 0.05, 0.3, 0.35)
    pitch = kit.glide(120, 360, n, 0.3)
    pulse = kit.sine(pitch, n) * kit.strike(n, 0.01, 0.3) * (0.7 + 0.3 * np.sin(2 * np.pi * 25 * t))
    return kit.normalise(kit.fade_out(0.6 * whoosh + pulse, 0.15), -4.0)


def stone_roll(rng):
    """A millstone rolling: a low grinding roar that pulses with its turn."""
    n = kit.samples(1.0)
    t = kit.times(n)
    roar = kit.band_noise(n, 40, 350, rng) * (0.7 + 0.3 * np.sin(2 * np.pi * 3 * t))
    grit = kit.band_noise(n, 800, 3000, rng) * 0.2
    return kit.normalise(kit.fade_out((roar + grit) * kit.hold(n, 0.1, 0.7, 0.2), 0.1), -4.0)


def plate_click(rng):
    """A pressure plate pressed: a latch's click and a short spring ping."""
    n = kit.samples(0.35)
    click = kit.band_noise(n, 2000, 9000, rng) * kit.strike(n, 0.0003, 0.008)
    ping = kit.modes(n, [1750, 2630], [0.08, 0.05], [1, 0.5], rng)
    return kit.normalise(kit.fade_out(click + 0.3 * ping, 0.05), -4.0)


def booster(rng):
    """A pad letting go: a rising rush of air over a climbing hum, with a thump as it catches."""
    n = kit.samples(0.9)
    t = kit.times(n)
    rush = kit.band_noise(n, 700, 5200, rng) * kit.hold(n, 0.12, 0.35, 0.18)
    hum_pitch = 110 + 260 * np.clip(t / 0.6, 0, 1) ** 1.5
    hum = kit.sine(hum_pitch, n) + 0.4 * kit.sine(2 * hum_pitch, n)
    thump = kit.sine(kit.glide(120, 50, n, 0.05), n) * kit.strike(n, 0.002, 0.07)
    out = 0.6 * rush + 0.45 * hum * kit.hold(n, 0.05, 0.45, 0.15) + 0.9 * thump
    return kit.normalise(kit.fade_out(out, 0.15), -4.0)


def seesaw_creak(rng, n):
    """A plank turning on its axle: rasping wood, a rough buzz that rises a little in pitch."""
    t = kit.times(n)
    rasp = np.sign(kit.sine(kit.glide(38, 55, n, 0.3), n)) * kit.band_noise(n, 500, 2400, rng)
    return rasp * kit.hold(n, 0.05, 0.2, 0.08) * (0.6 + 0.4 * np.sin(2 * np.pi * 9 * t))


def seesaw_thunk(rng, n):
    """The plank's end landing: a hollow knock of wood on its foot."""
    body = kit.modes(n, [105, 232, 388, 610], [0.09, 0.06, 0.04, 0.025], [1, 0.6, 0.35, 0.2], rng)
    knock = kit.band_noise(n, 200, 1800, rng) * kit.strike(n, 0.001, 0.02)
    return body * kit.strike(n, 0.002, 0.12) + 0.5 * knock


def seesaw(rng):
    """A see-saw tipping: its axle creaks as it turns, then its far end knocks down."""
    out = np.zeros(kit.samples(0.95))
    kit.place(out, 0.35 * seesaw_creak(rng, kit.samples(0.45)), 0)
    kit.place(out, seesaw_thunk(rng, kit.samples(0.5)), kit.samples(0.42))
    return kit.normalise(kit.fade_out(out, 0.08), -4.0)


def truck_gate(rng):
    """A steel gate slammed home: a clank of plate modes over a dull thud of the bed."""
    n = kit.samples(0.45)
    clank = kit.modes(
        n,
        [310, 587, 934, 1420, 2210],
        [0.12, 0.09, 0.06, 0.04, 0.025],
        [1.0, 0.7, 0.5, 0.35, 0.2],
        rng,
    )
    rattle = kit.band_noise(n, 1500, 5000, rng) * kit.strike(n, 0.001, 0.03)
    thud = kit.sine(kit.glide(120, 55, n, 0.05), n) * kit.strike(n, 0.002, 0.07)
    out = clank * kit.strike(n, 0.001, 0.15) + 0.4 * rattle + 0.9 * thud
    return kit.normalise(kit.fade_out(out, 0.08), -4.0)


def truck_motor(rng):
    """A small diesel pulling away: firing pulses that rise in pitch, then hold and die away."""
    n = kit.samples(2.4)
    t = kit.times(n)
    firing = 18 + 14 * (1 - np.exp(-t / 0.5))
    phase = 2 * np.pi * np.cumsum(firing) / kit.RATE
    pulses = np.maximum(np.sin(phase), 0) ** 6
    body = kit.spectral(pulses + 0.15 * kit.white(n, rng), kit.lowpass(700))
    hum = kit.sine(firing * 2, n) * 0.3
    out = kit.soft_clip(body / (np.max(np.abs(body)) + 1e-9) + hum, 1.5)
    return kit.normalise(out * kit.hold(n, 0.15, 1.7, 0.25), -4.0)


def bridge_snap(rng):
    """A plank torn from its chain: a wooden crack, a chain link's ring, splinters falling."""
    n = kit.samples(0.6)
    crack = kit.band_noise(n, 700, 6000, rng) * kit.strike(n, 0.0005, 0.025)
    wood = kit.modes(n, [180, 415, 760], [0.06, 0.04, 0.025], [1.0, 0.6, 0.3], rng)
    ring = kit.modes(n, [1870, 2950], [0.18, 0.12], [0.3, 0.2], rng)
    splinters = kit.band_noise(n, 2000, 8000, rng) * kit.hold(n, 0.05, 0.1, 0.12) * 0.25
    out = (
        crack
        + 0.8 * wood * kit.strike(n, 0.001, 0.08)
        + ring * kit.strike(n, 0.002, 0.2)
        + splinters
    )
    return kit.normalise(kit.fade_out(out, 0.1), -4.0)


def fill_slide(rng):
    """Decks shoved up on runners: a rising scrape that ends in a wooden knock as they lock."""
    n = kit.samples(0.9)
    t = kit.times(n)
    scrape = kit.band_noise(n, 400, 2500, rng) * kit.hold(n, 0.05, 0.45, 0.08)
    whirr = kit.sine(kit.glide(90, 240, n, 0.4), n) * kit.hold(n, 0.05, 0.45, 0.08) * 0.4
    knock = kit.modes(n, [220, 510, 880], [0.05, 0.035, 0.02], [1.0, 0.5, 0.3], rng)
    knock = np.where(t > 0.55, np.roll(knock, kit.samples(0.55)), 0) * 1.4
    out = 0.6 * scrape + whirr + knock
    return kit.normalise(kit.fade_out(out, 0.1), -4.0)


def lift_winch(rng):
    """A winch taking the load: a clunk of the brake letting go, then a geared whine that climbs."""
    n = kit.samples(2.2)
    t = kit.times(n)
    clunk = kit.modes(n, [140, 390, 720], [0.08, 0.05, 0.03], [1.0, 0.5, 0.3], rng)
    whine_freq = 160 + 60 * (1 - np.exp(-t / 0.6))
    whine = kit.sine(whine_freq, n) + 0.4 * kit.sine(whine_freq * 3, n)
    gears = kit.band_noise(n, 300, 1800, rng) * 0.3
    run = (0.35 * whine + gears) * kit.hold(n, 0.3, 1.4, 0.3)
    return kit.normalise(clunk * kit.strike(n, 0.001, 0.12) + run, -4.0)


def deck_rumble(rng):
    """A heavy deck driven into place: a low grinding rumble that swells, then a clunk as it seats."""
    n = kit.samples(0.9)
    grind = kit.band_noise(n, 60, 700, rng) * kit.hold(n, 0.08, 0.4, 0.12)
    growl = kit.sine(kit.glide(70, 110, n, 0.4), n) * kit.hold(n, 0.05, 0.45, 0.1)
    clunk = kit.modes(kit.samples(0.3), [95, 210, 470], [0.09, 0.05, 0.03], [1.0, 0.5, 0.25], rng)
    out = 0.7 * grind + 0.5 * growl
    kit.place(out, 1.2 * clunk, kit.samples(0.55))
    return kit.normalise(kit.fade_out(out, 0.08), -4.0)


def cart_roll(rng):
    """A loaded cart set rolling: a shove, then wheels rumbling and clicking over the rail joints."""
    n = kit.samples(1.2)
    t = kit.times(n)
    rumble = kit.band_noise(n, 80, 900, rng) * kit.hold(n, 0.1, 0.8, 0.2)
    shove = kit.sine(kit.glide(120, 55, n, 0.06), n) * kit.strike(n, 0.002, 0.08)
    out = 0.55 * rumble + shove
    click = kit.modes(kit.samples(0.06), [1800, 2600], [0.012, 0.008], [1.0, 0.6], rng)
    # The joints come quicker as the cart gathers speed.
    at = 0.25
    while at < 1.05:
        kit.place(out, 0.35 * click, kit.samples(at))
        at += 0.22 * np.exp(-at / 1.5)
    return kit.normalise(kit.fade_out(out * (0.6 + 0.4 * np.minimum(t / 0.4, 1)), 0.1), -4.0)


def bridge_clank(rng):
    """A drawbridge let down: the chain rattling out over a creak, and the clank of the leaf at rest."""
    n = kit.samples(1.1)
    rattle = kit.band_noise(n, 1500, 6000, rng) * (
        0.5 + 0.5 * np.sin(2 * np.pi * 23 * kit.times(n)) ** 2
    )
    rattle *= kit.hold(n, 0.03, 0.7, 0.08)
    creak = kit.sine(kit.glide(240, 180, n, 0.6), n) * kit.hold(n, 0.1, 0.5, 0.2)
    clank = kit.modes(
        kit.samples(0.4), [180, 410, 960, 1730], [0.2, 0.12, 0.07, 0.04], [1, 0.7, 0.5, 0.3], rng
    )
    out = 0.3 * rattle + 0.25 * creak
    kit.place(out, clank, kit.samples(0.75))
    return kit.normalise(kit.fade_out(out, 0.08), -4.0)


def blocks_crack(rng):
    """Stone blocks giving way: a sharp crack, crumbling grit, and a dull drop."""
    n = kit.samples(0.8)
    crack = kit.band_noise(n, 900, 9000, rng) * kit.strike(n, 0.001, 0.03)
    grit = kit.band_noise(n, 400, 4000, rng) * kit.strike(n, 0.02, 0.25) * (rng.random(n) < 0.08)
    drop = kit.sine(kit.glide(110, 45, n, 0.15), n) * kit.strike(n, 0.004, 0.18)
    out = crack + 0.8 * grit + 0.7 * drop
    return kit.normalise(kit.fade_out(out, 0.1), -4.0)


def log_thud(rng):
    """A log landing in a ditch: a deep wooden thud with a short knock of its bounce."""
    n = kit.samples(0.7)
    body = kit.modes(n, [62, 118, 240], [0.16, 0.09, 0.05], [1.0, 0.6, 0.3], rng)
    body *= kit.strike(n, 0.004, 1.0)
    k = kit.samples(0.2)
    knock = kit.modes(k, [140, 330], [0.05, 0.03], [0.5, 0.3], rng) * kit.strike(k, 0.003, 1.0)
    scuff = kit.band_noise(n, 200, 2000, rng) * kit.strike(n, 0.003, 0.06)
    out = body + 0.3 * scuff
    kit.place(out, knock, kit.samples(0.18))
    return kit.normalise(kit.fade_out(out, 0.1), -4.0)


def step_clack(rng):
    """A step plate shoved along its runners: a short scrape ending in a wooden clack."""
    n = kit.samples(0.4)
    scrape = kit.band_noise(n, 500, 3500, rng) * kit.hold(n, 0.01, 0.2, 0.03)
    clack = kit.modes(kit.samples(0.15), [520, 1240, 2100], [0.03, 0.02, 0.012], [1, 0.6, 0.3], rng)
    out = 0.4 * scrape
    kit.place(out, clack, kit.samples(0.24))
    return kit.normalise(kit.fade_out(out, 0.05), -4.0)


def swing_whoosh(rng):
    """A heavy weight swept past the ear: noise whose band rises and falls as it passes."""
    n = kit.samples(0.6)
    t = kit.times(n)
    passing = np.exp(-(((t - 0.28) / 0.11) ** 2))
    low = kit.band_noise(n, 150, 900, rng) * passing
    high = kit.band_noise(n, 900, 3200, rng) * passing**2
    return kit.normalise(kit.fade_out(low + 0.5 * high, 0.08), -6.0)


def ram_punch(rng):
    """A pneumatic ram driven out: a hiss of air, then the head's hard stop."""
    n = kit.samples(0.7)
    hiss = kit.band_noise(n, 2500, 9000, rng) * kit.hold(n, 0.01, 0.12, 0.1)
    stop = np.zeros(n)
    kit.place(stop, thump(kit.samples(0.5), 160, 45, 0.09), kit.samples(0.1))
    clank = kit.modes(n, [240, 515, 870], [0.08, 0.06, 0.04], [1.0, 0.6, 0.4], rng)
    hit = np.zeros(n)
    kit.place(hit, clank[: kit.samples(0.5)], kit.samples(0.1))
    out = 0.35 * hiss + stop + 0.5 * hit
    return kit.normalise(kit.fade_out(out, 0.1), -4.0)


def boom_clank(rng):
    """A barrier arm coming down on its rest: a knock of wood on steel and a short rattle."""
    n = kit.samples(0.45)
    knock = kit.modes(n, [420, 1130, 1980], [0.05, 0.03, 0.02], [1.0, 0.5, 0.3], rng)
    rattle = kit.band_noise(n, 1200, 4000, rng) * kit.strike(n, 0.002, 0.05)
    return kit.normalise(kit.fade_out(knock * kit.strike(n, 0.001, 0.1) + 0.3 * rattle, 0.08), -5.0)


SOUNDS = {
    "swing_whoosh": (swing_whoosh, 71),
    "ram_punch": (ram_punch, 72),
    "boom_clank": (boom_clank, 73),
    "spring": (spring, 31),
    "slab_crack": (slab_crack, 41),
    "bridge_blast": (bridge_blast, 42),
    "wall_blast": (wall_blast, 43),
    "lift_motor": (lift_motor, 44),
    "wagon_roll": (wagon_roll, 45),
    "deck_slide": (deck_slide, 46),
    "deck_creak": (deck_creak, 47),
    "gear_clank": (gear_clank, 48),
    "rock_fall": (rock_fall, 49),
    "rail_grind": (rail_grind, 50),
    "crusher_thud": (crusher_thud, 51),
    "jump_pad": (jump_pad, 52),
    "stone_roll": (stone_roll, 53),
    "plate_click": (plate_click, 54),
    "booster": (booster, 47),
    "seesaw": (seesaw, 53),
    "truck_gate": (truck_gate, 41),
    "truck_motor": (truck_motor, 42),
    "bridge_snap": (bridge_snap, 43),
    "fill_slide": (fill_slide, 44),
    "lift_winch": (lift_winch, 45),
    "deck_rumble": (deck_rumble, 41),
    "cart_roll": (cart_roll, 42),
    "bridge_clank": (bridge_clank, 43),
    "blocks_crack": (blocks_crack, 44),
    "log_thud": (log_thud, 45),
    "step_clack": (step_clack, 46),
}


def main(folder):
    kit.bake(SOUNDS, folder)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/sounds")
