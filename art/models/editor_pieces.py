"""The level editor's track pieces: straights, climbs, ramps, half pipes, a container, a chain
bridge, a bogie on rails and the moving decks, in one steel-and-plank look that sits in any world.

Each piece is a root node named as the editor names it, its origin at the start of its riding top.
Its parts are child nodes named piece + "." + part, each at its own pivot. A part that is ridden
carries its outline in the extra "outline": the corners of its 2D collider in the game's x and y
about the part's origin (Blender's x and z), anticlockwise, the top from right to left first. The
same outline is what the mesh is swept from, so what the player sees is what the bike rides.

Every riding top starts with a lip: it rises LIP_DROP over LIP_RUN, so a piece laid a little
high, low or over the one before is met by a slope rather than a step."""

import sys
import zlib
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit import scene  # noqa: E402
from kit.colour import shade  # noqa: E402
from kit.export import export_glb  # noqa: E402
from kit.mesh import MeshBuilder  # noqa: E402
from kit.occlusion import corner_occlusion  # noqa: E402
from kit.run import output_path, seeded  # noqa: E402
from kit.shapes import beam, box, polygon  # noqa: E402

# Blender axes: x along the ride, z up, the viewer's side is -y.
PLANK = "c2ae8e"
PLANK_ALT = "ae9a7c"
LIP = "f4ecd8"
EDGE_BOARD = "8a7a64"
STEEL = "7f8999"
STEEL_LIGHT = "aab3c0"
STEEL_DARK = "3e4555"
UNDER = "262b38"
MOVING = "ffc918"
MOVING_DARK = "c97f08"
INK = "12172b"
SAVE_GREEN = "38c0b4"
DANGER = "ff3b24"
CONTAINER = "4c7f96"
CONTAINER_DARK = "365d70"
RUBBER = "2a2d36"

DEPTH = 3.0  # m across the track
DECK = 0.3  # m of deck under a riding top
GIRDER = 0.6  # m of girder under the deck
INSET = 0.18  # m that the girder stands back from the deck's front edge: the dark undercut
LIP_BAND = 0.07  # m of the pale band along the top's front edge
BASE = -(DECK + GIRDER)  # m, the foot line of every flat piece's structure
LIP_DROP = 0.05  # m that a riding top starts below its level
LIP_RUN = 0.3  # m over which it rises to it
PLANK_PITCH = 0.7  # m along the top between plank seams
BAY = 2.5  # m between a girder's stiffeners, and between trestle legs


# Profiles: the riding top of a part, as (x, y) points from its start to its end.


def lipped(top):
    """The top with its lead-in lip: it starts LIP_DROP low and meets the top LIP_RUN along."""
    top = [tuple(p) for p in top]
    x0, y0 = top[0]
    rest = [p for p in top if p[0] >= x0 + LIP_RUN]
    return [(x0, y0 - LIP_DROP), (x0 + LIP_RUN, height_at(top, x0 + LIP_RUN))] + rest


def height_at(top, x):
    xs, ys = zip(*top)
    return float(np.interp(x, xs, ys))


def straight(length, y=0.0):
    return [(0.0, y), (length, y)]


def eased_climb(length, rise, steps):
    """Flat at both ends, steepest in the middle: a half cosine."""
    return [(length * t, rise * (1 - np.cos(np.pi * t)) / 2) for t in np.linspace(0, 1, steps + 1)]


def kicker(length, height, steps):
    """A jump ramp: flat at its foot, steepening to its lip."""
    return [(length * t, height * t * t) for t in np.linspace(0, 1, steps + 1)]


def half_pipe(lip, wall, bottom, depth, steps):
    """Flat lips at both ends, eased walls down to a flat bottom: ridden through, in and out level."""
    points = [(0.0, 0.0)]
    for t in np.linspace(0, 1, steps + 1):
        points.append((lip + wall * t, -depth * (1 - np.cos(np.pi * t)) / 2))
    for t in np.linspace(0, 1, steps + 1)[1:]:
        points.append((lip + wall + bottom + wall * t, -depth * (1 + np.cos(np.pi * t)) / 2))
    points.append((2 * (lip + wall) + bottom, 0.0))
    return dedupe(points)


