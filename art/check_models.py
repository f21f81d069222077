"""Checks the baked models against the conventions the game's loader relies on.

Run: python3 art/check_models.py [MODELS_DIR]   (plain Python with numpy, no Blender)
"""

import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parent))

from kit.glb import accessor_array, global_matrices, read_glb  # noqa: E402

BIKE_NODES = {
    "Frame",
    "FrontWheel",
    "BackWheel",
    "FrontFork",
    "SwingArm",
    "Grip.L",
    "Grip.R",
    "Peg.L",
    "Peg.R",
    "Seat",
}
RIDER_JOINTS = [
    "Hips",
    "Spine",
    "Head",
    "UpperArm.L",
    "LowerArm.L",
    "Hand.L",
    "UpperArm.R",
    "LowerArm.R",
    "Hand.R",
    "UpperLeg.L",
    "LowerLeg.L",
    "Foot.L",
    "UpperLeg.R",
    "LowerLeg.R",
    "Foot.R",
]
RIDER_MESHES = {"Helmet": "helmet_01", "Jacket": "jersey_01", "Pant": "pants_01", "Skin": None}
# The rider's parts with lighter versions: the helmet's banded shell has no steps to spare.
RIDER_LIGHTER = ["Jacket", "Pant", "Skin"]
PROP_NODES = {
    "Butte.A",
    "Butte.B",
    "Butte.B.Far",
    "Butte.C",
    "Mesa.Wide",
    "Arch",
    "Cactus.A",
    "Cactus.B",
    "Rock.A",
    "Rock.B",
    "Rock.C",
    "Tuft",
    "WindPump",
    "WindPump.Wheel",
    "Flag",
    "Sign.Chevron",
}
HARBOUR_PROP_NODES = {
    "Crane.Gantry",
    "Crane.Jib",
    "Crane.Far",
    "Ship.Cargo",
    "Ship.Far",
    "Tug",
    "Warehouse.A",
    "Warehouse.B",
    "Stack.Mid",
    "Stack.Near",
    "Stack.Far",
    "Jetty",
    "Lighthouse",
    "Hills.A",
    "Hills.B",
    "Container.A",
    "Container.B",
    "Container.C",
    "Container.D",
    "Bollard.A",
    "Bollard.B",
    "Crate.A",
    "Crate.B",
    "Barrel.A",
    "Barrel.B",
    "Barrel.C",
    "Pallet",
    "Pallet.Loaded",
    "RopeCoil",
    "Buoy.A",
    "Buoy.B",
    "Piling.A",
    "Piling.B",
    "Cone",
    "LifeRing",
    "Lamp.Quay",
    "Mast.Flood",
}
CITY_PROP_NODES = {
    "Block.Near.A",
    "Block.Near.B",
    "Block.Mid.A",
    "Block.Mid.B",
    "Block.Mid.C",
    "Tower.Far.A",
    "Tower.Far.B",
    "Tower.Far.C",
    "Skyline.Horizon",
    "Tower.Landmark",
    "WaterTower.A",
    "WaterTower.B",
    "AirCon.A",
    "AirCon.B",
    "RoofUnit",
    "Chimney.A",
    "Chimney.B",
    "Vent.A",
    "Vent.B",
    "Antenna.A",
    "Antenna.B",
    "Antenna.Mast",
    "Antenna.Dish",
    "Billboard.A",
    "Billboard.B",
    "Sign.Blade.A",
    "Sign.Blade.B",
    "Fence.Rail",
    "Fence.Picket",
    "StreetLamp.A",
    "StreetLamp.B",
    "LightString.A",
    "LightString.B",
    "StairHut",
    "Skylight.A",
    "Skylight.B",
}
FOREST_PROP_NODES = {
    "Pine.Near",
    "Tree.Giant",
    "Pine.Mid.A",
    "Pine.Mid.B",
    "Crag.Mid",
    "Ridge.Far.A",
    "Ridge.Far.B",
    "Peaks.Horizon",
    "FireTower",
    "Pine.Young.A",
    "Pine.Young.B",
    "Tree.Broad",
    "Log.A",
    "Log.Pile",
    "Stump.A",
    "Stump.B",
    "Fern.A",
    "Fern.B",
    "Mushroom.A",
    "Mushroom.Cluster",
    "Rock.A",
    "Rock.B",
    "Rock.C",
    "Tuft",
    "Tuft.B",
    "Waterfall",
    "Cabin",
    "Post",
    "Post.Short",
    "Flag",
    "Sign.Chevron",
}
GLACIER_PROP_NODES = {
    "IceCliff.Near",
    "IceCliff.Near.B",
    "IceArch.Near",
    "IceCave.Near",
    "Bergs.Mid.A",
    "Bergs.Mid.B",
    "Berg.Mid",
    "Peak.Far.A",
    "Peak.Far.B",
    "Range.Horizon",
    "ResearchHut",
    "Pine.Snowy.A",
    "Pine.Snowy.B",
    "Pine.Snowy.C",
    "Shard.A",
    "Shard.B",
    "Shard.C",
    "IceBlock.A",
    "IceBlock.B",
    "SnowMound.A",
    "SnowMound.B",
    "Rock.A",
    "Rock.B",
    "Rock.C",
    "Floe.A",
    "Floe.B",
    "Floe.C",
    "Flag",
    "Post.Marker",
    "Sign.Chevron",
    "Tuft",
}
# Each world's props file after the canyon's, and the nodes that it must hold.
WORLD_PROP_NODES = {
    "harbour_props.glb": HARBOUR_PROP_NODES,
    "forest_props.glb": FOREST_PROP_NODES,
    "glacier_props.glb": GLACIER_PROP_NODES,
    "city_props.glb": CITY_PROP_NODES,
}
PICKUP_NODES = {"SavePoint", "SavePoint.Lamp", "Star", "Coin", "Bomb", "Bomb.Fuse", "FinishGate"}
PICKUP_CHILDREN = {"SavePoint.Lamp": "SavePoint", "Bomb.Fuse": "Bomb"}
PICKUPS_STANDING = {"SavePoint", "Bomb", "FinishGate"}
PICKUPS_FLOATING = {"Star", "Coin"}
# The finish gate must leave the track and the rider's head clear: nothing of it within this far
# of the riding line (the track is 3 wide) between the painted line's top and this height, in metres.
GATE_CLEAR_HALF_WIDTH = 1.6
GATE_CLEAR_HEIGHT = 3.0
GATE_PAINT = 0.03
BIKES = [f"bike_{n:02d}.glb" for n in range(1, 11)]
MOUNTS = ["Grip.L", "Grip.R", "Peg.L", "Peg.R", "Seat"]
MOUNT_TOLERANCE = 1e-4  # m: the rider's poses are shared, so every bike's mounts are the first's
BUDGETS = {
    **{bike: 4000 for bike in BIKES},
    "rider.glb": 4000,
    "canyon_props.glb": 12000,
    "harbour_props.glb": 12000,
    "city_props.glb": 12000,
    "forest_props.glb": 12000,
    "glacier_props.glb": 12000,
    "pickups.glb": 4000,
    "editor_pieces.glb": 8000,
}
# The level editor's pieces, in its piece table's order: each a root node of that name.
EDITOR_PIECES = [
    "Long1",
    "Long2",
    "Long3",
    "Up1",
    "Up2",
    "Up4",
    "Pipe1",
    "Pipe2",
    "SavePoint",
    "Bomb1",
    "Chain1",
    "train bogi",
    "Ramp10",
    "Ramp2",
    "Container1",
    "AnimType2",
    "AnimType1",
    "AnimType5",
    "AnimType4",
    "AnimType6",
    "BalancingTrack",
    "FallingTrack",
]
EDITOR_PIECE_BUDGET = 700  # triangles a piece: it is drawn as often as the player places it
AT_REST = {
    "FrontWheel": (0.85, 0, 0),
    "BackWheel": (-0.85, 0, 0),
    "FrontFork": (0.85, 0, 0),
    "SwingArm": (-0.15, 0.05, 0),
    "Frame": (0, 0, 0),
}
WHEEL_RADIUS = 0.40  # m
WHEEL_RADIUS_TOLERANCE = 0.005  # m
# How near the rider's joints must sit to the bike's mounts, in metres: the wrist sits just
# behind the grip it holds and the ankle above the peg the boot stands on.
MOUNT_REACH = {"Hand": ("Grip", 0.09), "Foot": ("Peg", 0.16), "Hips": ("Seat", 0.001)}


