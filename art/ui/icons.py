"""The interface's icons: white on transparent with one stroke weight, and a coin and stars in gold.

White icons are tinted by the game (ink on yellow buttons, stats blue in score rows). Each is
drawn on a 128 px grid around its centre, kept inside a margin so that nothing touches the edge.

    python3 art/ui/icons.py assets/textures/ui
"""

import sys
from pathlib import Path

from drawing import (
    ACTION,
    ACTION_LIP,
    GOLD_DEEP,
    GOLD_PALE,
    INK,
    WHITE,
    Picture,
    arc,
    arrow_head,
    bake,
    circle,
    filled,
    group,
    masked,
    number,
    points,
    polar,
    polygon_path,
    rect,
    ring,
    star_corners,
    stroked,
)

SIZE = 128  # px, every icon but the stars
STAR_SIZE = 256  # px
STROKE = 14  # px, the one line weight of every icon
ROUNDING = 6  # px of stroke that softens a filled shape's corners
GAP = 10  # px cleared on each side of a slash through an icon

# The star's facets, clockwise from the top point's right side: light falls from the upper left.
STAR_FACETS = [
    "#FFC918",
    "#FFE470",
    "#F0A010",
    "#FFC918",
    "#DC8A08",
    "#F8B814",
    "#E8980C",
    "#FFD030",
    "#FFE470",
    "#FFF2A8",
]
SLOT_FACETS = ["#2B355C", "#333E69", "#252E52", "#2B355C", "#222A4A"] * 2
STAR_INNER = 0.52  # inner corners' radius over the points' radius
STAR_OUTLINE = 14  # px of ink around the star


def line(d: str) -> str:
    return stroked(d, WHITE, STROKE)


def solid(d: str) -> str:
    return filled(d, WHITE, ROUNDING)


def home() -> str:
    return solid("M64 18 L112 60 H98 V106 H74 V80 H54 V106 H30 V60 H16 Z")


def replay() -> str:
    """A circle turning clockwise, its arrow at the top right."""
    end = 296  # degrees clockwise from +x where the line meets its arrow
    heading = end + 90 + 12
    tip = polar(*polar(64, 66, 36, end), 24, heading)
    return line(arc(64, 66, 36, 24, end)) + solid(arrow_head(tip, heading, 26, 20))


def flip() -> str:
    """A loop on a line: the ride goes round a full turn and carries on, ending in an arrow."""
    path = "M14 98 H64 A32 32 0 1 0 32 66 C32 86 50 98 72 98 H90"
    return line(path) + solid(arrow_head((114, 98), 0, 24, 18))


def next_chevrons() -> str:
    return solid("M20 30 H46 L78 64 L46 98 H20 L52 64 Z M58 30 H84 L116 64 L84 98 H58 L90 64 Z")


def previous_chevrons() -> str:
    """The next chevrons turned to point the other way, for paging back."""
    return solid("M108 30 H82 L50 64 L82 98 H108 L76 64 Z M70 30 H44 L12 64 L44 98 H70 L38 64 Z")


def back() -> str:
    return line("M76 30 L42 64 L76 98")


def play() -> str:
    return filled(polygon_path([(42, 26), (106, 64), (42, 102)]), WHITE, 14)


def pause() -> str:
    return rect(30, 26, 24, 76, 6, WHITE) + rect(74, 26, 24, 76, 6, WHITE)


def close() -> str:
    return line("M36 36 L92 92 M92 36 L36 92")


def plus() -> str:
    return line("M64 30 V98 M30 64 H98")


def skip() -> str:
    triangle = filled(polygon_path([(26, 30), (82, 64), (26, 98)]), WHITE, 14)
    return triangle + rect(88, 26, 16, 76, 5, WHITE)


