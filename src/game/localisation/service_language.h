// The services' own language table ("MultiLanguageData"): every column read once into a language,
// the choice kept as a column index, and the observers that put its texts and pictures on screen.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace eng {
class Texture;
class SpriteRenderer;
namespace ui {
class Text;
class Image;
}  // namespace ui
}  // namespace eng

namespace Localization {

/// One column of the table.
class Language {
 public:
  std::string name;  // the header's cell, upper-cased and trimmed
  std::map<std::string, std::string, std::less<>> keyValuePair;

  /// The key's text, or the empty text.
  std::string ValueOfKey(std::string_view key) const;
  void SetKeyValue(std::string key, std::string value) {
    keyValuePair.emplace(std::move(key), std::move(value));
  }
};

/// Reads the table once and keeps it for the run.
class TextReader : public eng::Behaviour {
 public:
  static inline std::vector<Language> allLanguages;
  static inline int numberOfLanguages = 0;
  std::string allLangCombinedText;

 protected:
  void onCreate() override;
};

}  // namespace Localization

class Observer;

class LanguageHandler : public eng::Behaviour {
 public:
  static inline std::vector<eng::Ref<Observer>> observers;
  static inline bool isSceneLoading = true;

  /// The chosen column, read from (and written to) the store at every use.
  static int currentLanguageIndex();
  static void setCurrentLanguageIndex(int index);
  static std::string GetCurrentLanguageText(std::string_view key);
  static LanguageHandler* Instance();

  /// The stored choice, or the system's language when there is none.
  void SetLanguageIndex();
  /// Chooses a column by its language's name, in any case; the texts follow either way.
  void SetLanguageIndex(const std::string& language);
  static void UpdateLanguageText();

 protected:
  void onCreate() override;
  void onStart() override { SetLanguageIndex(); }
  void onEnable() override;
  void onDisable() override;

 private:
  void sceneLoaded();
  void sceneUnloaded();
  static inline eng::Ref<LanguageHandler> instance_;
};

/// Puts the text (or the picture) of its key's language on its object.
class Observer : public eng::Behaviour {
 public:
  std::string key;
  virtual void OnLanguageChanged(const std::string& value) = 0;

 protected:
  void onEnable() override;
  void onDisable() override;
};

class UITextObserver : public Observer {
 public:
  eng::Ref<eng::ui::Text> textHolder;
  void OnLanguageChanged(const std::string& value) override;
};

class ImageObserver : public Observer {
 public:
  eng::Ref<eng::ui::Image> targetImg;
  std::vector<std::shared_ptr<eng::Texture>> sourceSprites;  // one a language column
  void OnLanguageChanged(const std::string& value) override;
};

class SpriteeObserver : public Observer {
 public:
  eng::Ref<eng::SpriteRenderer> targetImg;
  std::vector<std::shared_ptr<eng::Texture>> sourceSprites;
  void OnLanguageChanged(const std::string& value) override;
};
