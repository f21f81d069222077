// The menu world's shared shapes: leaned prisms, block letters and digits, faceted stars, padlocks,
// glows and markers, and the five worlds' palettes that its dioramas are painted with.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/looks/mesh_kit.h"
#include "content/looks/world_look.h"

namespace eng {
class Model;
class Object;
}  // namespace eng

namespace content::menu {

using eng::vec2;

/// The lean of the interface's buttons and capitals, carried over to the 3D ones.
constexpr float kButtonSlant = 10;  // degrees

/// A world's colours as seen on screen, after the art's palette table; the canyon's come from its
/// look, so that the menu and the ride agree.
struct WorldPalette {
  vec4 skyTop, horizon, far, mid, near, edge, accent;
};
const WorldPalette& worldPalette(int world);  // 1..5

/// The interface's colours that the 3D buttons and tiles share with the pages.
namespace ink {
inline const vec4 kInk = hex("12172B");
inline const vec4 kPanel = hex("232C4D");
inline const vec4 kSecondary = hex("3A4673");
inline const vec4 kMuted = hex("9FABD4");
inline const vec4 kText = hex("FFFFFF");
inline const vec4 kAction = hex("FFC918");
inline const vec4 kActionLip = hex("C97F08");
inline const vec4 kBanner = hex("FF3B24");
inline const vec4 kStar = hex("FFD012");
}  // namespace ink

/// The colours of a raised shape: its front, its sides and its back.
struct Relief {
  vec4 face, side, back;
};

/// A prism: a convex outline in the xy plane (metres, any winding), its front at z0 facing the
/// viewer at -z and `depth` deep, leaned `slant` degrees to the right above y = 0.
void prism(MeshKit& kit, const std::vector<vec2>& outline, float z0, float depth, const Relief& look,
           float slant = 0);

/// Block capitals and digits ("SCREE RIDER", "0".."9", a few more) drawn as strokes, their
/// baseline's left end at `origin`, `height` tall; a stroke that is `outline` wider and deeper
/// lies behind each in `rim` when `outline` > 0. Returns the width that the text takes.
float blockText(MeshKit& kit, std::string_view text, vec3 origin, float height, float depth,
                const Relief& look, float slant, float outline = 0, vec4 rim = vec4(0, 0, 0, 1));
/// The width that blockText gives `text` at `height`.
float blockTextWidth(std::string_view text, float height);

/// A five-pointed star facing -z, its facets lit and shaded in turn as on the interface's stars.
void star(MeshKit& kit, vec3 centre, float radius, float depth, vec4 light, vec4 dark, vec4 side);

/// An upright padlock facing -z, its body's centre at `centre`, `size` tall; `open` lifts the
/// shackle out of the body on one side.
void padlock(MeshKit& kit, vec3 centre, float size, bool open, float depth);

/// An additive glow that turns to the camera: lamps, the sun on the water, light on the logo.
eng::Object& glow(eng::Object& parent, std::string name, vec3 at, float size, vec4 colour);
/// An empty object at a pose: where a camera goes, where a text will stand.
eng::Object& marker(eng::Object& parent, std::string name, vec3 at, vec3 eulerDegrees = vec3(0));

}  // namespace content::menu
