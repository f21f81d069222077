// The level row's tiles, their builders, the slider and the play button's check.
#include "game/menus/level_tiles.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menus/level_buttons.h"
#include "game/menus/level_selection.h"
#include "game/menus/select_world.h"
#include "game/progress/player_pref_manager.h"
#include "game/sound/sound_manager.h"

namespace {

/// To a whole number, halves to the even neighbour.
float roundEven(float v) { return std::nearbyint(v); }

/// Where `point` (a world position) stands in the space of `frame`'s parent, in which `frame`'s
/// own local position is given: the row counts its units there, whatever scales the screen.
eng::vec3 inParentSpace(const eng::Object& frame, eng::vec3 point) {
  // Without a parent, local and world positions are the same, so the point passes through. Under a
  // parent at x 100 with scale 2, a world x of 110 becomes 5.
  const eng::Object* parent = frame.parent();
  return parent ? parent->world().inverse().apply(point) : point;
}

}  // namespace

namespace level_row {

// The index counts from 0, and the sign is negative because the row moves left to bring a later
// tile into focus: with 5 units between tiles, index 3 gives -15.
float rowPosition(float spaceBetween, int index) { return -(spaceBetween * static_cast<float>(index)); }

// Makes tiles 2 to `total`; the first already stands in the scene, so a total of 1 or less returns
// an empty list. With 15 tiles 5 units apart, the copies stand 5 to 70 units to the right of the
// first. Its local position is reused under `parent`, so it must be a child of the same object for
// the row to line up.
std::vector<LevelSObject*> copyTiles(eng::Object& parent, const eng::Object& first,
                                     const std::string& templateName, float spaceBetween, int total) {
  std::vector<LevelSObject*> tiles;
  const eng::vec3 at = first.local().position;
  const LevelSObject* model = first.get<LevelSObject>();
  for (int i = 1; i < total; ++i) {
    eng::Object& copy = eng::World::current().instantiate(templateName, &parent);
    copy.setLocalPosition(at + eng::vec3(spaceBetween * static_cast<float>(i), 0, 0), eng::Move::Jump);
    LevelSObject* tile = copy.get<LevelSObject>();
    if (!tile)
      eng::World::current().raise("the tile template \"" + templateName + "\" carries no LevelSObject");
    tile->setNumber(i + 1);
    // A tile without a focus object never reacts in onAfterFrame, so the copies take the first
    // tile's.
    if (model) tile->objToCheck = model->objToCheck;
    tiles.push_back(tile);
  }
  return tiles;
}

void placeSlider(SliderControllerNew& slider, float x) {
  eng::Object* row = slider.Slider.get();
  if (!row) return;
  eng::vec3 p = row->local().position;
  p.x = x;
  row->setLocalPosition(p, eng::Move::Jump);
}

}  // namespace level_row

void SliderControllerNew::onCreate() { orignalPos = object().local().position; }

// Nothing moves until a builder has made its tiles and set isReady. The drag comes before the
// spring, so that the pull works on this frame's position.
void SliderControllerNew::onFrame() {
  if (!isReady) return;
  follow();
  springBack();
}

void SliderControllerNew::follow() {
  const eng::Input& input = eng::World::current().input();
  const auto& touches = input.touches();
  const eng::Pointer* finger = touches.empty() ? nullptr : &touches.front();
  const bool down =
      finger && finger->phase != eng::TouchPhase::Ended && finger->phase != eng::TouchPhase::Canceled;
  if (down && !onpress) {
    onpress = true;
    // Starting from the finger's own x makes the first frame's offset zero, so the row doesn't
    // jump to the touch.
    initx = finger->position.x;
  } else if (!down && onpress) {
    onpress = false;
    if (SoundManager* sound = SoundManager::obj.get()) sound->PlaySource1Clip(0, 0);
  }
  // onpress can be true here only while `down` is, so `finger` isn't null. The offset is the
  // movement since the last frame, not since the press began. After release the last offset
  // shrinks each frame and the row coasts.
  if (onpress) {
    offset = (finger->position.x - initx) * kDragGain;
    initx = finger->position.x;
  } else {
    offset *= kCoastDecay;
  }
  eng::Object* row = Slider.get();
  if (!row) return;
  eng::vec3 p = row->local().position;
  p.x += 2 * offset;
  row->setLocalPosition(p);
}