def dedupe(points):
    out = []
    for p in points:
        if not out or abs(p[0] - out[-1][0]) > 1e-6:
            out.append((float(p[0]), float(p[1])))
    return out


def planked(top):
    """The top with extra points so that no stretch is longer than a plank."""
    out = [top[0]]
    for a, b in zip(top, top[1:]):
        n = max(1, int(np.ceil((b[0] - a[0]) / PLANK_PITCH - 1e-6)))
        for k in range(1, n + 1):
            t = k / n
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return out


def outline(top, thick=DECK, follow=True):
    """The collider of a riding top: the top from right to left, then its underside, `thick`
    below it (following it, or flat under its lowest point), from left to right."""
    top = [(float(x), float(y)) for x, y in top]
    if follow:
        under = [(x, y - thick) for x, y in top]
    else:
        low = min(y for _, y in top) - thick
        under = [(top[0][0], low), (top[-1][0], low)]
    return list(reversed(top)) + under


def flat_list(points):
    return [round(float(v), 5) for p in points for v in p]


# Meshes, in Blender axes: (x, y_game) of a profile is (x, z); the track runs across y.


def xz(p, y):
    return np.array([p[0], y, p[1]])


def quad(b, a, c, d, e, colour, facing):
    polygon(b, [a, c, d, e], colour, facing=facing)


def riding_deck(
    b, top, thick=DECK, top_colours=(PLANK, PLANK_ALT), edge=EDGE_BOARD, ends=True, underside=False
):
    """Planks across the track along the top, a pale band on their front edge, the edge board
    below it, and the ends closed; the underside only where no girder hides it."""
    front, back = -DEPTH / 2, DEPTH / 2
    for i, (p, q) in enumerate(zip(planked(top), planked(top)[1:])):
        quad(b, xz(p, front), xz(q, front), xz(q, back), xz(p, back), top_colours[i % 2], (0, 0, 1))
    for p, q in zip(top, top[1:]):
        lp, lq = (p[0], p[1] - LIP_BAND), (q[0], q[1] - LIP_BAND)
        quad(b, xz(p, front), xz(q, front), xz(lq, front), xz(lp, front), LIP, (0, -1, 0))
        dp, dq = (p[0], p[1] - thick), (q[0], q[1] - thick)
        quad(b, xz(lp, front), xz(lq, front), xz(dq, front), xz(dp, front), edge, (0, -1, 0))
        if underside:
            quad(b, xz(dp, front), xz(dq, front), xz(dq, back), xz(dp, back), UNDER, (0, 0, -1))
    if ends:
        for p, out in ((top[0], -1), (top[-1], 1)):
            d = (p[0], p[1] - thick)
            quad(b, xz(p, front), xz(p, back), xz(d, back), xz(d, front), edge, (out, 0, 0))


def girder(b, top, depth=GIRDER, below=DECK, stiffeners=True):
    """A box girder under a deck, standing back from its front edge, with stiffeners at each bay."""
    front, back = -DEPTH / 2 + INSET, DEPTH / 2 - INSET
    for p, q in zip(top, top[1:]):
        a, c = (p[0], p[1] - below), (q[0], q[1] - below)
        d, e = (q[0], q[1] - below - depth), (p[0], p[1] - below - depth)
        quad(b, xz(a, front), xz(c, front), xz(d, front), xz(e, front), STEEL_DARK, (0, -1, 0))
        quad(b, xz(e, front), xz(d, front), xz(d, back), xz(e, back), UNDER, (0, 0, -1))
    for p, out in ((top[0], -1), (top[-1], 1)):
        a, e = (p[0], p[1] - below), (p[0], p[1] - below - depth)
        quad(b, xz(a, front), xz(a, back), xz(e, back), xz(e, front), STEEL_DARK, (out, 0, 0))
    if not stiffeners:
        return
    x0, x1 = top[0][0], top[-1][0]
    count = max(1, int(round((x1 - x0) / BAY)))
    for k in range(count + 1):
        x = x0 + (x1 - x0) * k / count
        y = height_at(top, x) - below - depth / 2
        box(b, (x, front - 0.04, y), (0.14, 0.08, depth), STEEL)


