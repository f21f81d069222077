// Collecting a coin: the star effect goes to it, the text shows, the wallet pays and the coin goes.
#include "game/level/gain_coin.h"

#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "game/level/effect_replay.h"
#include "game/level/game_effects.h"
#include "game/level/info_text.h"
#include "game/names/object_names.h"
#include "game/progress/store_manager.h"

void GainCoinScript::onTriggerEnter2D(const eng::Contact2D& contact) {
  if (collected_ || !contact.other) return;
  const std::string& name = contact.other->name();
  if (name != names::kHeadCollision && name != names::kStarCollider) return;
  eng::Engine& e = eng::engine();
  GameEffectsControler* effects = GameEffectsControler::instance.get();
  if (!effects || !effects->stareffparent) e.raise("the level has no star effect for its coins");
  if (!InfoText::obj) e.raise("the level has no information text for its coins");
  collected_ = true;

  effects->stareffparent->setPosition(object().position(), eng::Move::Jump);
  // The star effect plays afresh wherever it is moved to.
  replayEffects(*effects->stareffparent);
  if (auto* collider = object().get<eng::Collider2D>()) collider->setEnabled(false);
  e.destroy(object(), kLinger);
  InfoText::obj->ShowText();
  StoreManager::AddCoins(kCoins, true);
  object().setActive(false);
}
