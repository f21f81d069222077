// The worlds' looks.
#include "content/looks/world_look.h"

#include <algorithm>
#include <array>

#include "engine/render/environment.h"
#include "engine/scene/object.h"

namespace content {

const WorldLook& worldLook(int world) {
  static const WorldLook canyon{
      .skyTop = hex("4C377C"),
      .skyHorizon = hex("FFBF94"),
      .fog = hex("FFBF94"),
      .far = hex("B3766D"),
      .mid = hex("84474D"),
      .near = hex("6E272E"),
      .edge = hex("FFDEA6"),
      .accent = hex("38C0B4"),
      .top = hex("F5BD80"),
      .rut = hex("DD9C68"),
      .lip = hex("FFD9A0"),
      .face = {hex("6A3444"), hex("9A4A4C"), hex("B45E50"), hex("86444C"), hex("9E5250"), hex("6E3C4E"),
               hex("58324A"), hex("4A2C44")},
      .plank = hex("FFE4AC"),
      .plank2 = hex("F0BC7C"),
      .plankEdge = hex("FFF4D0"),
      .trestle = hex("5C3030"),
      .water = hex("48B4C8"),
      .heightFog = hex("946090"),
  };
  static const WorldLook harbour{
      .skyTop = hex("5AA4D1"),
      .skyHorizon = hex("F4E8D0"),
      .fog = hex("F4E8D0"),
      .far = hex("B4C6CD"),
      .mid = hex("435B6C"),
      .near = hex("1C4A5B"),
      .edge = hex("FFD95A"),
      .accent = hex("C8644C"),
      // Container roofs with a yellow lip, over their ribbed sides.
      .top = hex("D8D4C8"),
      .rut = hex("C2BEB2"),
      .lip = hex("FFD95A"),
      .face = {hex("2E5E70"), hex("336A7C"), hex("2A5566"), hex("3A7286"), hex("2C5A6A"), hex("244E5E"),
               hex("1E4454"), hex("1C4A5B")},
      .plank = hex("BAC6CC"),
      .plank2 = hex("9EAAB0"),
      .plankEdge = hex("FFD95A"),
      .trestle = hex("1F3340"),
      .water = hex("3F9CB4"),
      .heightFog = hex("9DB8C0"),
  };
  static const WorldLook forest{
      .skyTop = hex("86BCB7"),
      .skyHorizon = hex("B8DCCC"),
      .fog = hex("B8DCCC"),
      .far = hex("97BEB3"),
      .mid = hex("62827A"),
      .near = hex("203B3D"),
      .edge = hex("FCE0AC"),
      .accent = hex("D8683C"),
      // Grass over mossy dark rock.
      .top = hex("6FA048"),
      .rut = hex("5C8A3E"),
      .lip = hex("94C062"),
      .face = {hex("2E4A48"), hex("35524E"), hex("2A4442"), hex("3C5A54"), hex("30504A"), hex("284240"),
               hex("22383A"), hex("203B3D")},
      .plank = hex("E8C890"),
      .plank2 = hex("C9A26A"),
      .plankEdge = hex("FCE0AC"),
      .trestle = hex("4A3428"),
      .water = hex("5EB8B0"),
      .heightFog = hex("8FB8AC"),
  };
  static const WorldLook glacier{
      // A clear blue sky over a pale pink horizon.
      .skyTop = hex("5A86D8"),
      .skyHorizon = hex("F4DCE4"),
      .fog = hex("E4DAEE"),
      .far = hex("8B95C8"),
      .mid = hex("4883D1"),
      .near = hex("1C3878"),
      .edge = hex("FFFFFF"),
      .accent = hex("FF8848"),
      // Snow over blue ice.
      .top = hex("F2F4FF"),
      .rut = hex("D8DEF2"),
      .lip = hex("FFFFFF"),
      // A soft grey blue, which the cold light deepens: shadowed under the snow lip, paler below
      // it, and deep navy by the time the cliff meets the water.
      .face = {hex("1E4278"), hex("2D6AA0"), hex("2A6298"), hex("25568C"), hex("204A7C"), hex("1A3C6A"),
               hex("16305C"), hex("12264E")},
      // Broken ice: each facet of the cliff catches the light its own way.
      .facetContrast = 0.16f,
      .plank = hex("E0E6F8"),
      .plank2 = hex("C4CCEA"),
      .plankEdge = hex("FFFFFF"),
      .trestle = hex("23407C"),
      .water = hex("3C6A94"),
      .heightFog = hex("2C4A8C"),
      .waterBelowLip = 4.5f,
      // Floes: snow on top, over sides of clear cyan ice.
      .floe = hex("60A4D8"),
      // Powder snow: thrown high in the blue of snow in shadow, so that it shows on the snow, it
      // billows out wide and white as it rises against the ice.
      .dust = {.colour = {0.8f, 0.87f, 1.0f, 1.0f},
               .fade = {1.0f, 1.0f, 1.0f, 0},
               .thrown = 0.4f,
               .spread = 0.9f,
               .rise = 2.5f,
               .speed = {2.5f, 5.5f},
               .clumps = true},
  };
  static const WorldLook city{
      .skyTop = hex("161646"),
      .skyHorizon = hex("7C4898"),
      .fog = hex("7C4898"),
      .far = hex("5B3783"),
      .mid = hex("3B276E"),
      .near = hex("1C1840"),
      .edge = hex("CDFDFF"),
      .accent = hex("FFC870"),
      // Tar roofs with a neon lip, over walls of dark brick.
      .top = hex("4A4478"),
      .rut = hex("3E3868"),
      .lip = hex("CDFDFF"),
      .face = {hex("2C2254"), hex("342A60"), hex("2A2050"), hex("3A2E66"), hex("30265A"), hex("281E4C"),
               hex("221A44"), hex("1E163C")},
      .plank = hex("98A4DC"),
      .plank2 = hex("7E8AC8"),
      .plankEdge = hex("CDFDFF"),
      .trestle = hex("24204C"),
      .water = hex("2A2058"),  // the street far below a gap
      .heightFog = hex("2E1F5C"),
  };
  static const std::array<const WorldLook*, 5> looks{&canyon, &harbour, &forest, &glacier, &city};
  return *looks[worldIndex(world)];
}

size_t worldIndex(int world) { return static_cast<size_t>(std::clamp(world, 1, 5) - 1); }

eng::Atmosphere lookAtmosphere(const WorldLook& look, eng::Atmosphere atmosphere) {
  atmosphere.skyTop = vec3(look.skyTop);
  atmosphere.skyHorizon = vec3(look.skyHorizon);
  atmosphere.fogColour = vec3(look.fog);
  atmosphere.heightFogColour = vec3(look.heightFog);
  return atmosphere;
}

eng::Environment& lookSky(eng::Object& root, const WorldLook& look, const eng::Atmosphere& atmosphere) {
  auto& env = root.add<eng::Environment>();
  static_cast<eng::Atmosphere&>(env) = lookAtmosphere(look, atmosphere);
  return env;
}

}  // namespace content
