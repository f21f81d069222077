// The sound service of a scene that is ridden: the campaign's levels and the editor's test rides.
#pragma once

#include <memory>
#include <string_view>

namespace eng {
class AudioClip;
class Object;
}  // namespace eng

namespace content {

/// A clip of assets/sounds by its name ("crash").
std::shared_ptr<const eng::AudioClip> soundClip(std::string_view name);

/// Puts the level's sound service on `o`: every channel, its clips at the indices that the ride,
/// the track and the pages play them by, the tune and ambience of `world`, the engine's revs and
/// the jingles.
void composeLevelSound(eng::Object& o, int world);

}  // namespace content