LIGHTER = ".lod1"  # a part's lighter version is its node's name and this


def lightened(name):
    """The part that a lighter version's node lightens; None for any other node."""
    return name[: -len(LIGHTER)] if name and name.endswith(LIGHTER) else None


class Model:
    def __init__(self, path):
        self.path = path
        self.doc, self.bin = read_glb(path)
        self.worlds, self.parents = global_matrices(self.doc)
        self.names = [n.get("name") for n in self.doc["nodes"]]

    def node(self, name):
        return self.names.index(name)

    def primitives(self):
        for mesh in self.doc.get("meshes", []):
            for primitive in mesh["primitives"]:
                yield mesh["name"], primitive

    def attribute(self, primitive, name):
        return accessor_array(self.doc, self.bin, primitive["attributes"][name])

    def triangles(self, meshes=None):
        """The triangles of the given meshes, else of all but the lighter versions: at most what
        is drawn of the model at once."""
        if meshes is None:
            meshes = [
                n["mesh"] for n in self.doc["nodes"] if "mesh" in n and not lightened(n["name"])
            ]
        return sum(
            self.doc["accessors"][p["indices"]]["count"] // 3
            for m in meshes
            for p in self.doc["meshes"][m]["primitives"]
        )

    def lighter_nodes(self):
        return [n for n in self.names if lightened(n)]

    def mesh_positions(self, node_name):
        node = self.doc["nodes"][self.node(node_name)]
        mesh = self.doc["meshes"][node["mesh"]]
        return np.concatenate([self.attribute(p, "POSITION") for p in mesh["primitives"]])

    def world_position(self, name):
        return self.worlds[self.node(name)][:3, 3]


