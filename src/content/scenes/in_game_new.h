// The campaign level scene "InGameNew": the camera, the level outcome hub, the level build and the
// bike in play.
#pragma once

namespace eng {
class Camera;
class Engine;
class Object;
}  // namespace eng

namespace content {

void registerInGameNew(eng::Engine& engine);

/// Makes `o` the main camera of a ride at `fieldOfView` degrees, with the follow camera that keeps
/// the bike in view, as every scene with a ride has it.
eng::Camera& composeRideCamera(eng::Object& o, float fieldOfView);

}  // namespace content
