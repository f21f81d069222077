"""The level editor's pictures: its icons, the delete box, the tutorial's arrow and pages, and the
four themes' views.

Icons are white on the 128 px grid of icons.py, for the theme to tint; the delete box and the
arrow are in their own colours; a theme's view is its world's landscape over a plain straight of
track; a tutorial page is a panel whose top shows what to do, with room below for its words,
which the game sets from its language table.

    python3 art/ui/editor_pictures.py assets/textures/ui
"""

import sys
from pathlib import Path

import icons
import key_caps
import ride_buttons
import road_pictures as road
from drawing import (
    ACTION,
    ACTION_LIP,
    BANNER,
    BANNER_LIP,
    INK,
    PANEL,
    SECONDARY,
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
    polar,
    polygon_path,
    rect,
    require_font,
    rim,
    ring,
    stroked,
)
from icons import SIZE, line, solid

THEME_WIDTH, THEME_HEIGHT = 256, 144  # px, a theme's view, as wide as the screen
SLOT_WIDTH, SLOT_HEIGHT = 320, 180  # px, as the palette pictures of the pieces
THEME_WORLDS = (1, 2, 3, 5)  # the themes' worlds: canyon, harbour, forest, city
PAGE_WIDTH, PAGE_HEIGHT = 440, 300  # px, a tutorial page
PAGE_SCENE = 190  # px of the page's top that show what to do; the words go below
PAGE_CORNER = 8  # px, as the theme's panel
PAGE_RIM = "#2E3861"
PLANK = "#D9C3A0"
PLANK_EDGE = "#F6E7CB"
GIRDER = "#4A5374"


# ----- Icons


def pieces() -> str:
    """Two track pieces side by side: a ramp and a straight on its girder."""
    ramp = solid(polygon_path([(14, 92), (62, 52), (62, 92)]))
    straight = rect(70, 70, 46, 14, 4, WHITE)
    legs = line("M78 86 V104 M108 86 V104")
    ground = line("M14 108 H62")
    return ramp + straight + legs + ground


def themes() -> str:
    """A landscape: a sun over two peaks."""
    sun = circle(88, 36, 15, WHITE)
    peaks = solid("M10 104 L46 46 L66 76 L80 58 L118 104 Z")
    return sun + peaks


def edit() -> str:
    """A pencil, drawn along its slant."""
    body = solid(polygon_path([(86, 22), (106, 42), (50, 98), (30, 78)]))
    tip = solid(polygon_path([(26, 84), (44, 102), (18, 110)]))
    # A gap between the body and its sharpened tip.
    cut = rect(0, 0, SIZE, SIZE, 0, WHITE) + stroked("M24 76 L52 104", "black", 6)
    return masked(body + tip, "edit", cut, SIZE, SIZE)


def magnifier(sign: str) -> str:
    """A magnifying glass with a plus or a minus in its glass."""
    glass = ring(54, 54, 34, WHITE, icons.STROKE)
    handle = stroked("M80 80 L108 108", WHITE, 20)
    mark = "M40 54 H68" + (" M54 40 V68" if sign == "+" else "")
    return glass + handle + stroked(mark, WHITE, 12)


def to_start() -> str:
    """Back to the start: a post with a double arrow running to it."""
    post = rect(18, 24, 16, 80, 5, WHITE)
    first = filled(polygon_path([(110, 28), (74, 64), (110, 100)]), WHITE, 10)
    second = filled(polygon_path([(76, 28), (40, 64), (76, 100)]), WHITE, 10)
    return post + first + second


def bin_() -> str:
    """A bin with its lid lifted a little."""
    lid = rect(22, 26, 84, 12, 5, WHITE) + rect(50, 14, 28, 14, 5, WHITE)
    body = solid("M30 46 H98 L92 110 H36 Z")
    slots = stroked("M50 58 L52 98 M64 58 V98 M78 58 L76 98", "black", 7)
    return lid + masked(body, "bin", rect(0, 0, SIZE, SIZE, 0, WHITE) + slots, SIZE, SIZE)


# ----- Coloured pictures


def delete_box() -> str:
    """The delete box by a selected piece: a red key on its lip with a white bin."""
    face = rect(6, 10, 116, 104, 14, BANNER_LIP) + rect(6, 4, 116, 102, 14, BANNER)
    sheen = rect(14, 10, 100, 6, 3, WHITE, 0.25)
    mark = group(bin_(), "translate(24 16) scale(0.625)")
    return face + sheen + mark


