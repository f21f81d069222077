// What the tests of the game's words share: a whole game started on a fresh data folder and left at
// the main menu, and the check that a text on a page has its glyphs and fits its place.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/launch.h"
#include "engine/frame/engine.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/ui/label.h"

namespace texts {

/// A text that shrinks to fit its place may shrink to this and no further and still read on the
/// game's 1280x720 screen; a text composed smaller stays as composed.
constexpr float kSmallestReadable = 18;  // px
constexpr int kStartUpFrames = 600;

inline void eachObject(eng::Object& o, const std::function<void(eng::Object&)>& visit) {
  visit(o);
  for (const auto& child : o.children()) eachObject(*child, visit);
}

inline void eachText(eng::Object& o, const std::function<void(eng::Object&, eng::ui::Text&)>& visit) {
  eachObject(o, [&](eng::Object& owner) {
    if (auto* text = owner.get<eng::ui::Text>()) visit(owner, *text);
  });
}

inline std::string path(const eng::Object& o) {
  std::string p = o.name();
  for (const eng::Object* up = o.parent(); up; up = up->parent()) p = up->name() + "/" + p;
  return p;
}

/// Every character of the text has a glyph, and the text fits its widget's place at a size that
/// still reads; `where` names it in a failure.
inline void expectFits(const eng::ui::Text& text, const std::string& where) {
  const eng::vec2 place = text.rectSize();
  for (const eng::PlacedGlyph& g : eng::placeGlyphs(text.text, {eng::vec2(0), place}, text.style))
    EXPECT_FALSE(g.missing) << where << ": no glyph for byte " << g.byte << " of " << text.text;
  const eng::TextMetrics m = eng::measureText(text.text, text.style, place);
  EXPECT_TRUE(m.fits && m.usedSize >= std::min(kSmallestReadable, text.style.size))
      << where << ": \"" << text.text << "\" needs more than " << place.x << "x" << place.y
      << " px (drawn at " << m.usedSize << " of " << text.style.size << ")";
}

/// The game as a player starts it, on a data folder of its own, run until `scene` (the main menu
/// unless a test names another scene to open from there).
class StartedGame : public ::testing::Test {
 protected:
  explicit StartedGame(const std::string& folder)
      : data_(std::filesystem::temp_directory_path() / ("scree-" + folder)) {
    std::filesystem::remove_all(data_);
    game_.emplace(app::startGame({.dataDir = data_.string(), .userSettings = false, .faultsAreFatal = true}));
    for (int i = 0; i < kStartUpFrames && engine().sceneName() != "MainMenu"; ++i) engine().frame();
  }
  ~StartedGame() override {
    game_.reset();
    std::filesystem::remove_all(data_);
  }
  eng::Engine& engine() { return *game_->engine; }
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) engine().frame();
  }

 private:
  std::filesystem::path data_;
  std::optional<app::Game> game_;
};

}  // namespace texts
