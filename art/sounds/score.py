"""Tunes written in ABC, played by abc2midi and FluidSynth with FluidR3_GM, back as samples: whole
for a jingle, or cut into a seamless loop for music."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

import synth as kit

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
SYNTH_GAIN = 0.6  # FluidSynth's master gain: loud enough, with room for a full band
SILENCE_DB = -40.0  # dBFS: a jingle ends where its ring falls this far, under the game


def voices(text):
    """The header of a tune and the body of each voice, in order: ('V:1', 'bars...')."""
    header, parts, current = [], [], None
    for line in text.splitlines():
        if line.startswith("V:"):
            current = [line, []]
            parts.append(current)
        elif current is None:
            header.append(line)
        else:
            current[1].append(line)
    return "\n".join(header), [(name, "\n".join(body)) for name, body in parts]


def repeated(text, times):
    """The tune with every voice's body played `times` times over, one after the other."""
    header, parts = voices(text)
    bodies = [f"{name}\n" + "\n".join([body] * times) for name, body in parts]
    return header + "\n" + "\n".join(bodies) + "\n"


def render(text):
    """The tune's samples, stereo (2 x n) at the kit's rate."""
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, wav = (Path(folder) / name for name in ("tune.abc", "tune.mid", "tune.wav"))
        abc.write_text(text)
        subprocess.run(["abc2midi", str(abc), "-o", str(midi)], check=True, capture_output=True)
        command = ["fluidsynth", "-ni", "-q", "-g", str(SYNTH_GAIN), "-r", str(kit.RATE)]
        subprocess.run(
            [*command, "-F", str(wav), SOUNDFONT, str(midi)], check=True, capture_output=True
        )
        return kit.decode(wav).astype(float)


def jingle(text, longest, fade=0.4):
    """A tune played once, its ring cut where it falls silent or at `longest` s, faded out."""
    x = render(text)
    loud = np.nonzero(np.abs(x).max(axis=0) > kit.from_db(SILENCE_DB))[0]
    x = x[:, loud[0] : min(loud[-1] + 1, loud[0] + kit.samples(longest))]
    return kit.fade_out(x, fade)


def loop(text, seconds, blend=0.03):
    """A tune as a seamless loop of exactly `seconds`: played three times over, and the middle
    pass kept, which already begins with the end of the one before ringing into it. Its last
    `blend` s turn into what came just before the middle pass, so the wrap is continuous."""
    x = render(repeated(text, 3))
    n = kit.samples(seconds)
    out = x[:, n : 2 * n].copy()
    m = kit.samples(blend)
    rise = np.sin(np.linspace(0, np.pi / 2, m)) ** 2
    out[:, -m:] = out[:, -m:] * (1 - rise) + x[:, n - m : n] * rise
    return out
