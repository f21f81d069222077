// Each more-games animation schedules its next step by a delayed call and moves by linear tweens.
#include "game/services/more_games_icon.h"

#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace {

using eng::Ease;

/// The picture element on `object`, which the sprite animations step through.
void showPicture(eng::Object& object, const std::shared_ptr<eng::Texture>& picture) {
  // An object without an Image is left as it is.
  if (auto* image = object.get<eng::ui::Image>()) image->texture = picture;
}

}  // namespace

// Starts two independent loops: the arrow's slide, which the tween repeats by itself, and the
// picture steps, where each call schedules the next. Counting begins at 1, so picture 0 first
// comes round after 1, 2 and 3.
void type1Script::onStart() {
  arrowMoveMent();
  textureCount = 1;
  after(kStep, &type1Script::changeTexture);
}

void type1Script::arrowMoveMent() {
  if (!arrowImg) return;
  // Only x is given, in the arrow's parent space: with a unit of 100 each run ends at x = 90.
  eng::tween::moveTo(*arrowImg, {.x = kArrowEnd * unit,
                                 .time = kSlide,
                                 .ease = Ease::Linear,
                                 .loop = eng::Loop::Repeat,
                                 .local = true});
}

void type1Script::changeTexture() {
  // An index past the end of a short list keeps the last picture but still uses up its step: with
  // two pictures, steps 2 and 3 leave picture 1 standing.
  if (textureCount < static_cast<int>(type1SpirteList.size()))
    showPicture(object(), type1SpirteList[static_cast<size_t>(textureCount)]);
  // The order is 1, 2, 3, 0, 1 and so on, a round of 4.8 s at 1.2 s a picture.
  textureCount = textureCount < 3 ? textureCount + 1 : 0;
  after(kStep, &type1Script::changeTexture);
}

void type1Script::arrowInitialPos() {
  if (!arrowImg) return;
  eng::vec3 p = arrowImg->local().position;
  p.x = kArrowStart * unit;
  arrowImg->setLocalPosition(p, eng::Move::Jump);
  arrowMoveMent();
}

void type2script::onStart() {
  // The start sets the speed, so a value meant to differ has to be set after it.
  flipSpeed = 0.6f;
  scaleOut();
}

void type2script::scaleOut() {
  // The next phase comes after 0.6 s but the tween takes 0.5 s, so the button rests for 0.1 s at
  // each end.
  after(flipSpeed, &type2script::scaleIn);
  eng::tween::scaleTo(object(), {.y = 0.0f, .time = kFlip, .ease = Ease::Linear});
}

void type2script::scaleIn() {
  after(flipSpeed, &type2script::scaleOut);
  eng::tween::scaleTo(object(), {.y = 1.0f, .time = kFlip, .ease = Ease::Linear});
}

void type3Script::onStart() {
  const eng::vec3 at = object().local().position;
  posX = at.x;
  // With the object at y = 200 and a unit of 100, the reference point lies at 110; kBottom then
  // puts the sparks at 158 and kTop at 235.
  posY = at.y - kDrop * unit;
  // The first leg changes only x, so each corner starts from its spark's own place to keep the
  // spark's y and z.
  if (type3Spark1) corner1_ = type3Spark1->local().position;
  if (type3Spark2) corner2_ = type3Spark2->local().position;
  scaleOut();
  sparkMoveSpeed = 1;
  moveTo1();
}

void type3Script::scaleOut() {
  // The phase lasts as long as its tween, so the pulse has no pause. It is scheduled even without
  // an icon.
  after(kPulse, &type3Script::scaleIn);
  if (MGIcon)
    eng::tween::scaleTo(*MGIcon, {.x = kPulseSmall, .y = kPulseSmall, .time = kPulse, .ease = Ease::Linear});
}

void type3Script::scaleIn() {
  after(kPulse, &type3Script::scaleOut);
  if (MGIcon) eng::tween::scaleTo(*MGIcon, {.x = 1.0f, .y = 1.0f, .time = kPulse, .ease = Ease::Linear});
}

void type3Script::sparks(bool alongX, float first, float second, float seconds) {
  // Only the coordinate along the leg's axis changes; the other keeps the value of the leg before.
  // With posX 0 and a unit of 100, moveTo1 sends the first spark to x = -118 and the second to x =
  // 113.
  const float origin = alongX ? posX : posY;
  const auto to = [&](eng::Ref<eng::Object>& spark, eng::vec3& corner, float offset) {
    (alongX ? corner.x : corner.y) = origin + offset * unit;
    if (spark)
      eng::tween::moveTo(*spark, {.position = corner, .time = seconds, .ease = Ease::Linear, .local = true});
  };
  to(type3Spark1, corner1_, first);
  to(type3Spark2, corner2_, second);
}

// The four legs form a ring: apart along x, both to kBottom, across to the other's side, both to
// kTop. At a speed of 1 a round takes 1 + 0.5 + 1 + 0.5 = 3 s.
void type3Script::moveTo1() {
  after(sparkMoveSpeed, &type3Script::moveTo2);
  sparks(true, kLeft, kRight, sparkMoveSpeed);
}

void type3Script::moveTo2() {
  // The short side is 0.77 units against 2.31 for the long one, so it gets half the time.
  after(sparkMoveSpeed * 0.5f, &type3Script::moveTo3);
  sparks(false, kBottom, kBottom, sparkMoveSpeed * 0.5f);
}

void type3Script::moveTo3() {
  after(sparkMoveSpeed, &type3Script::moveTo4);
  sparks(true, kRight, kLeft, sparkMoveSpeed);
}

void type3Script::moveTo4() {
  after(sparkMoveSpeed * 0.5f, &type3Script::moveTo1);
  sparks(false, kTop, kTop, sparkMoveSpeed * 0.5f);
}

void type4Script::onStart() {
  textureCount = 1;
  after(kStep, &type4Script::changeTexture);
}

void type4Script::changeTexture() {
  if (textureCount < static_cast<int>(type4SpirteList.size()))
    showPicture(object(), type4SpirteList[static_cast<size_t>(textureCount)]);
  // The order is 1, 2, 3, 4, 0, a round of 2.5 s.
  textureCount = textureCount < 4 ? textureCount + 1 : 0;
  after(kStep, &type4Script::changeTexture);
}

std::string Moregamesanim::picturePath(int n) {
  // For n = 2 this gives "textures/Moregamestex/M2.png".
  return "textures/Moregamestex/M" + std::to_string(n) + ".png";
}

void Moregamesanim::onStart() {
  // The four pictures are fetched once and held by the members, so the cycle itself loads nothing.
  // The object's own picture stands until the first step.
  M1 = eng::resources().texture(picturePath(1));
  M2 = eng::resources().texture(picturePath(2));
  M3 = eng::resources().texture(picturePath(3));
  M4 = eng::resources().texture(picturePath(4));
  after(speed, &Moregamesanim::Moregame1);
}

void Moregamesanim::show(const std::shared_ptr<eng::Texture>& picture, void (Moregamesanim::*next)()) {
  showPicture(object(), picture);
  // The speed is read at every step, so a change takes effect from the next picture scheduled.
  after(speed, next);
}

void Moregamesanim::Moregame1() { show(M1, &Moregamesanim::Moregame2); }
void Moregamesanim::Moregame2() { show(M2, &Moregamesanim::Moregame3); }
void Moregamesanim::Moregame3() { show(M3, &Moregamesanim::Moregame4); }
void Moregamesanim::Moregame4() { show(M4, &Moregamesanim::Moregame1); }
