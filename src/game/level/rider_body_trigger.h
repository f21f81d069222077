// BodyTriggerCs: the 3D bike's rider-body trigger; its statics mark the end of an editor ride.
#pragma once

class BodyTriggerCs {
 public:
  /// The rider reached the end volume of a track outside the user-level scene.
  static inline bool EditorlevelComplete = false;
  static inline bool Islevelcompleted = false;
  /// The rider reached the end volume of a user level.
  static inline bool UserCreatedLevelComple = false;
};
