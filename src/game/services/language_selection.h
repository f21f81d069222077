// LanguageSelection: the login page's board of languages, one button a column of the services'
// table, the current one lit; the back key closes it while it is open.
#pragma once

#include <memory>

#include "engine/scene/behaviour.h"

namespace eng {
class Texture;
}
struct CallMethod;

class LanguageSelection : public eng::Behaviour {
 public:
  /// Child i is the button of column i, with an image.
  eng::Ref<eng::Object> Board;
  std::shared_ptr<eng::Texture> normaltx, hilighttx;
  std::shared_ptr<CallMethod> callMethod;

  void HighLightButton();
  /// After a button has chosen its language: the board lights the stored choice.
  void OnLanguageSelect(int indx);
  void OnCloseClick();

 protected:
  void onEnable() override;
};