def trestles(b, top, foot, spacing=BAY, from_x=None):
    """Braced legs from under a top down to the foot line, where the top is high enough."""
    x0 = top[0][0] if from_x is None else from_x
    x1 = top[-1][0]
    count = max(1, int(round((x1 - x0) / spacing)))
    front, back = -DEPTH / 2 + INSET + 0.1, DEPTH / 2 - INSET - 0.1
    for k in range(count + 1):
        x = x0 + (x1 - x0) * k / count
        high = height_at(top, x) - DECK - 0.05
        if high - foot < 0.4:
            continue
        for y in (front, back):
            beam(b, (x, y, foot), (x, y, high), 0.16, 0.16, STEEL_DARK)
        beam(b, (x, front, foot + 0.1), (x, back, high - 0.1), 0.1, 0.1, STEEL)
    beam(b, (x0, front, foot + 0.06), (x1, front, foot + 0.06), 0.14, 0.12, STEEL_DARK)


def chevrons(b, centre, direction, colour, count=2, size=0.35, y=None):
    """Arrows on the front face pointing the way a part moves."""
    c = np.asarray(centre, float)
    d = np.asarray(direction, float)
    d = d / np.linalg.norm(d)
    n = np.array([-d[1], d[0]])
    face = -DEPTH / 2 - 0.03 if y is None else y
    for k in range(count):
        tip = c + d * (k - (count - 1) / 2) * size * 1.1
        back = tip - d * size * 0.55
        pts = [
            tip,
            back + n * size * 0.5,
            back + n * size * 0.28,
            tip - d * size * 0.2,
            back - n * size * 0.28,
            back - n * size * 0.5,
        ]
        tris = [
            (pts[0], pts[1], pts[2]),
            (pts[0], pts[2], pts[3]),
            (pts[0], pts[3], pts[4]),
            (pts[0], pts[4], pts[5]),
        ]
        b.add([[xz(p, face) for p in t] for t in tris], colour, facing=(0, -1, 0))


def hazard_band(b, x0, x1, z_top, height, y=None):
    """Yellow and ink stripes on the front face: this part moves, or bites."""
    face = -DEPTH / 2 - 0.02 if y is None else y
    stripe = 0.35
    count = max(1, int(round((x1 - x0) / stripe)))
    w = (x1 - x0) / count
    for k in range(count):
        a = x0 + k * w
        colour = MOVING if k % 2 == 0 else INK
        quad(
            b,
            (a, face, z_top),
            (a + w, face, z_top),
            (a + w, face, z_top - height),
            (a, face, z_top - height),
            colour,
            (0, -1, 0),
        )


# The pieces. Each returns {part name: (builder, origin (x, z), outline or None)}.


def deck_piece(length, paint=None):
    """A straight: planks on a box girder."""
    b = MeshBuilder()
    top = lipped(straight(length))
    riding_deck(b, top)
    girder(b, top)
    if paint is not None:
        paint(b, length)
    return {"Deck": (b, (0, 0), outline(top, follow=False))}


def save_paint(b, length):
    # A green band on the edge board where the save point stands: here the ride resumes.
    hazard = [(length / 2 - 1, SAVE_GREEN), (length / 2 + 1, SAVE_GREEN)]
    x0, x1 = hazard[0][0], hazard[1][0]
    quad(
        b,
        (x0, -DEPTH / 2 - 0.01, -LIP_BAND),
        (x1, -DEPTH / 2 - 0.01, -LIP_BAND),
        (x1, -DEPTH / 2 - 0.01, -DECK),
        (x0, -DEPTH / 2 - 0.01, -DECK),
        SAVE_GREEN,
        (0, -1, 0),
    )


def bomb_paint(b, length):
    hazard_band(b, length / 2 - 1.5, length / 2 + 1.5, -LIP_BAND, DECK - LIP_BAND)


