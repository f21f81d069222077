// setLanguageText: puts the translation of a key on its object's text, refreshed when enabled and
// after every change of language.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace eng::ui {
class Text;
}

class setLanguageText : public eng::Behaviour {
 public:
  /// The key; empty means the object's name, taken when the component starts.
  std::string txtAttribute;
  eng::Ref<eng::ui::Text> txtRef;
  std::string textFrmXml;
  bool isFB_Txt = false;  // take the key from the object's name at every refresh
  bool isButton = false;
  bool isScalabel = true;  // the two wordiest languages' columns are drawn smaller
  bool needDelay = false;
  /// The text's size as composed; the columns' rule scales from it, so it never compounds.
  float myIntFontSize = 0;

  void setText();

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void languageChanged();
};

/// The columns of the language table whose texts are drawn at 0.8 of their size.
inline constexpr int kWordyColumns[] = {7, 9};
inline constexpr float kWordyScale = 0.8f;
