// MainView: the level editor's view, owner of its two modes, edit and test ride, and of the list
// of placed pieces from which the level text is written.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/render/immediate_layer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"
#include "engine/scene/messages.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/editor/level_text.h"

namespace eng {
class AudioClip;
class Camera;
class Object;
class Texture;
}  // namespace eng

class MainView : public eng::Behaviour {
 public:
  using EditorMode = eng::Event<>;
  using TestingMode = eng::Event<>;

  /// Every placed piece, in placing order. It outlives the editor scene: entries of destroyed
  /// pieces stay until removed, and every reader skips them.
  static inline std::vector<eng::Ref<eng::Object>> allobjs;
  static inline eng::Ref<MainView> mee;
  static inline bool nowinTestMode = false;
  static inline bool selctedoneobj = false;
  static inline bool OjbDragging = false;
  /// The delete box of the selected piece, in logical pixels from the top left.
  static inline eng::ScreenRect closeBtnBox{{1280 - 60, 150}, {50, 50}};
  /// Where the pieces stood as the test ride began, which is what the level is while it lasts;
  /// none in edit mode.
  static inline std::optional<std::vector<LevelPiece>> placedForRide;
  static inline EditorMode IsEditorModeEvent;    // raised as edit mode starts
  static inline TestingMode IsTestingModeEvent;  // raised as a test ride starts

  // The opening move, the edit view and the glides to the start and end points.
  static constexpr eng::vec3 kOpeningView{22, 10, -20};
  static constexpr eng::vec3 kLegacyOpeningView{-3.8f, -2.9f, -14.6f};  // the older tutorial's, close in
  static constexpr int kLegacyZoomStep = 9;  // the older tutorial's step that teaches the zoom
  static constexpr eng::vec3 kEditView{20, 10, -20};
  static constexpr float kEditPitch = 20;      // degrees about x of the edit view
  static constexpr float kOpeningTime = 3.5f;  // s of the opening move, the HUD held paused
  static constexpr float kButtonsAfter = 1;    // s from the start to the first choice of mode buttons
  static constexpr float kOpeningRate = 2, kGlideRate = 10;  // share of the way a second
  static constexpr eng::vec3 kEndPointOffset{-20, 10, 0};    // the end point's view, from the finish
  static constexpr float kGlideFor = 0.5f;                   // s that a glide to a point runs
  // Zoom: the field of view keeps within these degrees, by steps, and the orthographic size with it.
  static constexpr float kNarrowest = 50, kWidest = 70, kFovStep = 0.2f, kSizeStep = 0.1f;
  static constexpr float kFitFieldOfView = 60;
  static constexpr float kNoZoomBeyondZ = -60;  // a camera this far back or nearer zooms in no more
  static constexpr float kLowestAllowed = -6;   // the crash plane lies this far below the lowest piece
  static constexpr float kCrashBelow = 30;
  static constexpr float kCrashHandling = 1;  // s from a 3D bike's crash to its new bike
  static constexpr const char* kBike3D = "modified_arj5_3_orgnew";

  std::string originalBikeRef;  // the template of the test ride's bike
  eng::Ref<eng::Object> originalBike;
  eng::Ref<eng::Object> dummyBike;  // the start marker "Playerpos", shown in edit mode
  eng::Ref<eng::Camera> camref;
  eng::vec3 Startposition{0};
  bool makeCameMove = true;
  bool isloaded = false;
  eng::Ref<eng::Object> NewlevelCompletesetup;
  eng::Ref<eng::Object> testSceneBtn, editSceneBtn, startPointBtn, endPointBtn;
  float Lowestvaluey = kLowestAllowed;
  bool isStart = false, isEnd = false;
  bool canZoomIn = false, canZoomOut = false;
  std::vector<std::shared_ptr<const eng::AudioClip>> playareaSound;
  std::shared_ptr<eng::Texture> deleteStyl;
  bool iscrashed = false;

  void gotoTestScene();
  void EditMode();
  void gotoEditScene();
  void gotoStartPoint();
  void gotoEndPoint();
  void ZoomInStarts() { canZoomIn = true; }
  void ZoomInEnds() { canZoomIn = false; }
  void ZoomOutStarts() { canZoomOut = true; }
  void ZoomOutEnds() { canZoomOut = false; }
  void ZoomIn();
  void ZoomOut();
  void FitToScreen();
  void LowestValue();
  void resetBike();
  void stopcamera();
  void switchButtons();
  void Makefalse();

  static inline const eng::Messages<MainView> messages{{"resetBike", &MainView::resetBike},
                                                       {"stopcamera", &MainView::stopcamera},
                                                       {"switchButtons", &MainView::switchButtons},
                                                       {"Makefalse", &MainView::Makefalse}};

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onStart() override;
  void onFrame() override;
  void onAfterFrame() override;
  void onDrawImmediate() override;

 private:
  bool IsSizeLimitsCrossed();
  eng::Routine crashHandling();
  /// Destroys the test ride's bike and all that a crash set loose from it, so that nothing of the
  /// bike or its rider stays behind in the level.
  void destroyTheBike();
  void glideTo(eng::vec3 goal, float rate);
  void rememberPlacedPieces();
  std::vector<eng::Ref<eng::Object>> ridden_;  // the pieces of placedForRide, in its order
  void putPiecesBack();
  void forgetTheRide();
};
