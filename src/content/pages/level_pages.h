// The pages of a campaign level: complete, fail, resume, skip, pause and exit, the pause button
// and the control hints, wired to the level's hub.
#pragma once

namespace eng {
class Engine;
class Object;
}  // namespace eng

namespace content {

/// Composes the level's interface and hands its pages to the hub on `hub`.
void composeLevelPages(eng::Engine& engine, eng::Object& hub);

}  // namespace content
