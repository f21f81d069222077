// The two mute buttons of the settings and pause pages, in the theme's look.
#pragma once

namespace eng {
class Object;
}

namespace content::ui {

struct Place;

/// The music and the sounds mute buttons under `panel` at `music` and `sounds`: each icon shows
/// its switch, and a tap flips it.
void muteButtons(eng::Object& panel, const Place& music, const Place& sounds);

}  // namespace content::ui
