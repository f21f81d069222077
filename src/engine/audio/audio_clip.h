// A sound to play: decoded into memory, or read from its file as it plays when it is long.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioClip {
 public:
  /// Clips longer than this are streamed: decoding 30 s of music at once takes 58 ms.
  static constexpr float kStreamAbove = 5;  // s

  /// The clip at `path` (.ogg or .wav), relative to the assets folder ("sounds/crash.ogg"); an
  /// absolute path is taken as it is. A clip that is still in use is shared, not decoded again.
  /// A missing or unreadable file is an engine fault that names it.
  static std::shared_ptr<const AudioClip> load(std::string_view path);
  /// A clip made in memory from interleaved samples in -1..1, with one or two channels.
  static std::shared_ptr<const AudioClip> fromSamples(std::vector<float> samples, int channels,
                                                      int sampleRate, std::string name = "");
  ~AudioClip();
  /// Forgets the loaded clips that nothing has held through two scene loads in a row, as the
  /// asset cache does (Resources::forgetUnused). Called once a scene is composed.
  static void forgetUnused();

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }   // Hz
  std::int64_t frames() const { return frames_; }  // one sample per channel
  float length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }
  bool streamed() const { return streamed_; }
  /// The decoded samples, interleaved; empty for a streamed clip.
  std::span<const float> samples() const { return samples_; }
  /// Identifies the clip for the mixer's caches, which outlive any one clip.
  std::uint64_t serial() const { return serial_; }

  /// Reads a streamed clip from its file, for the mixer; each voice has its own.
  class Reader {
   public:
    ~Reader();
    Reader(Reader&&) noexcept;
    Reader& operator=(Reader&&) noexcept;
    /// Fills `out` with whole frames of interleaved samples; returns the frames read, 0 at the end.
    std::int64_t read(std::span<float> out);
    void seek(std::int64_t frame);

   private:
    friend class AudioClip;
    struct File;
    explicit Reader(std::unique_ptr<File> file);
    std::unique_ptr<File> file_;
  };
  Reader open() const;

 private:
  AudioClip() = default;
  std::string name_;
  std::string path_;  // the file a streamed clip is read from
  int channels_ = 1;
  int sampleRate_ = 44100;
  std::int64_t frames_ = 0;
  bool streamed_ = false;
  std::vector<float> samples_;
  std::uint64_t serial_ = 0;
};

}  // namespace eng
