// MuteMusic and MuteSounds: the two mute buttons. Each flips a state of its own, shows it with one
// of two pictures and switches the sound manager's music or sounds to match.
#pragma once

#include <memory>

#include "engine/scene/behaviour.h"

namespace eng {
class Texture;
namespace ui {
class Image;
}
}  // namespace eng
class SoundManager;

/// What the twins share: the press, the picture, and putting their state on the sound manager.
class MuteToggle : public eng::Behaviour {
 public:
  eng::Ref<eng::ui::Image> thisImage;
  std::shared_ptr<eng::Texture> muteTex, unMuteTex;

  void OnClick();

 protected:
  using Switch = void (SoundManager::*)();
  MuteToggle(bool& isMute, Switch mute, Switch unmute) : isMute_(isMute), mute_(mute), unmute_(unmute) {}
  void onEnable() override;
  /// Puts the toggle's state on the sound manager and its picture.
  void updateStatus();

 private:
  bool& isMute_;
  Switch mute_, unmute_;
};

class MuteMusic : public MuteToggle {
 public:
  /// The player switched the music off; not stored, so each run starts with it on.
  static inline bool IsMute = false;
  MuteMusic();
  void updateMusicStatus() { updateStatus(); }
};

class MuteSounds : public MuteToggle {
 public:
  static inline bool IsMute = false;
  MuteSounds();
  void updateSoundsStatus() { updateStatus(); }
};
