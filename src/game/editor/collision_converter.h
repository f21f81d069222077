// CollisionConverter: on each editor piece, the switch between the colliders that the editor
// picks the piece by (a mesh collider on each of its drawn parts) and those that the test ride
// rides on (the 2D collider under each drawn part), following the editor's two modes.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/messages.h"
#include "engine/scene/ref.h"

namespace eng {
class Collider2D;
class MeshCollider3D;
}  // namespace eng

class CollisionConverter : public eng::Behaviour {
 public:
  static constexpr const char* k2D = "2D";
  static constexpr const char* k3D = "3D";

  std::string _in = k2D;                                  // the collider set in use
  std::vector<eng::Ref<eng::Collider2D>> PCollisers;      // the test ride's colliders
  std::vector<eng::Ref<eng::MeshCollider3D>> MColliders;  // the editor's picking colliders
  /// The template the piece was made from. Each change of the editor's mode builds its parts
  /// afresh from it,
  /// so that a plank that fell, a bomb that went off or a cart that drove away in one ride stands
  /// where it was placed in the editor and at the start of the next ride. Empty: the parts stay
  /// as they are and only their colliders are switched.
  std::string templateName;

  /// Gives every drawn direct child a mesh collider from its mesh, and lists those and the 2D
  /// collider of each drawn child's single child.
  void GetAllObjects();
  /// For a test ride: the 2D colliders on, the mesh colliders off.
  void ConvertCollisionTo2D();
  /// For editing, and for a crashed rider's 3D body to land on: the mesh colliders on; the 2D
  /// colliders and the parts' 2D bodies off, so that nothing of the piece falls or moves under
  /// physics while it is being placed.
  void ConvertCollisionTo3D();

  static inline const eng::Messages<CollisionConverter> messages{
      {"ConvertCollisionTo3D", &CollisionConverter::ConvertCollisionTo3D}};

 protected:
  void onEnable() override;
  void onDisable() override;
  void onStart() override;

 private:
  /// The editor's modes: the parts built afresh, then their colliders switched.
  void rideOpened();
  void editorOpened();
  /// Builds the parts afresh from the template, in place of the present ones; false without one.
  bool rebuild();
  /// Switches the 2D bodies of the piece and of its direct children.
  void setBodies(bool on);

  /// The children that the template built, which a rebuild replaces; anything else put under
  /// the piece stays.
  std::vector<eng::Ref<eng::Object>> built_;
};
