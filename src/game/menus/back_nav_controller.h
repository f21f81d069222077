// BackNavController: the list of the pages shown since the last scene load, the tint behind them,
// and the back step that closes the newest one (or, in a ride, opens the exit pop-up).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"
#include "game/services/back_stack.h"

class BackNavController : public eng::Behaviour {
 public:
  /// The controller of the scene, or one made on a kept object when the scene has none.
  static BackNavController& Instance();
  /// Each registered page's name, preceded by '_', oldest first.
  static inline std::string pageNavigationStr;
  static inline std::vector<eng::Ref<eng::Object>> Totalobjs;
  /// Pages subscribe their checkBack here; nothing raises it.
  static inline eng::Event<> backfunctionEvent;
  static inline eng::Ref<eng::Object> tintImageStatic;

  /// The dimming layer behind the pages; set on the scene object.
  eng::Ref<eng::Object> tintImage;
  /// Whether the back key runs this scene's back step: it stands on the back stack while the
  /// controller is enabled, and leaves it with the scene.
  bool answersBackKey = false;

  void Checklist(eng::Object& page);
  static void showTint();
  static void hideTint();
  /// Tells every listed page but the newest that a newer one is up ("Closeit").
  static void Closeprevious();
  /// The back step: closes the newest page; with none open in a ride, opens the exit pop-up, and
  /// on a result page leaves for the menu.
  static void BackNavigationCheck();
  static void Trimstring(const std::string& name);
  static void Removelist(const std::string& name);
  static void Showobjects(const std::string& name);
  /// A page that closed itself leaves the list and the path, and the tint goes with the last one.
  static void pageClosed(eng::Object& page);

 protected:
  void onCreate() override;
  void onDestroy() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void sceneLoaded();
  BackEntry backEntry_;
  static inline eng::Ref<BackNavController> instance_;
};