def video() -> str:
    """A rewarded video: a camera with a play mark cut out of its body."""
    body = rect(12, 34, 78, 60, 12, WHITE)
    lens = solid(polygon_path([(96, 56), (116, 42), (116, 86), (96, 72)]))
    cut = filled(polygon_path([(42, 50), (64, 64), (42, 78)]), "black", 6)
    return masked(body, "video", rect(0, 0, SIZE, SIZE, 0, WHITE) + cut, SIZE, SIZE) + lens


def stopwatch() -> str:
    crown = rect(52, 12, 24, 12, 4, WHITE) + line("M64 24 V30")
    button = line("M96 36 L103 29")
    hand = line("M64 72 L64 52 M64 72 L78 80")
    return ring(64, 72, 37, WHITE, STROKE) + crown + button + hand


def checkered_flag() -> str:
    """A waving flag of four by three squares on a pole."""
    wave_top = "M34 22 C54 12 72 32 112 20"
    wave = f"{wave_top} V74 C72 86 54 66 34 76 Z"
    squares = ""
    for row in range(3):
        for column in range(4):
            if (row + column) % 2 == 0:
                x, y = 34 + column * 19.5, 14 + row * 20
                squares += rect(x, y, 19.5, 20 + 6 * (row == 2), 0, WHITE)
    clip = f'<clipPath id="flag"><path d="{wave}"/></clipPath>'
    checks = group(squares, extra='clip-path="url(#flag)"')
    outline = stroked(wave, WHITE, 6)
    pole = line("M26 16 V112")
    return clip + checks + outline + pole


def lock() -> str:
    shackle = line("M42 58 V44 A22 22 0 0 1 86 44 V58")
    body = rect(24, 56, 80, 58, 12, WHITE)
    keyhole = circle(64, 80, 9, "black") + rect(59, 80, 10, 18, 3, "black")
    cut = rect(0, 0, SIZE, SIZE, 0, WHITE) + keyhole
    return shackle + masked(body, "lock", cut, SIZE, SIZE)


def notes() -> str:
    heads = (
        '<ellipse cx="38" cy="94" rx="17" ry="13" transform="rotate(-20 38 94)" fill="white"/>'
        '<ellipse cx="90" cy="82" rx="17" ry="13" transform="rotate(-20 90 82)" fill="white"/>'
    )
    stems = stroked("M52 90 V34 M104 78 V22", WHITE, 12)
    beam = solid(polygon_path([(52, 30), (104, 18), (104, 36), (52, 48)]))
    return heads + stems + beam


def speaker() -> str:
    return solid("M18 50 H38 L64 26 V102 L38 78 H18 Z")


def sound_waves() -> str:
    return line(arc(64, 64, 22, -45, 45)) + line(arc(64, 64, 44, -45, 45))


def muted_cross() -> str:
    return line("M82 50 L110 78 M110 50 L82 78")


def slashed(body: str, name: str) -> str:
    """Strikes an icon through with a slash, clearing a gap on either side of it."""
    slash = "M22 22 L106 106"
    gap = stroked(slash, "black", STROKE + 2 * GAP)
    cut = rect(0, 0, SIZE, SIZE, 0, WHITE) + gap
    return masked(body, name, cut, SIZE, SIZE) + line(slash)


def gear() -> str:
    teeth = 8
    outline = []
    for tooth in range(teeth):
        centre = tooth * 360 / teeth
        for offset, radius in ((-14, 38), (-9, 52), (9, 52), (14, 38)):
            outline.append(polar(64, 64, radius, centre + offset))
    hole = "M64 46 A18 18 0 1 0 64 82 A18 18 0 1 0 64 46 Z"
    return filled(polygon_path(outline) + " " + hole, WHITE, 4)


def exit_door() -> str:
    frame = line("M58 20 H30 V108 H58")
    arrow = line("M50 64 H94") + solid(arrow_head((116, 64), 0, 26, 22))
    return frame + arrow


def share() -> str:
    links = stroked("M90 32 L36 64 L90 96", WHITE, 12)
    nodes = circle(90, 32, 17, WHITE) + circle(36, 64, 17, WHITE) + circle(90, 96, 17, WHITE)
    return links + nodes


