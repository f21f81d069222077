// ExitGamePage: the question before leaving the game, with a picture of another of the maker's
// games that a tap opens in the store.
#pragma once

#include "engine/scene/behaviour.h"
#include "game/services/back_stack.h"

namespace eng::ui {
class Image;
}

class ExitGamePage : public eng::Behaviour {
 public:
  /// Shows the promoted game's picture, once it has come.
  eng::Ref<eng::ui::Image> exitTexture;
  /// The picture's frame and link: shown only with a picture, so that no empty slot leads nowhere.
  eng::Ref<eng::Object> promotion;

  /// Opens the scene's exit page; false when the scene has none.
  static bool Show();

  void onExitPage();
  /// Stays in the game: the more-games icon comes back and the page goes.
  void cancleQuit();
  void openExitgameURL();

 protected:
  void onCreate() override;
  void onStart() override;
  /// While it shows, the back key is "stay".
  void onEnable() override;
  void onDisable() override;

 private:
  void showPicture();
  static inline eng::Ref<ExitGamePage> shown_;
  BackEntry backEntry_;
};