// Beyond a limit, each frame closes a fraction of the gap instead of clamping, so the row can be
// dragged past its end and eases back. With the right limit at 0, x at 10 and a pull of 0.1, it
// moves to 9.
void SliderControllerNew::springBack() {
  eng::Object* row = Slider.get();
  if (!row) return;
  const eng::vec3 p = row->local().position;
  const float pull = eng::World::current().time().deltaTime() * kSpring;
  const float right = static_cast<float>(maxRight);
  if (p.x >= right) row->setLocalPosition(eng::lerp(p, eng::vec3(right, p.y, p.z), pull));
  if (p.x <= maxLeft) row->setLocalPosition(eng::lerp(p, eng::vec3(maxLeft, p.y, p.z), pull));
}

void SliderControllerNew::onDisable() {
  object().setLocalPosition(orignalPos, eng::Move::Jump);
  // Cleared directly, so the release sound that follow() plays is not heard when the page closes
  // under a finger.
  onpress = false;
  offset = 0;  // a page opened again starts still
}

// The number is more than a label: it picks the tile's picture in UpdateSprite and becomes the
// selected level when the tile is in focus.
void LevelSObject::setNumber(int level) {
  number = level;
  if (eng::ui::Text* text = lvlNumber.get()) text->text = std::to_string(level);
}

void LevelSObject::onStart() {
  after(kCheckDelay, &LevelSObject::ActiveChecking);
  UpdateSprite();
  if (eng::ui::Image* s = skin.get()) {
    // Only the red, green and blue are taken from the skin. UpdateSprite has just set its alpha
    // for the lock, and copying that would make both colours of a locked tile faint.
    col1 = eng::vec4(eng::vec3(s->colour), 1);
    col2 = eng::vec4(eng::vec3(s->colour), kLockedAlpha);
  }
}

// Level n uses picture n - 1. A number beyond the list keeps the texture the tile already has,
// while the lock is refreshed in every case.
void LevelSObject::UpdateSprite() {
  LevelButtonsCreator_TW* builder = levelsBtnCreatorRef.get();
  eng::ui::Image* s = skin.get();
  if (builder && s && number >= 1 && number <= static_cast<int>(builder->sprits.size()))
    s->texture = builder->sprits[static_cast<size_t>(number - 1)];
  showLock();
}

void LevelSObject::showLock() {
  // The tile shows its lock from the first frame, before it reacts to the focus.
  if (eng::ui::Image* s = skin.get()) s->colour.a = isLock == 1 ? kLockedAlpha : 1;
  if (eng::Object* mark = lockMark.get()) mark->setActive(isLock == 1);
}

void LevelSObject::onAfterFrame() {
  if (!canCheck) return;
  const eng::Object* focus = objToCheck.get();
  if (!focus) return;
  const eng::vec3 here = inParentSpace(*focus, object().position());
  // The distance covers all three axes and is rounded before the comparison: 2.5 counts as 2 and
  // 3.5 as 4.
  const float d = roundEven(glm::distance(here, focus->local().position));
  if (d > kFocusReach) {
    eng::tween::scaleTo(object(), {.scale = eng::vec3(1), .time = kGrowTime});
  } else {
    eng::tween::scaleTo(object(), {.scale = eng::vec3(kFocusScale), .time = kGrowTime});
    // Written every frame by a tile within reach. If two are, the one that runs last decides; if
    // none is, the previous choice stays.
    LevelSelection_Tarnwick::SelectedLevel = number;
  }
  if (eng::ui::Image* s = skin.get()) s->colour = isLock == 1 ? col2 : col1;
  if (eng::Object* mark = lockMark.get()) mark->setActive(isLock == 1);
}

