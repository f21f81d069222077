// Decoding clips with libsndfile: whole into memory, or a frame at a time for streamed ones.
#include "engine/audio/audio_clip.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>

#include <fmt/format.h>
#include <sndfile.h>

#include "engine/resources/idle_assets.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// Builds clips from sound files or from samples handed in, and gives each a serial of its own.
// load() checks the file, then by its length either decodes it into memory or keeps just its path,
// from which open() makes a separate Reader for each call. Loaded clips are shared through one map
// keyed by the path as given, which forgetUnused() thins out. Failures leave through clipFault(),
// which does not return.
constexpr std::int64_t kDecodeChunk = 4096;  // frames read per call while decoding whole

// Serials start at 1 and are not reused, so a mixer buffer cached under an old clip's serial is
// never taken for a new clip's.
std::uint64_t nextSerial() {
  static std::atomic<std::uint64_t> serial{0};
  return ++serial;
}

[[noreturn]] void clipFault(const std::string& what) {
  if (World::exists()) World::current().raise(what);
  throw Fault(what);
}

/// The assets folder: SCREE_ASSETS in the environment, else the one the build was made from.
std::filesystem::path assetsFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* folder = std::getenv("SCREE_ASSETS"); folder && *folder) return folder;
  return SCREE_ASSETS;
}

struct FileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, FileCloser>;

SoundFile openFile(const std::string& path, const std::string& name, SF_INFO& info) {
  // libsndfile wants the format field zeroed before it opens a file for reading.
  info = {};
  SoundFile file(sf_open(path.c_str(), SFM_READ, &info));
  // With no handle to ask, a null argument gives the error of the last failed open.
  if (!file) clipFault(fmt::format("cannot read the sound {}: {}", name, sf_strerror(nullptr)));
  if (info.channels < 1 || info.channels > 2)
    clipFault(fmt::format("the sound {} has {} channels; a clip has one or two", name, info.channels));
  return file;
}

/// Clips are decoded once and kept until kIdleLoads scene loads in a row find them unused, as the
/// other assets are; a streamed clip keeps only its name.
std::map<std::string, CachedAsset<const AudioClip>, std::less<>>& loadedClips() {
  static std::map<std::string, CachedAsset<const AudioClip>, std::less<>> loaded;
  return loaded;
}

}  // namespace

struct AudioClip::Reader::File {
  SoundFile file;
  int channels = 1;
};

AudioClip::~AudioClip() = default;
AudioClip::Reader::Reader(std::unique_ptr<File> file) : file_(std::move(file)) {}
AudioClip::Reader::~Reader() = default;
AudioClip::Reader::Reader(Reader&&) noexcept = default;
AudioClip::Reader& AudioClip::Reader::operator=(Reader&&) noexcept = default;

std::int64_t AudioClip::Reader::read(std::span<float> out) {
  // The span counts floats and libsndfile counts frames: 9 floats of stereo make 4 whole frames,
  // and the last float is left untouched.
  const auto frames = static_cast<sf_count_t>(out.size()) / file_->channels;
  // Floats, not shorts: loud Vorbis samples wrap around when read as 16-bit integers.
  return sf_readf_float(file_->file.get(), out.data(), frames);
}

void AudioClip::Reader::seek(std::int64_t frame) { sf_seek(file_->file.get(), frame, SEEK_SET); }

AudioClip::Reader AudioClip::open() const {
  if (!streamed_) clipFault(fmt::format("the sound {} is not streamed", name_));
  SF_INFO info;
  auto file = std::make_unique<Reader::File>();
  file->file = openFile(path_, name_, info);
  file->channels = info.channels;
  return Reader(std::move(file));
}

std::shared_ptr<const AudioClip> AudioClip::load(std::string_view path) {
  auto& loaded = loadedClips();
  if (auto it = loaded.find(path); it != loaded.end()) return it->second.asset;

  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = std::string(path);
  clip->path_ = (assetsFolder() / path).string();
  clip->serial_ = nextSerial();
  SF_INFO info;
  SoundFile file = openFile(clip->path_, clip->name_, info);
  clip->channels_ = info.channels;
  clip->sampleRate_ = info.samplerate;
  clip->frames_ = info.frames;
  // Needs frames_ and sampleRate_ set above. Exactly 5 s, such as 240000 frames at 48000 Hz, is
  // still decoded whole.
  clip->streamed_ = clip->length() > kStreamAbove;
  if (!clip->streamed_) {
    clip->samples_.resize(static_cast<size_t>(info.frames * info.channels));
    std::int64_t done = 0;
    while (done < info.frames) {
      // A clip of 10000 frames is read as 4096, 4096 and 1808.
      const sf_count_t want = std::min<std::int64_t>(kDecodeChunk, info.frames - done);
      const sf_count_t got = sf_readf_float(file.get(), clip->samples_.data() + done * info.channels, want);
      if (got <= 0) break;
      done += got;
    }
    // Faults before the clip reaches the map, so a truncated one is not handed out by a later
    // load().
    if (done < info.frames) clipFault(fmt::format("the sound {} ends early", clip->name_));
  }
  loaded[clip->name_] = {clip};
  return clip;
}

void AudioClip::forgetUnused() {
  // The map holds one reference itself, so a count above 1 means that something else uses the
  // clip.
  forgetIdleAssets(loadedClips(), [](const auto& clip) { return clip.use_count() > 1; });
}

std::shared_ptr<const AudioClip> AudioClip::fromSamples(std::vector<float> samples, int channels,
                                                        int sampleRate, std::string name) {
  // The channel test comes first, so the remainder never divides by zero; 5 samples in 2 channels
  // are refused as a broken frame.
  if (channels < 1 || channels > 2 || sampleRate <= 0 || samples.size() % channels != 0)
    clipFault(fmt::format("the sound {} has {} channels at {} Hz; a clip has one or two", name, channels,
                          sampleRate));
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = std::move(name);
  clip->channels_ = channels;
  clip->sampleRate_ = sampleRate;
  // Counted before the samples are moved away. streamed_ stays false at any length, as there is no
  // file to read from.
  clip->frames_ = static_cast<std::int64_t>(samples.size()) / channels;
  clip->samples_ = std::move(samples);
  clip->serial_ = nextSerial();
  return clip;
}

}  // namespace eng
