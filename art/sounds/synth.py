"""The sound kit: noise, oscillators, envelopes, filters, placing and panning, and the baking of
clips to Ogg Vorbis with sox, with the measurements that stand in for listening."""

import subprocess
from pathlib import Path

import numpy as np

RATE = 44100  # Hz


def samples(seconds):
    return int(round(seconds * RATE))


def times(n):
    return np.arange(n) / RATE


def db(gain):
    return 20 * np.log10(max(gain, 1e-12))


def from_db(decibels):
    return 10 ** (decibels / 20)


# Sources.


def white(n, rng):
    return rng.standard_normal(n)


def sine(freq, n):
    """A sine whose frequency may change from sample to sample (an array in Hz)."""
    freq = np.broadcast_to(np.asarray(freq, float), (n,))
    return np.sin(2 * np.pi * np.cumsum(freq) / RATE)


def glide(start, end, n, settle):
    """A frequency that falls (or rises) from `start` to `end` Hz, most of the way in `settle` s."""
    return end + (start - end) * np.exp(-times(n) / settle)


def modes(n, freqs, decays, amps, rng):
    """A struck body: decaying partials at random phases."""
    t = times(n)
    out = np.zeros(n)
    for freq, decay, amp in zip(freqs, decays, amps):
        out += amp * np.sin(2 * np.pi * freq * t + rng.uniform(0, 2 * np.pi)) * np.exp(-t / decay)
    return out


# Envelopes.


def strike(n, attack, decay):
    """A quick rise over `attack` s, then an exponential fall with time constant `decay` s."""
    t = times(n)
    rise = np.clip(t / max(attack, 1.0 / RATE), 0, 1)
    return np.sin(rise * np.pi / 2) ** 2 * np.exp(-np.maximum(t - attack, 0) / decay)


def hold(n, attack, sustain, release):
    """Up in `attack` s, level for `sustain` s, then an exponential fall of time constant `release`."""
    t = times(n)
    up = np.sin(np.clip(t / attack, 0, 1) * np.pi / 2) ** 2
    down = np.exp(-np.maximum(t - attack - sustain, 0) / release)
    return up * down


def fade_out(x, seconds):
    n = min(samples(seconds), x.shape[-1])
    x = x.copy()
    x[..., -n:] *= np.cos(np.linspace(0, np.pi / 2, n)) ** 2
    return x


def wander(n, rate, rng, depth=1.0):
    """A slow random movement around 1, about `rate` turns a second, smooth and unrepeating."""
    points = int(np.ceil(n / RATE * rate)) + 3
    knots = rng.uniform(-1, 1, points)
    position = times(n) * rate
    i = position.astype(int)
    frac = position - i
    smooth = frac * frac * (3 - 2 * frac)
    return 1 + depth * (knots[i] * (1 - smooth) + knots[i + 1] * smooth)


def loop_wander(n, rate, rng, depth=1.0):
    """Like `wander`, but periodic over its n samples, so that a loop it shapes stays seamless."""
    points = max(2, int(round(n / RATE * rate)))
    knots = rng.uniform(-1, 1, points)
    position = np.arange(n) * points / n
    i = position.astype(int)
    frac = position - i
    smooth = frac * frac * (3 - 2 * frac)
    return 1 + depth * (knots[i % points] * (1 - smooth) + knots[(i + 1) % points] * smooth)


def resample_loop(x, n):
    """A periodic signal stretched or squeezed to n samples through its spectrum: still a loop."""
    spectrum = np.fft.rfft(x)
    bins = n // 2 + 1
    out = np.zeros(bins, complex)
    keep = min(bins, spectrum.size)
    out[:keep] = spectrum[:keep]
    return np.fft.irfft(out, n) * n / x.shape[-1]


def vary_rate(loop, rate):
    """Plays a loop round and round at a rate that changes every sample (an array; 2 = an octave
    up), as the game's pitch does, by linear interpolation."""
    position = np.cumsum(rate) % loop.size
    i = position.astype(int)
    frac = position - i
    return loop[i] * (1 - frac) + loop[(i + 1) % loop.size] * frac


# Filters work on the spectrum of the whole signal, so a loop stays seamless. They are minimum
# phase, as a real body is: it rings after it is struck, never before.


