// The legacy HUD's level clock.
#include "game/level/legacy_hud.h"

#include "engine/frame/engine.h"

void Leveltarget::ResetTimer() { startTime = static_cast<float>(eng::time().time()); }