def climb_piece(length, rise):
    """A climb on trestles: flat where it starts and where it ends, `rise` higher."""
    b = MeshBuilder()
    top = lipped(eased_climb(length, rise, int(length / 0.5)))
    riding_deck(b, top)
    girder(b, top, stiffeners=False)
    trestles(b, top, BASE)
    return {"Deck": (b, (0, 0), outline(top))}


def ramp_piece(length, height):
    """A kicker of planks on braced trestles; its lip stands `height` up at its far end."""
    b = MeshBuilder()
    top = lipped(kicker(length, height, int(length / 0.4)))
    riding_deck(b, top, thick=0.18, underside=True)
    trestles(b, top, BASE, spacing=length / 3)
    # The back face of the lip, down to the foot line: a jump ramp drops away behind.
    x = length
    quad(
        b,
        (x, -DEPTH / 2, height - 0.18),
        (x, DEPTH / 2, height - 0.18),
        (x, DEPTH / 2, BASE),
        (x, -DEPTH / 2, BASE),
        STEEL_DARK,
        (1, 0, 0),
    )
    hazard_band(b, length - 1.0, length, height - LIP_BAND, 0.11)
    return {"Deck": (b, (0, 0), outline(top, thick=0.18))}


def pipe_piece(lip, wall, bottom, depth):
    """A half pipe of steel sheet on a girder, ridden through: in level, down, up and out level."""
    b = MeshBuilder()
    top = lipped(half_pipe(lip, wall, bottom, depth, int(wall / 0.45)))
    riding_deck(b, top, top_colours=(STEEL_LIGHT, shade(STEEL_LIGHT, 0.9)), edge=STEEL)
    girder(b, top, stiffeners=False)
    trestles(b, top, -depth - DECK - GIRDER, spacing=3.0)
    return {"Deck": (b, (0, 0), outline(top))}


def container_piece():
    """A shipping container with a steel ramp up to its roof and one down from it."""
    length, height, ramp = 12.2, 2.6, 5.0
    b = MeshBuilder()
    up = [(0.0, 0.0), (ramp, height)]
    roof = [(ramp, height), (ramp + length, height)]
    down = [(ramp + length, height), (2 * ramp + length, 0.0)]
    top = lipped(up + roof[1:] + down[1:])
    # The ramps: planks on braced trestles.
    riding_deck(b, lipped(up), thick=0.16, underside=True)
    riding_deck(b, down, thick=0.16, underside=True)
    trestles(b, lipped(up), BASE, spacing=2.5)
    trestles(b, down, BASE, spacing=2.5)
    # The box: corrugated front, a darker frame at its corners and sill, its roof the deck.
    x0, x1 = ramp, ramp + length
    front, back = -1.22, 1.22
    ribs = int(length / 0.5)
    for k in range(ribs):
        a, c = x0 + k * length / ribs, x0 + (k + 1) * length / ribs
        colour = CONTAINER if k % 2 == 0 else shade(CONTAINER, 0.88)
        quad(
            b,
            (a, front, height - 0.12),
            (c, front, height - 0.12),
            (c, front, BASE + 0.2),
            (a, front, BASE + 0.2),
            colour,
            (0, -1, 0),
        )
    for x in (x0, x1):
        box(
            b,
            (x + (0.08 if x == x0 else -0.08), front, (height + BASE) / 2),
            (0.16, 0.12, height - BASE),
            CONTAINER_DARK,
        )
    box(b, ((x0 + x1) / 2, front, BASE + 0.1), (length, 0.12, 0.2), CONTAINER_DARK)
    box(b, ((x0 + x1) / 2, front, height - 0.06), (length, 0.12, 0.12), shade(CONTAINER, 1.15))
    quad(
        b,
        (x0, front, height),
        (x1, front, height),
        (x1, back, height),
        (x0, back, height),
        shade(CONTAINER, 1.1),
        (0, 0, 1),
    )
    for x, out in ((x1, 1),):
        quad(
            b,
            (x, front, height),
            (x, back, height),
            (x, back, BASE + 0.2),
            (x, front, BASE + 0.2),
            CONTAINER_DARK,
            (out, 0, 0),
        )
    return {"Deck": (b, (0, 0), outline(top, thick=0.3, follow=True))}