class Report:
    def __init__(self):
        self.passed = self.failed = 0

    def check(self, ok, what):
        if ok:
            self.passed += 1
        else:
            self.failed += 1
            print(f"FAILED: {what}")


def check_common(report, model, budget):
    name = model.path.name
    report.check(model.doc["asset"]["version"] == "2.0", f"{name} is glTF 2.0")
    report.check(model.triangles() < budget, f"{name} has {model.triangles()} < {budget} tris")
    for mesh, p in model.primitives():
        report.check(p.get("mode", 4) == 4 and "indices" in p, f"{name}/{mesh} is triangles")
        factor = model.doc["materials"][p["material"]]["pbrMetallicRoughness"].get(
            "baseColorFactor", [1, 1, 1, 1]
        )
        report.check(np.allclose(factor, 1), f"{name}/{mesh} material leaves colours alone")
        report.check({"COLOR_0", "NORMAL"} <= set(p["attributes"]), f"{name}/{mesh} colours")
        colours = model.attribute(p, "COLOR_0")[:, :3]
        report.check(colours.min() >= 0 and colours.max() <= 1, f"{name}/{mesh} colour range")
    joints = {j for s in model.doc.get("skins", []) for j in s["joints"]}
    for i, node in enumerate(model.doc["nodes"]):
        if i in joints:
            continue
        plain = "rotation" not in node and "scale" not in node and "matrix" not in node
        report.check(plain, f"{name}/{node.get('name')} keeps only a translation")


def check_lighter_versions(report, model, parts):
    """Each part has a lighter version in its place, with fewer triangles and a share to be drawn
    below; there are no others."""
    name = model.path.name
    lighter = model.lighter_nodes()
    report.check(
        {lightened(n) for n in lighter} == set(parts), f"{name} lighter versions {lighter}"
    )
    for node in lighter:
        part = lightened(node)
        if part not in model.names:
            continue
        full, light = check_lighter_node(report, model, node, part, widest=1)
        report.check(light.get("skin") == full.get("skin"), f"{name}/{node} skinned as {part}")