def arrow() -> str:
    """The tutorial's pointer: a yellow arrow pointing down, outlined in ink so it reads anywhere;
    the game turns it to point elsewhere."""
    shape = polygon_path([(46, 10), (82, 10), (82, 62), (108, 62), (64, 116), (20, 62), (46, 62)])
    outline = filled(shape, INK, 14)
    lip = group(filled(shape, ACTION_LIP, 4), "translate(0 4)")
    return outline + lip + filled(shape, ACTION, 4)


def slot() -> str:
    """A palette button before its piece's picture comes: the pictures' slate, a piece's shadow."""
    ground = rect(0, 0, SLOT_WIDTH, SLOT_HEIGHT, 0, SECONDARY)
    shadow = rect(40, 96, 240, 22, 5, PANEL, 0.45) + rect(56, 118, 208, 16, 3, PANEL, 0.3)
    return ground + shadow


# ----- Themes


def theme_view(world: int) -> str:
    palette, name = road.WORLDS[world], f"theme-{world}"
    body = road.sky(THEME_WIDTH, THEME_HEIGHT, palette, name) + road.sun(
        THEME_WIDTH, THEME_HEIGHT, palette
    )
    body += road.scenery(THEME_WIDTH, THEME_HEIGHT, palette, road.SKYLINES[world], seed=world + 200)
    body += road.track(THEME_WIDTH, THEME_HEIGHT, palette, [])
    clip = f'<clipPath id="{name}-corners">{rect(0, 0, THEME_WIDTH, THEME_HEIGHT, 10, "#000")}</clipPath>'
    return clip + f'<g clip-path="url(#{name}-corners)">{body}</g>'


# ----- Tutorial pages


def page(scene: str) -> str:
    """A panel as the theme draws one, the scene at its top and a row plate for its words."""
    panel = rect(0, 0, PAGE_WIDTH, PAGE_HEIGHT, PAGE_CORNER, PANEL)
    border = rim(0, 0, PAGE_WIDTH, PAGE_HEIGHT, PAGE_CORNER, PAGE_RIM, 2)
    words = rect(
        14, PAGE_SCENE + 6, PAGE_WIDTH - 28, PAGE_HEIGHT - PAGE_SCENE - 20, 6, SECONDARY, 0.55
    )
    return panel + border + words + scene


def placed(body: str, x: float, y: float, scale: float) -> str:
    return group(body, f"translate({number(x)} {number(y)}) scale({number(scale)})")


def hand(x: float, y: float, scale: float = 0.7) -> str:
    """The tapping hand with its fingertip at (x, y)."""
    tip_x, tip_y = key_caps.TAP_CENTRE
    return placed(key_caps.tap_hand(), x - tip_x * scale, y - tip_y * scale, scale)


def tile(x: float, y: float, width: float, height: float, lit: bool, body: str) -> str:
    """A palette button: a slate plate with a piece on it, framed in yellow when it is chosen."""
    frame = rim(x - 4, y - 4, width + 8, height + 8, 9, ACTION, 4) if lit else ""
    return rect(x, y, width, height, 6, SECONDARY) + body + frame


def straight(x: float, y: float, length: float, turn: float = 0, colour: str = PLANK) -> str:
    """A straight of planks on its girder, its start at (x, y), turned `turn` degrees up."""
    deck = rect(0, -6, length, 7, 2, colour) + rect(0, -6, length, 2, 1, PLANK_EDGE)
    girder = rect(2, 1, length - 4, 5, 1, GIRDER)
    return group(deck + girder, f"translate({number(x)} {number(y)}) rotate({number(-turn)})")


def button_face(x: float, y: float, width: float, height: float, icon_body: str) -> str:
    """One of the editor's slate buttons on its lip, its icon in the middle."""
    body = rect(x, y + 6, width, height, 8, "#252E52") + rect(x, y, width, height - 1, 8, SECONDARY)
    return body + placed(icon_body, x + width / 2 - 32, y + height / 2 - 35, 0.5)


def inked(icon_body: str) -> str:
    """A white icon drawn in ink, for a yellow button's face."""
    return icon_body.replace('"#FFFFFF"', f'"{INK}"')


