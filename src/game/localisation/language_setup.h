// languageSetup: the interface's language table ("MultiLanguage"): its languages, the texts of the
// chosen one by key, and the event that tells the texts on screen to refresh.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"

class languageSetup : public eng::Behaviour {
 public:
  static inline eng::Ref<languageSetup> langObj;
  /// Key to text in the current language; empty until a language is set.
  static inline std::map<std::string, std::string, std::less<>> AllAttributes;
  static inline eng::Event<> languageSetupEvent;

  /// The table's text, tab-separated: a header of language names, then one row per key.
  std::string tableText;
  std::string localLanguage;
  std::vector<std::string> languagesList;  // lower-cased, in column order
  std::vector<std::string> AllDataInRows;
  int index = -1;  // the current language's column, 1..n

  /// The text of a key in the current language; empty when it is missing.
  std::string getTxtFromXml(std::string_view attributeValue) const;
  /// The same with each '_' turned into a line break.
  std::string getNsetText(std::string_view attributeValue) const;
  /// Chooses a language by name, in any case, and reloads its texts.
  void setLanguage(const std::string& localLang);
  /// The stored choice, "english" (and stored) when there is none.
  std::string SelectedLanguage();

  /// Through the instance, or empty when there is none.
  static std::string text(std::string_view key);
  /// A text the code holds in English, in the current language when the table has it (its key is
  /// the English lower-cased).
  static std::string localised(std::string_view english);

 protected:
  void onCreate() override;
};
