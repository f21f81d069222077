// The mute buttons: a theme button whose icon carries its switch.
#include "content/ui/mute_buttons.h"

#include "content/ui/theme.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/sound/mute_toggles.h"

namespace content::ui {
namespace {

// The toggle sits on the button's Icon child, which button() creates only for a non-empty icon, so
// `on` must name a picture. The on texture is read back from that child; only the off one is
// loaded here.
template <class Toggle>
void muteButton(eng::Object& panel, const char* name, const Place& place, const char* on, const char* off) {
  auto& b = button(panel, name, place, {.icon = on});
  eng::Object& icon = *b.object().find("Icon");
  auto& toggle = icon.add<Toggle>();
  toggle.unMuteTex = icon.get<eng::ui::Image>()->texture;
  toggle.muteTex = pictureTexture(off);
  // The cast gives both toggle types the same base-class handler, so one template serves music and
  // sounds.
  b.onClick = {static_cast<MuteToggle*>(&toggle), &MuteToggle::OnClick};
}

}  // namespace

void muteButtons(eng::Object& panel, const Place& music, const Place& sounds) {
  muteButton<MuteMusic>(panel, "MusicBtn", music, "icon_music_on", "icon_music_off");
  muteButton<MuteSounds>(panel, "SoundBtn", sounds, "icon_sound_on", "icon_sound_off");
}

}  // namespace content::ui
