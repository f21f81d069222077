"""Bakes the game's music and jingles into assets/sounds/ from the tunes in art/sounds/tunes/: a
tune for each world's rides, the menu's and the level's jingles.

Run with Debian's python3 (python3-numpy), abc2midi, FluidSynth with FluidR3_GM and sox:
    python3 art/sounds/music.py assets/sounds
The tunes are cut into seamless loops; the jingles are played once and trimmed. Each is
cleared of rumble below the bass, normalised under its peak and encoded; the same tunes give the
same bytes every time.
"""

import sys
from pathlib import Path

import score
import synth as kit

TUNES = Path(__file__).parent / "tunes"
BEATS_PER_BAR = 4
# Each looping tune's bars and quarter notes a minute, as its Q: says.
LOOPS = {
    "canyon_tune": (40, 140),
    "harbour_tune": (32, 126),
    "forest_tune": (32, 112),
    "glacier_tune": (32, 120),
    "city_tune": (32, 118),
    "menu_tune": (16, 96),
}
RUMBLE_HZ = 35  # below the lowest bass note, which the pads' low swell only muddies
MUSIC_QUALITY = 2  # Vorbis: a minute of music in under a megabyte, still clean in the game's mix
JINGLE_QUALITY = 3


def tune(name):
    return (TUNES / f"{name}.abc").read_text()


def cleaned(x, peak_db):
    return kit.normalise(kit.spectral(x, kit.highpass(RUMBLE_HZ, 2)), peak_db)


def looping(name, peak_db):
    bars, tempo = LOOPS[name]
    seconds = bars * BEATS_PER_BAR * 60 / tempo
    return lambda: cleaned(score.loop(tune(name), seconds), peak_db)


def jingle(name, longest):
    return lambda: cleaned(score.jingle(tune(name), longest), -3.0)


MUSIC = {
    **{name: (looping(name, -3.0), MUSIC_QUALITY) for name in LOOPS if name != "menu_tune"},
    "menu_tune": (looping("menu_tune", -4.0), MUSIC_QUALITY),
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