void LevelButtonsCreator_TW::onEnable() {
  const int world = SelectWorld_TW::selectedWorld;
  const auto pick = [this](const std::vector<std::shared_ptr<eng::Texture>>& pool,
                           const std::array<int, kOrderLength>& order, int total) {
    sprits.clear();
    for (int i = 0; i < total && i < kOrderLength; ++i) {
      // The order lists positions in the pool. One outside it adds a null texture instead of being
      // skipped, so later pictures still match their tile numbers. Levels beyond kOrderLength get
      // no entry and keep their own texture.
      const auto k = static_cast<size_t>(order[static_cast<size_t>(i)]);
      sprits.push_back(k < pool.size() ? pool[k] : nullptr);
    }
  };
  int total = 0;
  // A world without a row shows a note, and neither the first tile nor the focus that it lights.
  const bool hasRow = world == 1 || world == 2;
  if (eng::Object* note = emptyNote.get()) note->setActive(!hasRow);
  if (eng::Object* first = tile.get()) {
    first->setActive(hasRow);
    if (const LevelSObject* t = first->get<LevelSObject>(); t && t->objToCheck)
      t->objToCheck->setActive(hasRow);
  }
  if (world == 1) {
    total = total_W1;
    spdlog::info("total_W1 {}", total);
    pick(themsSkins, spritesOrder_W1, total);
  } else if (world == 2) {
    total = total_W2;
    spdlog::info("total_W2 {}", total);
    pick(themsSkins_W2, spritesOrder_W2, total);
  } else {
    return;  // no row: the slider keeps its limits
  }
  // Needs `sprits` filled first, because each tile looks up its picture while the row is built.
  CreateTiles(total);
  if (SliderControllerNew* slider = sliderScriptRef.get())
    slider->maxLeft = roundEven(level_row::rowPosition(spaceBetween, total - 1));
}

// The lower of the player's progress and the world's playable count: 12 unlocked with 10 playable
// gives 10. A world outside the list gives 0, which locks every tile. World 2 has its own stored
// key; the others read levelsUnlocked.
int LevelButtonsCreator_TW::openLevels() const {
  const int world = SelectWorld_TW::selectedWorld;
  const std::string& key =
      world == 2 ? PlayerPrefManager::levels_Wb_Unlocked : PlayerPrefManager::levelsUnlocked;
  const int stored = PlayerPrefManager::getIntVal(key, totalLvls);
  const bool listed = world >= 1 && world <= static_cast<int>(playableLevels.size());
  return listed ? std::min(stored, playableLevels[static_cast<size_t>(world - 1)]) : 0;
}

// Builds the row around the scene's first tile. With 3 levels open of 15, tiles 1 to 3 are open
// and 4 to 15 locked. Copies from an earlier call aren't removed here, so DestroyLevels must run
// before the row is built again; otherwise they stay in the scene with no entry in lvlButtons.
void LevelButtonsCreator_TW::CreateTiles(int total) {
  const int unlocked = openLevels();
  eng::Object* first = tile.get();
  // A total of at least 1 also keeps the clamp below valid, as its upper bound must not be less
  // than its lower one.
  if (!first || total < 1) return;
  auto* firstTile = first->get<LevelSObject>();
  if (!firstTile)
    eng::World::current().raise("the first tile \"" + first->name() + "\" carries no LevelSObject");
  firstTile->levelsBtnCreatorRef = this;
  firstTile->isLock = unlocked < 1 ? 1 : 0;
  firstTile->setNumber(1);
  lvlButtons = {firstTile};
  for (LevelSObject* copy : level_row::copyTiles(object(), *first, tileTemplate, spaceBetween, total)) {
    // The builder and the lock must be set before UpdateSprite, which reads both.
    copy->levelsBtnCreatorRef = this;
    copy->isLock = copy->number > unlocked ? 1 : 0;
    copy->UpdateSprite();
    lvlButtons.push_back(copy);
  }
  // The newest open level (or the first) stands in focus, and is the one chosen until the row
  // moves.
  const int inFocus = std::clamp(unlocked, 1, total);
  // With nothing open this is level 1, which stays locked, so isOpen still refuses it.
  LevelSelection_Tarnwick::SelectedLevel = inFocus;
  if (SliderControllerNew* slider = sliderScriptRef.get()) {
    slider->isReady = true;
    // Levels count from 1 and row positions from 0: level 3 at 5 units a tile puts the slider at
    // -10.
    currentLevelDistance = level_row::rowPosition(spaceBetween, inFocus - 1);
    level_row::placeSlider(*slider, currentLevelDistance);
  }
  // The first tile outlives each row and its onStart doesn't run again, so its picture and lock
  // are refreshed here.
  firstTile->UpdateSprite();
}

