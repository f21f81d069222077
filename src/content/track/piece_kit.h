// What the set pieces are built with: their palette, drawn parts, solid parts, relay volumes and
// sounds. Every piece speaks the same visual language, so that a player reads it at speed:
//  - where to ride and land: the world's plank colours, with a bright edge along the top;
//  - what will move: the world's accent colour, with chevrons pointing the way it goes;
//  - what is dangerous: red and near-black stripes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/looks/mesh_kit.h"
#include "content/looks/world_look.h"
#include "content/track/pieces.h"
#include "engine/maths/pose.h"

namespace eng {
class AudioClip;
class BoxCollider2D;
class Object;
class ParticleSystem;
}  // namespace eng

namespace content::pieces {

using eng::vec2;

/// A piece's colours, taken from its world's look.
struct Palette {
  vec4 deck, deck2, deckEdge;  // riding surfaces
  vec4 frame, frameDark;       // what holds a piece up: trestles, posts, axles
  vec4 metal, metalDark;       // steel parts
  vec4 moving, movingDark;     // parts that move
  vec4 danger, dangerDark;     // what knocks the rider off or breaks
  static Palette of(const WorldLook& look);
};

/// A child of `parent` drawn by `draw`: flat-shaded, lit, in vertex colour.
eng::Object& drawn(eng::Object& parent, std::string name, const std::function<void(MeshKit&)>& draw,
                   std::uint32_t seed = 1);

/// A plank deck, `size` wide (x), deep (y) and across (z), centred on `centre`: the planks run
/// across the track, with a bright top edge toward the viewer.
void deck(MeshKit& kit, vec3 centre, vec3 size, const Palette& p);
/// A box in alternating diagonal stripes of `a` and `b` on its front face: the mark of danger.
void stripedBox(MeshKit& kit, vec3 centre, vec3 size, vec4 a, vec4 b, float stripe = 0.35f);
/// Chevrons on the front face at z, from `from` toward `to`, pointing the way a piece will move.
void chevrons(MeshKit& kit, vec3 from, vec3 to, float size, vec4 colour, int count = 3);
/// A cylinder along z (a wheel, an axle, a drum) of `radius`, from z0 to z1.
void drum(MeshKit& kit, vec3 centre, float radius, float z0, float z1, vec4 side, vec4 face, int sides = 16);

/// A solid box that the bike rides on: its 2D collider with the ground's grip, and a 3D box for
/// the fallen rider.
eng::BoxCollider2D& solid(eng::Object& o, vec2 size, vec2 offset = vec2(0));

/// An invisible upright volume whose foot stands `at` (local to `parent`): what a wheel reaches.
eng::Object& sensor(eng::Object& parent, std::string name, vec2 at, float height = 6);
/// The sensor `at` that starts `piece` when the front wheel reaches it: it sends "Startnow" to the
/// piece once, until the piece re-arms it.
eng::Object& relay(eng::Object& parent, vec2 at, eng::Object& piece, float height = 6);

/// A puff of dust (or spray, or chips, in `colour`) at `at`, still until it is played.
eng::ParticleSystem& burst(eng::Object& parent, vec3 at, vec4 colour, int count = 18, float speed = 3);

/// A packaged sound.
std::shared_ptr<const eng::AudioClip> sound(std::string_view file);

/// Raises a fault naming the piece when a part it needs is missing.
[[noreturn]] void fault(eng::Object& o, const std::string& what);

}  // namespace content::pieces