def chain_piece():
    """Two posts with a short deck each and a chain of planks slung between them."""
    deck_length, span, links = 2.0, 10.0, 10
    parts = {}
    for name, x0 in (("NearPost", 0.0), ("FarPost", deck_length + span)):
        b = MeshBuilder()
        top = lipped(straight(deck_length)) if x0 == 0 else straight(deck_length)
        top = [(x, y) for x, y in top]
        riding_deck(b, top)
        girder(b, top, stiffeners=False)
        post_x = deck_length - 0.15 if x0 == 0 else 0.15
        for y in (-DEPTH / 2 + 0.1, DEPTH / 2 - 0.1):
            box(b, (post_x, y, 0.9), (0.24, 0.24, 1.8 - 0.0), STEEL_DARK)
            box(b, (post_x, y, 1.86), (0.34, 0.34, 0.12), STEEL)
        parts[name] = (b, (x0, 0), outline(top))
    pitch = span * 1.004 / links
    thick = 0.2
    for i in range(links):
        b = MeshBuilder()
        h = pitch / 2
        top = [(-h + 0.02, 0.0), (h - 0.02, 0.0)]
        riding_deck(
            b,
            [(x, y + thick / 2) for x, y in top],
            thick=thick,
            top_colours=(PLANK if i % 2 else PLANK_ALT, PLANK_ALT),
        )
        for y in (-DEPTH / 2 + 0.06, DEPTH / 2 - 0.06):
            box(b, (0, y, thick / 2 + 0.04), (pitch, 0.07, 0.07), STEEL_DARK)
        x = deck_length + pitch * (i + 0.5)
        link_outline = [
            (h - 0.02, thick / 2),
            (-h + 0.02, thick / 2),
            (-h + 0.02, -thick / 2),
            (h - 0.02, -thick / 2),
        ]
        parts[f"Link{i + 1}"] = (b, (x, -thick / 2), link_outline)
    return parts


def bogie_piece():
    """Rails on sleepers with a bogie at their start: its flatbed is ridden, between two gates."""
    rails_length, bed, bed_thick = 16.0, 4.6, 0.3
    parts = {}
    b = MeshBuilder()
    rail_top = -1.2
    for k in range(int(rails_length / 0.8) + 1):
        x = min(k * 0.8, rails_length - 0.1) + 0.05
        box(b, (x, 0, rail_top - 0.12), (0.22, DEPTH - 0.2, 0.14), EDGE_BOARD)
    for y in (-0.9, 0.9):
        box(b, (rails_length / 2, y, rail_top - 0.02), (rails_length, 0.1, 0.1), STEEL_LIGHT)
    girder(b, [(0, rail_top + DECK - 0.19), (rails_length, rail_top + DECK - 0.19)], depth=0.5)
    for x in (0.1, rails_length - 0.1):
        box(b, (x, 0, rail_top + 0.25), (0.2, DEPTH - 0.6, 0.5), DANGER)
    parts["Rails"] = (b, (0, 0), None)

    c = MeshBuilder()
    top = lipped(straight(bed))
    riding_deck(c, top, thick=bed_thick)
    chassis_top, chassis_bottom = -bed_thick, rail_top + 0.22
    box(
        c,
        (bed / 2, 0, (chassis_top + chassis_bottom) / 2),
        (bed - 0.3, DEPTH - 0.4, chassis_top - chassis_bottom),
        MOVING,
    )
    hazard_band(c, 0.2, bed - 0.2, chassis_top - 0.05, 0.12, y=-DEPTH / 2 + 0.18)
    chevrons(
        c,
        (bed / 2, (chassis_top + chassis_bottom) / 2 - 0.05),
        (1, 0),
        INK,
        3,
        0.3,
        y=-DEPTH / 2 + 0.17,
    )
    for x in (0.8, bed - 0.8):
        for y in (-0.9, 0.9):
            disc_y = y - 0.05 if y < 0 else y + 0.05
            box(c, (x, disc_y, rail_top + 0.2), (0.42, 0.12, 0.42), RUBBER)
    parts["Bogie"] = (c, (0, 0), outline(top, thick=bed_thick))
    for name, x in (("BackGate", 0.1), ("FrontGate", bed - 0.1)):
        g = MeshBuilder()
        for k in range(4):
            colour = MOVING if k % 2 == 0 else INK
            box(g, (0, 0, 0.55 - 0.275 * k - 0.1375), (0.2, DEPTH - 0.3, 0.275), colour)
        parts[name] = (g, (x, 0), [(0.1, 0.55), (-0.1, 0.55), (-0.1, -0.55), (0.1, -0.55)])
    return parts


