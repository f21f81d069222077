// RTController: the editor's gizmo, which picks a placed piece, drags it across the editing plane,
// turns it about the axis facing the camera, and deletes it.
#pragma once

#include <string>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace eng {
class Object;
}

class RTController : public eng::Behaviour {
 public:
  /// The pieces that the gizmo may select, in the order added; a deleted piece stays as a dead
  /// entry.
  static inline std::vector<eng::Ref<eng::Object>> InventortList;
  static inline eng::Ref<eng::Object> selectedObject;     // the piece under the gizmo
  static inline eng::Ref<eng::Object> highLightedObject;  // the piece that moving and turning act on
  static inline eng::Ref<eng::Object> currentSelectedObject;
  static inline bool ControllerOnScreen = false;
  static inline bool SnapOn = false;  // grid snap; nothing turns it on

  static constexpr eng::vec3 kHidden{-200, 0, -3}, kStart{-200, 0, 0};
  static constexpr float kRestAlpha = 0.3f, kPressedAlpha = 0.8f;
  static constexpr float kLowest = -2205;  // the gizmo goes no lower
  static constexpr float kBottomBand =
      1 / 1.05f;  // presses below this share of the height from the top count not
  // How far beyond the drawn delete box a press still deletes, in shares of the screen.
  static constexpr float kDeleteReachX = 0.2f, kDeleteReachY = 0.15f;
  static constexpr const char* kLocked = "Locked";  // a tutorial target reached

  eng::Ref<eng::Camera> cameraUsing;
  bool isRotating = false;
  bool isTranslating = false;
  float rotoffset = 0;  // degrees added to the pointer's angle while turning
  eng::vec2 transOffset{0};
  float rotX = 0, rotY = 0;
  eng::Ray ray;
  eng::vec3 angleVector{0};
  std::string Poslock, Rotlock;
  float gridSize = 1;
  eng::vec3 prepos{0};

  void DeleteObject();

 protected:
  void onStart() override;
  void onFrame() override;

 private:
  void release();
  void legacyStepAtRelease();
  /// The older tutorial lets only its piece of the step be taken: false ends the press.
  bool legacyNameGate();
  void press();
  void turn();
  void drag();
  /// Hides the gizmo at its place out of sight and lets the camera pan again.
  void drop();
  void setPlaneAlpha(const char* plane, float alpha);
  void sound(const char* message, int number = -1);
  /// The point of the editing plane z = 0 under a screen point.
  eng::vec3 planePoint(eng::vec2 screen) const;
  /// The angle, in degrees, of the pointer about the gizmo's point on the screen.
  float pointerAngle() const;
  /// The gizmo faces the camera, turned as its piece is.
  void faceCamera(eng::vec3 pieceAngles);
};