def minimum_phase(gain, n):
    """The causal spectrum with magnitude `gain` (on the rfft bins of n samples), by the cepstrum."""
    cepstrum = np.fft.irfft(np.log(np.maximum(gain, 1e-9)), n)
    fold = np.zeros(n)
    fold[0] = 1
    fold[1 : (n + 1) // 2] = 2
    if n % 2 == 0:
        fold[n // 2] = 1
    return np.exp(np.fft.rfft(cepstrum * fold))


def spectral(x, *responses):
    n = x.shape[-1]
    freqs = np.fft.rfftfreq(n, 1 / RATE)
    gain = np.ones_like(freqs)
    for response in responses:
        gain = gain * response(freqs)
    return np.fft.irfft(np.fft.rfft(x) * minimum_phase(gain, n), n)


def lowpass(cutoff, order=2):
    return lambda f: 1 / np.sqrt(1 + (f / cutoff) ** (2 * order))


def highpass(cutoff, order=2):
    return lambda f: 1 / np.sqrt(1 + (cutoff / np.maximum(f, 1e-6)) ** (2 * order))


def bandpass(low, high, order=2):
    return lambda f: lowpass(high, order)(f) * highpass(low, order)(f)


def resonance(centre, q, gain_db):
    """A bell on a log-frequency axis, `gain_db` high at `centre`, about 1/q octaves wide."""
    return lambda f: from_db(gain_db * np.exp(-((np.log2(np.maximum(f, 1e-6) / centre) * q) ** 2)))


def band_noise(n, low, high, rng, order=2):
    """Noise between two frequencies, scaled to a peak near 1."""
    x = spectral(white(n, rng), bandpass(low, high, order))
    return x / (np.std(x) * 3.5 + 1e-12)


def soft_clip(x, drive):
    return np.tanh(drive * x) / np.tanh(drive)


# Placing.


def place(target, sound, at, wrap=False):
    """Adds `sound` into `target` (channels x n or n) from sample `at`; a loop wraps around."""
    n = target.shape[-1]
    length = sound.shape[-1]
    if wrap:
        index = (at + np.arange(length)) % n
        np.add.at(target, (..., index), sound)
        return target
    end = min(n, at + length)
    if end > at >= 0:
        target[..., at:end] += sound[..., : end - at]
    return target


def pan(x, position):
    """Equal-power stereo from mono; `position` runs from -1 (left) to 1 (right)."""
    angle = (position + 1) * np.pi / 4
    return np.stack([x * np.cos(angle), x * np.sin(angle)])


def normalise(x, peak_db):
    return x * from_db(peak_db) / np.max(np.abs(x))


# Baking and measuring.


def encode(x, path, quality=5):
    """Writes samples (n, or channels x n, in -1..1) to an Ogg Vorbis file, the same bytes each run."""
    channels = 1 if x.ndim == 1 else x.shape[0]
    interleaved = (x if x.ndim == 1 else x.T).astype("<f4").tobytes()
    raw = ["-t", "raw", "-e", "floating-point", "-b", "32", "-r", str(RATE), "-c", str(channels)]
    command = ["sox", "-R", *raw, "-", "-C", str(quality), str(path)]
    subprocess.run(command, input=interleaved, check=True)


def bake(sounds, folder, quality=5):
    """Makes each sound of a table of name to (maker, seed) into folder/NAME.ogg and reports it."""
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    for name, (make, seed) in sounds.items():
        path = folder / f"{name}.ogg"
        encode(make(np.random.default_rng(seed)), path, quality)
        print(report(name, measure(path)))


def decode(path):
    """The samples of a sound file as floats, channels x n."""
    info = subprocess.run(["soxi", "-c", str(path)], capture_output=True, check=True, text=True)
    channels = int(info.stdout)
    command = ["sox", str(path), "-t", "raw", "-e", "floating-point", "-b", "32", "-"]
    raw = subprocess.run(command, capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<f4").reshape(-1, channels).T


BANDS = [(20, 150), (150, 600), (600, 2500), (2500, 8000), (8000, 20000)]  # Hz


def a_weighting(f):
    """How loud the ear finds each frequency at moderate levels, as a power gain."""
    f2 = np.asarray(f, float) ** 2
    num = 12194.0**4 * f2**2
    den = (f2 + 20.6**2) * np.sqrt((f2 + 107.7**2) * (f2 + 737.9**2)) * (f2 + 12194.0**2)
    return (num / np.maximum(den, 1e-30) * 10 ** (2.0 / 20)) ** 2


def measure(path):
    """What a listener would notice first: length, peak, loudness and where the energy lies."""
    x = decode(path)
    mono = x.mean(axis=0)
    power = np.abs(np.fft.rfft(mono)) ** 2
    freqs = np.fft.rfftfreq(mono.size, 1 / RATE)
    # Shares of what the ear hears, not of raw power, which the lowest notes always win.
    heard = power * a_weighting(freqs)
    shares = [heard[(freqs >= lo) & (freqs < hi)].sum() / heard.sum() for lo, hi in BANDS]
    step = np.abs(np.diff(x, axis=1)).max()
    return {
        "seconds": x.shape[1] / RATE,
        "channels": x.shape[0],
        "peak_db": db(np.abs(x).max()),
        "rms_db": db(np.sqrt(np.mean(x**2))),
        "centroid_hz": float((freqs * heard).sum() / heard.sum()),
        "bands": shares,
        # For a loop: the jump from its last sample to its first, against the largest inside it.
        "join_over_step": float(np.abs(x[:, 0] - x[:, -1]).max() / step),
    }


def report(name, m):
    bands = " ".join(f"{lo}-{hi}:{share * 100:4.1f}%" for (lo, hi), share in zip(BANDS, m["bands"]))
    return (
        f"{name:12} {m['seconds']:5.2f} s  {m['channels']} ch  peak {m['peak_db']:6.2f} dBFS  "
        f"rms {m['rms_db']:6.2f} dBFS  centroid {m['centroid_hz']:6.0f} Hz  "
        f"join/step {m['join_over_step']:.2f}\n{'':12} {bands}"
    )