def platform(length, thick=0.35, arrows=None, lipped_top=True):
    """A moving deck: planks over a frame in the moving colour, its origin at its start."""
    b = MeshBuilder()
    top = lipped(straight(length)) if lipped_top else straight(length)
    riding_deck(b, top, thick=0.16, underside=True)
    box(
        b,
        (length / 2, 0, -0.16 - (thick - 0.16) / 2),
        (length - 0.1, DEPTH - 0.2, thick - 0.16),
        MOVING,
    )
    hazard_band(b, 0.05, length - 0.05, -0.16, thick - 0.16, y=-DEPTH / 2 + 0.08)
    if arrows is not None:
        chevrons(b, (length / 2, -thick - 0.4), arrows, MOVING_DARK, 2, 0.4)
    return b, outline(top, thick=thick)


def riser_piece(length, rise):
    """A platform that rises and falls between guide posts."""
    b, shape = platform(length, arrows=(0, 1))
    f = MeshBuilder()
    for x in (0.25, length - 0.25):
        for y in (-DEPTH / 2 + 0.15, DEPTH / 2 - 0.15):
            box(f, (x, y, (rise + 0.6 + BASE) / 2), (0.2, 0.2, rise + 0.6 - BASE), STEEL_DARK)
    box(f, (length / 2, 0, BASE + 0.1), (length + 0.3, DEPTH, 0.2), STEEL)
    return {"Frame": (f, (0, 0), None), "Platform": (b, (0, 0), shape)}


def slider_piece(length, travel):
    """A platform that slides to and fro along rails."""
    b, shape = platform(length, arrows=(1, 0))
    f = MeshBuilder()
    for y in (-0.9, 0.9):
        box(f, ((length + travel) / 2, y, -0.45), (length + travel, 0.14, 0.14), STEEL_LIGHT)
    girder(f, [(0, -0.52), (length + travel, -0.52)], depth=0.4, below=0.0)
    return {"Frame": (f, (0, 0), None), "Platform": (b, (0, 0), shape)}


def turning_piece(length, pivot_height):
    """A plank turning on an axle at its middle, on a trestle."""
    b, shape = platform(length, thick=0.3, lipped_top=True)
    f = MeshBuilder()
    x = length / 2
    for y in (-0.8, 0.8):
        beam(f, (x - 0.8, y, BASE), (x, y, pivot_height - 0.35), 0.16, 0.16, STEEL_DARK)
        beam(f, (x + 0.8, y, BASE), (x, y, pivot_height - 0.35), 0.16, 0.16, STEEL_DARK)
    box(f, (x, 0, pivot_height - 0.4), (0.4, DEPTH - 0.4, 0.2), STEEL)
    box(f, (x, 0, BASE + 0.08), (2.0, DEPTH - 0.6, 0.16), STEEL)
    # The plank's outline is about its axle, at the middle of its underside.
    moved = [(px - x, py + 0.3) for px, py in shape]
    b2 = MeshBuilder()
    with b2.placed(offset=(-x, 0, 0.3)):
        b2.extend(b)
    return {"Frame": (f, (0, 0), None), "Plank": (b2, (x, pivot_height - 0.3), moved)}


