// The touch controls template "UICamera(Controls)": a camera of its own with the four ride
// buttons in its view, lean back and forward at the left, brake and throttle at the right.
#pragma once

namespace eng {
class Engine;
}

namespace content {

void registerRideControls(eng::Engine& engine);

}  // namespace content