def more_games() -> str:
    cells = ""
    for x in (20, 70):
        for y in (20, 70):
            cells += rect(x, y, 38, 38, 9, WHITE)
    return cells


def tick() -> str:
    return line("M28 66 L54 92 L102 38")


def coin() -> str:
    """The game's coin: gold on a deeper gold edge, a mountain stamped in the middle."""
    mountain = polygon_path([(38, 78), (56, 40), (70, 64), (80, 50), (94, 78)])
    return (
        circle(64, 67, 54, ACTION_LIP)
        + circle(64, 60, 54, ACTION)
        + ring(64, 60, 49, WHITE, 3, 0.25)
        + circle(64, 60, 39, GOLD_DEEP)
        + filled(mountain, GOLD_PALE, 5)
    )


def star_shape(facets: list[str], outline_opacity: float) -> str:
    """A faceted star with a thick outline and a drop shadow below it."""
    centre_x, centre_y, radius = 128, 133, 102
    corners = star_corners(centre_x, centre_y, radius, STAR_INNER)
    shape = points(corners)
    drop = (
        f'<polygon points="{shape}" transform="translate(0 8)" fill="{INK}" stroke="{INK}" '
        f'stroke-width="{STAR_OUTLINE * 2 + 2}" stroke-linejoin="round"/>'
    )
    edge = (
        f'<polygon points="{shape}" fill="{INK}" stroke="{INK}" stroke-width="{STAR_OUTLINE * 2}" '
        'stroke-linejoin="round"/>'
    )
    outline = group(drop + edge, extra=f'opacity="{number(outline_opacity)}"')
    faces = ""
    for index, colour in enumerate(facets):
        triangle = [(centre_x, centre_y), corners[index], corners[(index + 1) % 10]]
        # A hairline of the same colour closes the seams that smoothing leaves between facets.
        faces += (
            f'<polygon points="{points(triangle)}" fill="{colour}" stroke="{colour}" '
            f'stroke-width="{number(0.8)}" stroke-linejoin="round"/>'
        )
    return outline + faces


def star() -> str:
    return star_shape(STAR_FACETS, 1.0)


def star_slot() -> str:
    """The place of a star not yet won: the same star, dim, sunk into the panel."""
    return star_shape(SLOT_FACETS, 0.85)


def icon(draw) -> Picture:
    return Picture(SIZE, SIZE, draw)


PICTURES = {
    "icon_home": icon(home),
    "icon_replay": icon(replay),
    "icon_next": icon(next_chevrons),
    "icon_previous": icon(previous_chevrons),
    "icon_back": icon(back),
    "icon_play": icon(play),
    "icon_pause": icon(pause),
    "icon_close": icon(close),
    "icon_plus": icon(plus),
    "icon_skip": icon(skip),
    "icon_video": icon(video),
    "icon_stopwatch": icon(stopwatch),
    "icon_flip": icon(flip),
    "icon_flag": icon(checkered_flag),
    "icon_lock": icon(lock),
    "icon_music_on": icon(notes),
    "icon_music_off": icon(lambda: slashed(notes(), "music")),
    "icon_sound_on": icon(lambda: speaker() + sound_waves()),
    "icon_sound_off": icon(lambda: speaker() + muted_cross()),
    "icon_gear": icon(gear),
    "icon_exit": icon(exit_door),
    "icon_share": icon(share),
    "icon_more_games": icon(more_games),
    "icon_tick": icon(tick),
    "coin": icon(coin),
    "star": Picture(STAR_SIZE, STAR_SIZE, star),
    "star_slot": Picture(STAR_SIZE, STAR_SIZE, star_slot),
}

# Pictures drawn in their own colours rather than white for tinting.
COLOURED = {"coin", "star", "star_slot"}


if __name__ == "__main__":
    bake(PICTURES, Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures/ui"))