def tilting_piece(length):
    """A deck hinged at its start that lifts its far end, with the ram that lifts it."""
    b, shape = platform(length, thick=0.35)
    f = MeshBuilder()
    box(f, (0.2, 0, (BASE - 0.35) / 2), (0.4, DEPTH - 0.2, -BASE - 0.35), STEEL_DARK)
    for y in (-0.7, 0.7):
        beam(f, (length * 0.55, y, BASE), (length * 0.62, y, -0.42), 0.2, 0.2, STEEL)
    box(f, (length * 0.5, 0, BASE + 0.08), (length * 0.6, DEPTH - 0.6, 0.16), STEEL_DARK)
    return {"Frame": (f, (0, 0), None), "Deck": (b, (0, 0), shape)}


def lift_piece(length, rise):
    """A lift: a platform in a tall frame, rising to the level `rise` up."""
    b, shape = platform(length, arrows=(0, 1))
    f = MeshBuilder()
    top = rise + 1.2
    for x in (0.15, length - 0.15):
        for y in (-DEPTH / 2 + 0.12, DEPTH / 2 - 0.12):
            box(f, (x, y, (top + BASE) / 2), (0.24, 0.24, top - BASE), STEEL_DARK)
        beam(f, (x, -DEPTH / 2 + 0.12, BASE), (x, DEPTH / 2 - 0.12, top), 0.1, 0.1, STEEL)
    for z in (BASE + 0.1, top):
        box(f, (length / 2, DEPTH / 2 - 0.12, z), (length, 0.2, 0.2), STEEL)
    box(f, (length / 2, -DEPTH / 2 + 0.12, top), (length, 0.2, 0.2), STEEL)
    box(f, (length / 2, DEPTH / 2 - 0.12, rise - 0.2), (length, 0.3, 0.12), MOVING)
    return {"Frame": (f, (0, 0), None), "Platform": (b, (0, 0), shape)}


def seesaw_piece(length, pivot_height):
    """A see-saw: a plank free on an axle, with a foot ramp up to each end where it rests."""
    parts = {}
    foot = 0.9
    x = foot + 0.05 + length / 2
    b, shape = platform(length, thick=0.24, lipped_top=False)
    moved = [(px - length / 2, py + 0.24) for px, py in shape]
    b2 = MeshBuilder()
    with b2.placed(offset=(-length / 2, 0, 0.24)):
        b2.extend(b)
    parts["Plank"] = (b2, (x, pivot_height), moved)
    end_top = 0.03 + 0.24
    for name, x0, x1 in (("NearFoot", 0.0, foot), ("FarFoot", 2 * x, 2 * x - foot)):
        w = MeshBuilder()
        a, c = min(x0, x1), max(x0, x1)
        top = [(x0, 0.0), (x1, end_top)] if x0 < x1 else [(x1, end_top), (x0, 0.0)]
        riding_deck(w, top, thick=0.12, ends=False)
        quad(
            w,
            (a, -DEPTH / 2, 0),
            (c, -DEPTH / 2, 0),
            (c, -DEPTH / 2, BASE),
            (a, -DEPTH / 2, BASE),
            STEEL_DARK,
            (0, -1, 0),
        )
        pts = [
            (c, end_top if x0 < x1 else 0.0),
            (a, 0.0 if x0 < x1 else end_top),
            (a, BASE),
            (c, BASE),
        ]
        parts[name] = (w, (0, 0), pts)
    f = MeshBuilder()
    for y in (-0.8, 0.8):
        beam(f, (x - 0.9, y, BASE), (x, y, pivot_height - 0.1), 0.16, 0.16, STEEL_DARK)
        beam(f, (x + 0.9, y, BASE), (x, y, pivot_height - 0.1), 0.16, 0.16, STEEL_DARK)
    box(f, (x, 0, pivot_height - 0.05), (0.3, DEPTH - 0.3, 0.22), STEEL)
    box(f, (x, 0, BASE + 0.08), (2.2, DEPTH - 0.6, 0.16), STEEL)
    parts["Frame"] = (f, (0, 0), None)
    return parts


FALL_SEAM = 0.15  # m between a falling plank and the pieces at its ends, so it drops free