void LevelButtonsCreator_TW::DestroyLevels() {
  if (eng::Object* first = tile.get()) eng::tween::stop(*first);
  // Starts at 1 because entry 0 is the scene's own tile, which the next CreateTiles uses again.
  for (size_t i = 1; i < lvlButtons.size(); ++i)
    if (LevelSObject* t = lvlButtons[i].get()) eng::World::current().destroy(t->object());
  lvlButtons.clear();
  sprits.clear();
}

// Null for level 0, for a number past the end and for a row that has been cleared; isOpen treats
// all of these as not open.
LevelSObject* LevelButtonsCreator_TW::tileOf(int level) const {
  if (level < 1 || level > static_cast<int>(lvlButtons.size())) return nullptr;
  return lvlButtons[static_cast<size_t>(level - 1)].get();
}

bool LevelButtonsCreator_TW::isOpen(int level) const {
  const LevelSObject* t = tileOf(level);
  return t && t->isLock != 1;
}

void CheckForActiveLvl_TW::onEnable() {
  // A row that has no tile in focus (worlds 3 to 5) never lets the button be pressed.
  chkForActLvls();
  // The choice changes as tiles pass through the focus and nothing announces it, so the button is
  // checked repeatedly. The direct call above covers the time before the first repeat.
  every(kFirstCheck, kPeriod, &CheckForActiveLvl_TW::chkForActLvls);
}

void CheckForActiveLvl_TW::onDisable() { cancel(&CheckForActiveLvl_TW::chkForActLvls); }

void CheckForActiveLvl_TW::chkForActLvls() {
  eng::ui::Button* b = btn.get();
  if (!b) return;
  const LevelButtonsCreator_TW* row = lvlBtnCreatorRef.get();
  b->interactable = row && row->isOpen(LevelSelection_Tarnwick::SelectedLevel);
}

void CreateLevelButtons_TW::onStart() {
  CreateTiles(totalLevelsInGameW1);
  if (SliderControllerNew* slider = sliderScriptRef.get())
    slider->maxLeft = roundEven(level_row::rowPosition(spaceBetween, totalLevelsInGameW1 - 1));
}

// Unlike the newer row, this one sets no locks and writes no selected level; it only reads the
// last choice to place the slider.
void CreateLevelButtons_TW::CreateTiles(int total) {
  eng::Object* first = tile.get();
  if (!first) return;
  level_row::copyTiles(object(), *first, tileTemplate, spaceBetween, total);
  if (SliderControllerNew* slider = sliderScriptRef.get()) {
    slider->isReady = true;
    // The level is used as the index without taking 1 away: level 3 at 5 units gives -15, where
    // the fourth tile is in focus. After level 15 of 15 the slider starts at -75, and springBack
    // draws it to the limit of -70 that onStart sets.
    currentLevelDistance = level_row::rowPosition(spaceBetween, LevelSelection_Tarnwick::SelectedLevel);
    level_row::placeSlider(*slider, currentLevelDistance);
  }
}
