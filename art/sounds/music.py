"""Bakes the game's music and jingles into assets/sounds/ from the tunes in art/sounds/tunes/.

Run with Debian's python3 (python3-numpy), abc2midi, FluidSynth with FluidR3_GM and sox:
    python3 art/sounds/music.py assets/sounds
The riding tune is cut into a seamless loop; the jingles are played once and trimmed. Each is
cleared of rumble below the bass, normalised under its peak and encoded; the same tunes give the
same bytes every time.
"""

import sys
from pathlib import Path

import score
import synth as kit

TUNES = Path(__file__).parent / "tunes"
RIDE_BARS = 40
RIDE_TEMPO = 140  # quarter notes a minute, as the tune's Q: says
MENU_BARS = 16
MENU_TEMPO = 96
BEATS_PER_BAR = 4
RUMBLE_HZ = 35  # below the lowest bass note, which the pads' low swell only muddies
MUSIC_QUALITY = 2  # Vorbis: a minute of music in under a megabyte, still clean in the game's mix
JINGLE_QUALITY = 3


def tune(name):
    return (TUNES / f"{name}.abc").read_text()


def cleaned(x, peak_db):
    return kit.normalise(kit.spectral(x, kit.highpass(RUMBLE_HZ, 2)), peak_db)


def ride_tune():
    seconds = RIDE_BARS * BEATS_PER_BAR * 60 / RIDE_TEMPO
    return cleaned(score.loop(tune("ride_tune"), seconds), -3.0)


def menu_tune():
    seconds = MENU_BARS * BEATS_PER_BAR * 60 / MENU_TEMPO
    return cleaned(score.loop(tune("menu_tune"), seconds), -4.0)


def jingle(name, longest):
    return lambda: cleaned(score.jingle(tune(name), longest), -3.0)


MUSIC = {
    "ride_tune": (ride_tune, MUSIC_QUALITY),
    "menu_tune": (menu_tune, MUSIC_QUALITY),
    "level_start": (jingle("level_start", 2.4), JINGLE_QUALITY),
    "level_complete": (jingle("level_complete", 4.2), JINGLE_QUALITY),
    "level_fail": (jingle("level_fail", 3.2), JINGLE_QUALITY),
}


def main(folder):
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    for name, (make, quality) in MUSIC.items():
        path = folder / f"{name}.ogg"
        kit.encode(make(), path, quality)
        print(kit.report(name, kit.measure(path)))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/sounds")