def check_lighter_node(report, model, node, part, widest):
    """A lighter version `node` of `part`: fewer triangles, a share of the view to be drawn below
    that is above none and under `widest` (None: any), and the part's place. Gives the two nodes."""
    name = model.path.name
    doc = model.doc["nodes"]
    full, light = doc[model.node(part)], doc[model.node(node)]
    count, of = model.triangles([light["mesh"]]), model.triangles([full["mesh"]])
    report.check(count < of, f"{name}/{node} has {count} < {of} triangles")
    below = light.get("extras", {}).get("lodBelow", 0)
    report.check(
        0 < below and (widest is None or below < widest),
        f"{name}/{node} is drawn below {below} of the view",
    )
    gap = np.linalg.norm(model.world_position(node) - model.world_position(part))
    report.check(gap < 1e-6, f"{name}/{node} stands where {part} does ({gap})")
    return full, light


def check_bike(report, bike):
    plain = set(bike.names) - set(bike.lighter_nodes())
    report.check(plain == BIKE_NODES, f"bike nodes {sorted(plain)}")
    check_lighter_versions(report, bike, AT_REST)
    for name, place in AT_REST.items():
        at = bike.world_position(name)
        report.check(np.allclose(at, place, atol=1e-4), f"{name} at {place}, found {at}")
    for wheel in ("FrontWheel", "BackWheel", "FrontWheel" + LIGHTER, "BackWheel" + LIGHTER):
        xy = bike.mesh_positions(wheel)
        radius = np.hypot(xy[:, 0], xy[:, 1]).max()
        report.check(abs(radius - WHEEL_RADIUS) < WHEEL_RADIUS_TOLERANCE, f"{wheel} r={radius}")
        report.check(np.ptp(xy[:, 2]) < 0.25, f"{wheel} is a disc about Z")
    for side, sign in (("L", -1), ("R", 1)):
        for mount in ("Grip", "Peg"):
            z = bike.world_position(f"{mount}.{side}")[2]
            report.check(np.sign(z) == sign, f"{mount}.{side} on the {side} side (z={z:.3f})")
        report.check("mesh" not in bike.doc["nodes"][bike.node(f"Grip.{side}")], "empty mount")


def check_same_mounts(report, bike, first):
    for mount in MOUNTS:
        at, want = bike.world_position(mount), first.world_position(mount)
        gap = np.linalg.norm(at - want)
        report.check(gap < MOUNT_TOLERANCE, f"{bike.path.name} {mount} at the first bike's ({gap})")


def check_rider(report, rider, bike):
    skins = rider.doc.get("skins", [])
    report.check(len(skins) == 1, "one skin")
    joints = [rider.names[j] for j in skins[0]["joints"]]
    report.check(sorted(joints) == sorted(RIDER_JOINTS), f"rider joints {joints}")
    hips = rider.node("Hips")
    report.check(rider.names[rider.parents[hips]] not in RIDER_JOINTS, "Hips is the root joint")
    for j in skins[0]["joints"]:
        children = [c for c in rider.doc["nodes"][j].get("children", [])]
        name = rider.names[j]
        prime = {"Hips": "Spine", "Spine": "Head"}.get(name)
        targets = [c for c in children if prime is None or rider.names[c] == prime]
        for child in targets:
            along = rider.worlds[child][:3, 3] - rider.worlds[j][:3, 3]
            axis = rider.worlds[j][:3, :3] @ (0, 1, 0)
            cos = along @ axis / np.linalg.norm(along)
            report.check(cos > 0.999, f"{name} +Y toward {rider.names[child]} (cos {cos:.4f})")
        # Local +Z turns as far toward the viewer (+Z) as a bone's direction allows.
        axes = rider.worlds[j][:3, :3]
        best = np.sqrt(max(0.0, 1 - (axes @ (0, 1, 0))[2] ** 2))
        facing = (axes @ (0, 0, 1))[2]
        report.check(abs(facing - best) < 1e-3, f"{name} local +Z toward the viewer ({facing:.3f})")
    meshes = {rider.names[i]: n for i, n in enumerate(rider.doc["nodes"]) if "mesh" in n}
    plain = set(meshes) - set(rider.lighter_nodes())
    report.check(plain == set(RIDER_MESHES), f"rider meshes {sorted(plain)}")
    check_lighter_versions(report, rider, RIDER_LIGHTER)
    for name in sorted(meshes):
        picture = RIDER_MESHES.get(lightened(name) or name)
        check_rider_mesh(report, rider, meshes[name], name, picture)
    for joint, (mount, reach) in MOUNT_REACH.items():
        for side in ("L", "R") if joint != "Hips" else ("",):
            j = f"{joint}.{side}" if side else joint
            m = f"{mount}.{side}" if side else mount
            gap = np.linalg.norm(rider.world_position(j) - bike.world_position(m))
            report.check(gap < reach, f"{j} within {reach} m of {m} (gap {gap:.3f})")


