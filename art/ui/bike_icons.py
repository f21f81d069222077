"""Renders the shop's bike icons from the baked bike models, lit as the game lights them.

Each icon is the bike from its front quarter, a little above, on a transparent ground, the same
scale for every bike so that a small pit bike looks small beside a cruiser.

Run: blender -b --factory-startup -P art/ui/bike_icons.py -- OUT_DIR assets/models/bike_??.glb
"""

import sys
from pathlib import Path

import bpy

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import preview  # noqa: E402

ICON_SIZE = (256, 160)  # px
VIEW_CENTRE = (0.0, 0.0, 0.33)  # m: the axles stand at 0, the tyres reach 0.4 below
VIEW_YAW = -24  # degrees: the front wheel toward the viewer's right, turned a little to him
VIEW_PITCH = 8  # degrees above the horizon
VIEW_WIDTH = 2.75  # m across the picture


def render_icon(model, out):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    preview.import_models([model])
    preview.prepare_meshes()
    preview.setup_render()
    scene = bpy.context.scene
    scene.render.resolution_x, scene.render.resolution_y = ICON_SIZE
    scene.render.film_transparent = True
    scene.render.image_settings.color_mode = "RGBA"
    # No date or render time in the file, so that every run writes the same bytes.
    for field in dir(scene.render):
        if field.startswith("use_stamp"):
            setattr(scene.render, field, False)
    camera = preview.aim_camera("Icon", VIEW_CENTRE, VIEW_YAW, VIEW_PITCH, 20)
    camera.data.type = "ORTHO"
    camera.data.ortho_scale = VIEW_WIDTH
    preview.render(camera, out / f"{model.stem}.png")


def main():
    args = sys.argv[sys.argv.index("--") + 1 :]
    out = Path(args[0])
    out.mkdir(parents=True, exist_ok=True)
    for model in args[1:]:
        render_icon(Path(model), out)


if __name__ == "__main__":
    main()
