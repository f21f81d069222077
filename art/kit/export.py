"""The one glTF export setting used by every model."""

import bpy


def export_glb(path, skins=False, extras=False):
    """Extras carry the objects' own properties, such as a lighter version's lodBelow."""
    bpy.ops.export_scene.gltf(
        filepath=str(path),
        check_existing=False,
        export_format="GLB",
        export_copyright="",
        export_image_format="AUTO",
        export_texcoords=True,
        export_normals=True,
        export_tangents=False,
        export_materials="EXPORT",
        export_colors=True,
        export_attributes=False,
        export_cameras=False,
        export_lights=False,
        export_extras=extras,
        export_yup=True,
        export_apply=False,
        export_animations=False,
        export_skins=skins,
        export_all_influences=False,
        export_morph=False,
        will_save_settings=False,
    )