def page_pick() -> str:
    """Tap the first piece of the panel, then the card that drops under it."""
    row = ""
    for index in range(4):
        x = 34 + index * 96
        row += tile(x, 24, 84, 50, index == 0, straight(x + 12, 56, 60))
    drop = stroked("M76 86 V108", ACTION, 6) + filled(arrow_head((76, 120), 90, 14, 11), ACTION)
    card = tile(28, 126, 96, 54, True, straight(42, 160, 68))
    return row + drop + card + hand(112, 66, 0.55) + hand(116, 172, 0.55)


def page_place() -> str:
    """Turn the piece with the ring and drag it onto the yellow frame."""
    target = rect(246, 38, 170, 116, 10, ACTION, 0.16) + rim(246, 38, 170, 116, 10, ACTION, 4)
    ghost = straight(268, 134, 128, 22, "#FFE7A0")
    piece = straight(70, 140, 104)
    gizmo = ring(70, 140, 42, "#FF8A3D", 8, 0.95) + rect(59, 129, 22, 22, 5, "#3DB4FF", 0.95)
    turn = stroked(arc(70, 140, 42, 215, 275), WHITE, 5)
    turn += filled(arrow_head(polar(70, 140, 42, 285), 15, 14, 10), WHITE)
    path = stroked("M150 112 C182 82 206 78 234 86", WHITE, 5, 'stroke-dasharray="10 8"')
    path += filled(arrow_head((242, 88), 12, 16, 11), WHITE)
    return target + ghost + piece + gizmo + turn + path + hand(150, 148, 0.55)


def page_button(icon_body: str) -> str:
    """Tap one of the editor's buttons."""
    return button_face(150, 50, 140, 96, icon_body) + hand(272, 134, 0.55)


def page_finish() -> str:
    """Tap the flag to fly to the finish."""
    return page_button(icons.checkered_flag())


def page_start() -> str:
    """Tap the start button to fly back."""
    return page_button(to_start())


def page_test() -> str:
    """Tap the test ride and ride to the finish."""
    face = rect(100, 60, 240, 90, 8, ACTION_LIP) + rect(100, 52, 240, 90, 8, ACTION)
    mark = placed(inked(icons.play()), 188, 64, 0.5)
    return face + mark + hand(322, 140, 0.55)


def page_ride() -> str:
    """Lean on the left, throttle on the right."""
    discs = ""
    for x, name in ((60, "lean_back"), (150, "lean_forward"), (290, "brake"), (380, "throttle")):
        discs += placed(ride_buttons.disc(), x - 40, 60, 80 / 128)
        discs += placed(ride_buttons.PICTURES[name](), x - 40, 60, 80 / 128)
    return discs + hand(404, 132, 0.5)


def page_done() -> str:
    """Three stars over the finish: the track is built."""
    stars = ""
    for x, y, size in ((124, 64, 0.4), (220, 30, 0.54), (316, 64, 0.4)):
        stars += placed(icons.star(), x - 128 * size, y - 20, size)
    flag = placed(icons.checkered_flag(), 196, 116, 0.5)
    return stars + straight(70, 178, 300) + flag


def pictures() -> dict[str, Picture]:
    found = {
        "icon_pieces": icons.icon(pieces),
        "icon_themes": icons.icon(themes),
        "icon_edit": icons.icon(edit),
        "icon_zoom_in": icons.icon(lambda: magnifier("+")),
        "icon_zoom_out": icons.icon(lambda: magnifier("-")),
        "icon_to_start": icons.icon(to_start),
        "icon_bin": icons.icon(bin_),
        "editor_delete": Picture(SIZE, SIZE, delete_box),
        "editor_arrow": Picture(SIZE, SIZE, arrow),
        "editor_slot": Picture(SLOT_WIDTH, SLOT_HEIGHT, slot),
    }
    for index, world in enumerate(THEME_WORLDS):
        found[f"editor_theme_{index + 1}"] = Picture(
            THEME_WIDTH, THEME_HEIGHT, lambda w=world: theme_view(w)
        )
    scenes = (page_pick, page_place, page_finish, page_start, page_test, page_ride, page_done)
    for index, scene in enumerate(scenes):
        found[f"editor_tutorial_{index + 1}"] = Picture(
            PAGE_WIDTH, PAGE_HEIGHT, lambda s=scene: page(s())
        )
    return found


PICTURES = pictures()
ICONS = {name for name in PICTURES if name.startswith("icon_")}


if __name__ == "__main__":
    require_font()
    bake(PICTURES, Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures/ui"))