def falling_piece(length):
    """A plank held by two brackets from behind, ready to drop: cracked, with arrows pointing down.
    Nothing stands under it, and it keeps clear of the pieces at its ends, which it must not catch
    as it goes."""
    b = MeshBuilder()
    top = lipped([(FALL_SEAM, 0.0), (length - FALL_SEAM, 0.0)])
    riding_deck(b, top, top_colours=(PLANK_ALT, shade(PLANK_ALT, 0.9)), underside=True)
    for x in (length * 0.3, length * 0.7):
        quad(
            b,
            (x - 0.08, -DEPTH / 2 - 0.01, -LIP_BAND),
            (x + 0.06, -DEPTH / 2 - 0.01, -LIP_BAND),
            (x + 0.22, -DEPTH / 2 - 0.01, -DECK),
            (x + 0.06, -DEPTH / 2 - 0.01, -DECK),
            MOVING,
            (0, -1, 0),
        )
    f = MeshBuilder()
    # The arrows stay behind on the frame: a plank that falls as a body has nothing hanging under it.
    chevrons(f, (length / 2, -DECK - 0.7), (0, -1), MOVING, 2, 0.45)
    behind = DEPTH / 2 + 0.15
    for x in (0.6, length - 0.6):
        box(f, (x, behind + 0.1, (BASE - 0.05) / 2), (0.25, 0.2, -BASE + 0.05), STEEL_DARK)
        box(f, (x, behind - 0.02, -DECK / 2), (0.3, 0.1, DECK * 0.7), STEEL)
    return {"Frame": (f, (0, 0), None), "Plank": (b, (0, 0), outline(top, follow=False))}


PIECES = {
    "Long1": lambda: deck_piece(8),
    "Long2": lambda: deck_piece(16),
    "Long3": lambda: deck_piece(32),
    "Up1": lambda: climb_piece(10, 1.5),
    "Up2": lambda: climb_piece(12, 3),
    "Up4": lambda: climb_piece(14, 6),
    "Pipe1": lambda: pipe_piece(1.0, 4.0, 2.0, 2.0),
    "Pipe2": lambda: pipe_piece(1.0, 6.0, 6.0, 4.0),
    "SavePoint": lambda: deck_piece(8, save_paint),
    "Bomb1": lambda: deck_piece(8, bomb_paint),
    "Chain1": chain_piece,
    "train bogi": bogie_piece,
    "Ramp10": lambda: ramp_piece(9, 3.2),
    "Ramp2": lambda: ramp_piece(4, 1.2),
    "Container1": container_piece,
    "AnimType2": lambda: slider_piece(5, 5),
    "AnimType1": lambda: riser_piece(5, 2.5),
    "AnimType5": lambda: tilting_piece(7),
    "AnimType4": lambda: turning_piece(8, 8 / 2 * np.sin(np.radians(12)) + 0.03),
    "AnimType6": lambda: lift_piece(4.5, 5),
    "BalancingTrack": lambda: seesaw_piece(8, 1.0),
    "FallingTrack": lambda: falling_piece(6),
}


def bake_part(name, part, origin, parent):
    tris = part.triangles()
    rng = seeded(zlib.crc32(name.encode("utf-8")))
    light = corner_occlusion(tris, tris, reach=1.2, rays=12, strength=0.55)
    colours = scene.baked_colours(part.face_colours(), light, rng)
    location = (origin[0], 0.0, origin[1])
    shifted = tris + np.asarray(location)
    return scene.mesh_object(name, shifted, colours, location=location, parent=parent), len(tris)


def main():
    out = output_path()
    scene.clear_scene()
    total = 0
    for piece, make in PIECES.items():
        root = scene.empty(piece, (0, 0, 0))
        count = 0
        for part_name, (builder, origin, shape) in make().items():
            obj, n = bake_part(f"{piece}.{part_name}", builder, origin, root)
            if shape is not None:
                obj["outline"] = flat_list(shape)
            count += n
        print(f"{piece}: {count} triangles")
        total += count
    print(f"{out.stem}: {total} triangles")
    export_glb(out, extras=True)


main()
