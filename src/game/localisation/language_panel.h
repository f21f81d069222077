// languagePanel: the drop-down list of languages; picking one changes, stores and shows it.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

class languagePanel : public eng::Behaviour {
 public:
  /// The drop-down button: a text in a child shows the language; its child 1 is an arrow.
  eng::Ref<eng::Object> mainLanguage;
  /// One item per language column: a text in a child, and a tick as child 1.
  std::vector<eng::Ref<eng::Object>> languageList;
  eng::Ref<eng::Object> langParentObj;
  bool langListOpen = false;

  void createLangPanels();
  void langSelectionScreen();
  void selectLang(eng::Object& item);

 protected:
  void onCreate() override;
  void onStart() override;
};