def check_rider_mesh(report, rider, node, name, picture):
    mesh = rider.doc["meshes"][node["mesh"]]
    report.check("skin" in node, f"{name} is skinned")
    for p in mesh["primitives"]:
        weights = rider.attribute(p, "WEIGHTS_0")
        report.check(np.allclose(weights.sum(1), 1, atol=0.01), f"{name} weights sum to one")
        report.check(((weights > 0.001).sum(1) <= 2).all(), f"{name} has at most two bones")
        joints = rider.attribute(p, "JOINTS_0").astype(int)
        check_neighbours(report, rider, name, joints, weights)
        material = rider.doc["materials"][p["material"]]
        texture = material.get("pbrMetallicRoughness", {}).get("baseColorTexture")
        if picture is None:
            report.check(texture is None and "TEXCOORD_0" not in p["attributes"], f"{name} plain")
            continue
        report.check("TEXCOORD_0" in p["attributes"], f"{name} has UVs")
        source = rider.doc["textures"][texture["index"]]["source"] if texture else None
        image = rider.doc["images"][source]["name"] if source is not None else None
        report.check(image == picture, f"{name} textured by {picture}, found {image}")
        occlusion = rider.attribute(p, "COLOR_0")[:, :3]
        report.check(np.ptp(occlusion, axis=1).max() < 0.02, f"{name} colours are grey occlusion")


def check_neighbours(report, rider, name, joints, weights):
    """A vertex shared by two bones must sit where they meet: one is the other's parent."""
    skin = rider.doc["skins"][0]["joints"]
    pairs = set()
    for row, w in zip(joints, weights):
        used = sorted(skin[j] for j, x in zip(row, w) if x > 0.001)
        if len(used) == 2:
            pairs.add(tuple(used))
    strangers = [
        (rider.names[a], rider.names[b])
        for a, b in sorted(pairs)
        if rider.parents.get(a) != b and rider.parents.get(b) != a
    ]
    report.check(not strangers, f"{name} blends only neighbouring joints, not {strangers}")


def check_props(report, props):
    plain = set(props.names) - set(props.lighter_nodes())
    report.check(plain == PROP_NODES, f"prop nodes {sorted(plain)}")
    wheel = props.node("WindPump.Wheel")
    report.check(props.names[props.parents.get(wheel, wheel)] == "WindPump", "wheel on the pump")
    check_standing_props(report, props, PROP_NODES - {"WindPump.Wheel"})
    check_lighter_props(report, props)


def check_world_props(report, props, nodes):
    """A world's props: exactly these nodes, each a root standing on its origin."""
    name = props.path.name
    plain = set(props.names) - set(props.lighter_nodes())
    report.check(plain == nodes, f"{name} nodes {sorted(plain)}")
    check_standing_props(report, props, nodes)
    check_lighter_props(report, props)


def check_lighter_props(report, props):
    """A far prop's lighter version: a root node of fewer triangles in the prop's place, standing
    as it does, with a share of the view to be drawn below (a wide prop's may pass the whole)."""
    name = props.path.name
    lighter = props.lighter_nodes()
    for node in lighter:
        part = lightened(node)
        report.check(part in props.names, f"{name}/{node} lightens a prop")
        if part not in props.names:
            continue
        check_lighter_node(report, props, node, part, widest=None)
    check_standing_props(report, props, set(lighter))


