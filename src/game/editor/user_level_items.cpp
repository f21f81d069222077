// The user-level list items: opening a created level in the editor, and the plays and shares that
// this game has no level server for.
#include "game/editor/user_level_items.h"

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/store/preferences.h"
#include "engine/ui/label.h"
#include "game/editor/level_parser.h"
#include "game/editor/level_server.h"
#include "game/editor/user_level_pages.h"

namespace {

constexpr std::string_view kPlayedCodes = "iplayedtheselevels";

}  // namespace

void prevCreated::onStart() {
  if (eng::ui::Text* code = createdlvlcode.get()) code->text = levelName;
  if (eng::ui::Text* title = levelTitle.get()) {
    const int length = eng::engine().prefs().getInt(levelName + std::string(LevelParser::kLengthSuffix));
    title->text = levelName;
    const auto& lengths = CreateNewLevel_TW::kLengths;
    // Lengths count from 1 and the table from 0: length 1 shows lengths[0]. A value outside the
    // table leaves the title as the bare code.
    if (length >= 1 && length <= static_cast<int>(std::size(lengths)))
      title->text += "  \u00b7  " + std::to_string(lengths[length - 1]);
  }
}

void prevCreated::EditLevel() {
  // Both statics are set before the load starts, so the editor already knows which stored level
  // its saves overwrite.
  overwriteLevelName = levelName;
  lvledit = true;
  if (LevelParser* parser = LevelParser::mee.get()) parser->getLevelDataAt(levelName, 1);
}

void prevCreated::PlayLevel() {
  if (LevelParser* parser = LevelParser::mee.get()) parser->getLevelDataAt(levelName, 0);
}

void prevCreated::Share() {
  spdlog::info("Share..levelName={}", levelName);
  LevelParser::shareText(levelName);
}

void prevDonloaded::onStart() {
  playactive = true;
  if (eng::ui::Text* code = downloadlvlcodetext.get()) {
    // The width is cut to an int and the division drops the rest: 1280 / 45 gives 28.
    const int size = static_cast<int>(eng::engine().logicalSize().x) / kCodeFontShare;  // whole pixels
    code->style.size = static_cast<float>(size);
    code->text = levelName;
  }
}

void prevDonloaded::PlayDLoadedLevel() {
  if (LevelParser* parser = LevelParser::mee.get()) parser->getLevelDataAt(levelName, 0);
  playactive = false;
}

void prevDonloaded::Share() {
  spdlog::info("Share..levelName={}", levelName);
  LevelParser::shareText(levelName);
}

void UserLevel_TW::TimeMsg(const LVO& voo) {
  if (eng::ui::Text* code = Code.get()) code->text = voo.levelname;
  // LoadThisLevel() loads by this string, so the row must get its TimeMsg() first.
  levelNameString = voo.levelname;
  if (eng::ui::Text* name = Name.get()) name->text = voo.uname;
  if (eng::ui::Text* plays = totalPlays.get()) plays->text = "Plays   " + voo.played;
  // The empty name is ruled out first because find() locates an empty string at position 0, which
  // would mark a nameless row as played.
  const bool played = !voo.levelname.empty() &&
                      eng::engine().prefs().getString(kPlayedCodes).find(voo.levelname) != std::string::npos;
  // The mark is only ever switched on here; a row that wasn't played keeps whatever state its mark
  // had.
  if (eng::Object* mark = tick.get(); mark && played) mark->setActive(true);
}

void UserLevel_TW::LoadThisLevel() {
  if (LevelParser* parser = LevelParser::mee.get()) parser->getLevelDataAt(levelNameString, 0);
}
