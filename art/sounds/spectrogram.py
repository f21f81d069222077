"""Draws a sound's spectrogram and waveform to a PNG, to look at what no one here can hear.

python3 art/sounds/spectrogram.py assets/sounds/crash.ogg build/crash.png [PX_PER_SECOND]
Time runs left to right; frequency runs up on a log scale from 30 Hz to 16 kHz, with a faint line
at each octave of 125 Hz; the strip below is the waveform of the first channel.
"""

import struct
import sys
import zlib

import numpy as np

import synth as kit

WIDTH_PER_SECOND = 600  # px
HEIGHT = 300  # px of spectrogram
WAVE_HEIGHT = 80  # px
WINDOW = 1024  # samples
LOWEST, HIGHEST = 30.0, 16000.0  # Hz
FLOOR_DB = -90.0


def write_png(path, rgb):
    height, width, _ = rgb.shape
    rows = b"".join(b"\0" + rgb[y].astype(np.uint8).tobytes() for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
    with open(path, "wb") as out:
        out.write(png + chunk(b"IEND", b""))


def spectrum_columns(mono, width):
    """The level in dB of each log-spaced frequency row, for each column of the picture."""
    padded = np.concatenate([np.zeros(WINDOW // 2), mono, np.zeros(WINDOW // 2)])
    window = np.hanning(WINDOW)
    freqs = np.fft.rfftfreq(WINDOW, 1 / kit.RATE)
    rows = LOWEST * (HIGHEST / LOWEST) ** (np.arange(HEIGHT)[::-1] / (HEIGHT - 1))
    bins = np.clip(np.searchsorted(freqs, rows), 1, freqs.size - 1)
    columns = []
    for x in range(width):
        at = int(x / width * mono.size)
        power = np.abs(np.fft.rfft(padded[at : at + WINDOW] * window)) ** 2
        level = 10 * np.log10(power / (WINDOW / 4) ** 2 + 1e-20)
        columns.append(level[bins])
    return np.array(columns).T


def colour(level_db):
    """Dark blue through red to pale yellow as the level rises from the floor to 0 dBFS."""
    t = np.clip(1 - level_db / FLOOR_DB, 0, 1)[..., None]
    stops = np.array([[5, 5, 30], [90, 20, 120], [220, 60, 40], [250, 200, 60], [255, 255, 220]])
    position = t * (len(stops) - 1)
    low = np.floor(position).astype(int).clip(0, len(stops) - 2)
    frac = position - low
    return stops[low[..., 0]] * (1 - frac) + stops[low[..., 0] + 1] * frac


def waveform(mono, width):
    strip = np.full((WAVE_HEIGHT, width, 3), 20.0)
    for x in range(width):
        part = mono[int(x / width * mono.size) : int((x + 1) / width * mono.size) + 1]
        top = int((1 - part.max()) / 2 * (WAVE_HEIGHT - 1))
        bottom = int((1 - part.min()) / 2 * (WAVE_HEIGHT - 1))
        strip[top : bottom + 1, x] = (120, 220, 160)
    return strip


def octave_lines(picture):
    freq = 125.0
    while freq < HIGHEST:
        row = int((1 - np.log(freq / LOWEST) / np.log(HIGHEST / LOWEST)) * (HEIGHT - 1))
        picture[row] = picture[row] * 0.6 + 100
        freq *= 2


def main(source, target, per_second=WIDTH_PER_SECOND):
    sound = kit.decode(source)
    mono = sound[0]
    width = max(200, int(mono.size / kit.RATE * per_second))
    picture = colour(spectrum_columns(mono, width))
    octave_lines(picture)
    write_png(target, np.concatenate([picture, waveform(mono, width)]))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], *(float(arg) for arg in sys.argv[3:4]))