def check_standing_props(report, props, nodes):
    # A missing node is already reported by the node set's check.
    for name in sorted(nodes & set(props.names)):
        i = props.node(name)
        report.check(i not in props.parents, f"{name} is a root node")
        points = props.mesh_positions(name)
        size = np.ptp(points, axis=0).max()
        centre = (points.min(0) + points.max(0)) / 2
        base_ok = points[:, 1].min() <= 0.0 and abs(points[:, 1].min()) < 0.1 * size
        report.check(base_ok, f"{name} stands on its origin")
        report.check(np.hypot(centre[0], centre[2]) < 0.2 * size, f"{name} centred on its origin")


def check_pickups(report, pickups):
    report.check(set(pickups.names) == PICKUP_NODES, f"pick-up nodes {sorted(pickups.names)}")
    for child, parent in PICKUP_CHILDREN.items():
        i = pickups.node(child)
        owner = pickups.names[pickups.parents[i]] if i in pickups.parents else None
        report.check(owner == parent, f"{child} hangs under {parent}, found {owner}")
    fuse = pickups.doc["nodes"][pickups.node("Bomb.Fuse")]
    report.check("mesh" not in fuse, "Bomb.Fuse marks a place only")
    for name in PICKUPS_STANDING | PICKUPS_FLOATING:
        report.check(pickups.node(name) not in pickups.parents, f"{name} is a root node")
        points = pickups.mesh_positions(name)
        size = np.ptp(points, axis=0).max()
        centre = (points.min(0) + points.max(0)) / 2
        if name in PICKUPS_STANDING:
            on_base = points[:, 1].min() <= 0.0 and abs(points[:, 1].min()) < 0.05 * size
            report.check(on_base, f"{name} stands on its origin")
            report.check(np.hypot(centre[0], centre[2]) < 0.2 * size, f"{name} centred")
        else:
            report.check(np.linalg.norm(centre) < 0.1 * size, f"{name} floats about its origin")
    gate = pickups.mesh_positions("FinishGate")
    low = gate[(gate[:, 1] > GATE_PAINT) & (gate[:, 1] < GATE_CLEAR_HEIGHT)]
    blocked = (np.abs(low[:, 2]) < GATE_CLEAR_HALF_WIDTH).sum()
    report.check(
        blocked == 0, f"the finish gate leaves the track clear ({blocked} points in the way)"
    )


def check_editor_pieces(report, pieces):
    roots = [pieces.names[i] for i in range(len(pieces.names)) if i not in pieces.parents]
    report.check(roots == EDITOR_PIECES, f"editor pieces in table order, found {roots}")
    ridden = 0
    for piece in EDITOR_PIECES:
        root = pieces.node(piece)
        parts = pieces.doc["nodes"][root].get("children", [])
        tris = 0
        for i in parts:
            node = pieces.doc["nodes"][i]
            report.check(
                node["name"].startswith(piece + "."), f"{node['name']} is a part of {piece}"
            )
            if "mesh" in node:
                tris += pieces.triangles([node["mesh"]])
            outline = node.get("extras", {}).get("outline")
            if outline is not None:
                ridden += 1
                report.check(len(outline) >= 6 and len(outline) % 2 == 0, f"{node['name']} outline")
        report.check(
            tris <= EDITOR_PIECE_BUDGET, f"{piece} has {tris} <= {EDITOR_PIECE_BUDGET} tris"
        )
    report.check(ridden >= len(EDITOR_PIECES), f"every editor piece has a ridden part ({ridden})")


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path("assets/models")
    report = Report()
    models = {name: Model(folder / name) for name in BUDGETS}
    for name, model in models.items():
        check_common(report, model, BUDGETS[name])
    for bike in BIKES:
        check_bike(report, models[bike])
        check_same_mounts(report, models[bike], models[BIKES[0]])
        check_rider(report, models["rider.glb"], models[bike])
    check_props(report, models["canyon_props.glb"])
    for file, nodes in WORLD_PROP_NODES.items():
        check_world_props(report, models[file], nodes)
    check_pickups(report, models["pickups.glb"])
    check_editor_pieces(report, models["editor_pieces.glb"])
    for name, model in models.items():
        print(f"{name}: {model.triangles()} triangles")
    print(f"{report.passed} passed, {report.failed} failed")
    return 1 if report.failed else 0


if __name__ == "__main__":
    sys.exit(main())
