// The mixer on OpenAL Soft: each voice is an AL source, fed a clip's buffer or a queue of streamed
// ones; a loopback device renders the mix into memory instead of a sound card.
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/time/time.h"

namespace eng {
namespace {

constexpr int kStreamBuffers = 4;
constexpr float kStreamChunk = 0.25f;  // s per streamed buffer: a second queued ahead in all

ALenum formatOf(const AudioClip& clip) {
  return clip.channels() == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
}

struct DeviceCloser {
  void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};
struct ContextDestroyer {
  void operator()(ALCcontext* context) const {
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
};
using Device = std::unique_ptr<ALCdevice, DeviceCloser>;
using Context = std::unique_ptr<ALCcontext, ContextDestroyer>;

struct Stream {
  explicit Stream(AudioClip::Reader r) : reader(std::move(r)) {}
  AudioClip::Reader reader;
  std::array<ALuint, kStreamBuffers> buffers{};
  std::vector<float> chunk;
  bool ended = false;  // the file is read to its end and the clip does not loop
};

struct AlVoice {
  ALuint source = 0;
  std::shared_ptr<const AudioClip> clip;
  std::unique_ptr<Stream> stream;
  float gain = -1, pitch = -1;
  bool loop = false;
  std::uint64_t generation = 0;  // the last sync that listed it
};

class OpenAlMixer final : public Mixer {
 public:
  OpenAlMixer(Device device, Context context, LPALCRENDERSAMPLESSOFT render)
      : device_(std::move(device)), context_(std::move(context)), render_(render) {
    ALCint rate = 0;
    alcGetIntegerv(device_.get(), ALC_FREQUENCY, 1, &rate);
    rate_ = rate;
  }

  ~OpenAlMixer() override {
    makeCurrent();
    for (auto& [id, voice] : voices_) release(voice);
    for (auto& [serial, buffer] : buffers_) alDeleteBuffers(1, &buffer.buffer);
  }

  void sync(std::span<const Voice> voices) override {
    makeCurrent();
    ++generation_;
    for (const Voice& v : voices) {
      auto it = voices_.find(v.id);
      if (it == voices_.end()) {
        auto voice = start(v);
        // Out of sources: the sound goes on unheard and asks again next frame.
        if (!voice) continue;
        it = voices_.emplace(v.id, std::move(*voice)).first;
      }
      follow(it->second, v);
      it->second.generation = generation_;
    }
    std::erase_if(voices_, [&](const auto& entry) {
      if (entry.second.generation == generation_) return false;
      release(entry.second);
      return true;
    });
    dropUnusedBuffers();
    if (render_) {
      const int frames = static_cast<int>(std::lround(rate_ * Time::kFrame));
      mix_.resize(static_cast<size_t>(frames) * 2);
      render_(device_.get(), mix_.data(), frames);
    }
  }

  std::span<const float> lastMix() const override { return mix_; }
  int sampleRate() const override { return rate_; }

 private:
  // Another mixer may have made its own context current since (a replaced one, another engine's).
  void makeCurrent() {
    if (alcGetCurrentContext() != context_.get()) alcMakeContextCurrent(context_.get());
  }

  ALuint bufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto [it, added] = buffers_.try_emplace(clip->serial());
    if (added) {
      it->second.clip = clip;
      alGenBuffers(1, &it->second.buffer);
      const auto samples = clip->samples();
      alBufferData(it->second.buffer, formatOf(*clip), samples.data(),
                   static_cast<ALsizei>(samples.size_bytes()), clip->sampleRate());
    }
    return it->second.buffer;
  }

  // A buffer is kept while its clip lives, so that a clip played again is not uploaded again.
  void dropUnusedBuffers() {
    std::erase_if(buffers_, [](auto& entry) {
      if (!entry.second.clip.expired()) return false;
      alDeleteBuffers(1, &entry.second.buffer);
      return true;
    });
  }

  std::optional<AlVoice> start(const Voice& v) {
    AlVoice voice;
    voice.clip = v.clip;
    alGetError();
    alGenSources(1, &voice.source);
    if (alGetError() != AL_NO_ERROR) return std::nullopt;
    // Sound is 2D: every source sits on the listener, unattenuated.
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice.source, AL_POSITION, 0, 0, 0);
    alSourcef(voice.source, AL_ROLLOFF_FACTOR, 0);
    if (v.clip->streamed()) {
      voice.stream = std::make_unique<Stream>(v.clip->open());
      Stream& s = *voice.stream;
      s.reader.seek(static_cast<std::int64_t>(v.position * v.clip->sampleRate()));
      s.chunk.resize(static_cast<size_t>(kStreamChunk * v.clip->sampleRate()) * v.clip->channels());
      alGenBuffers(kStreamBuffers, s.buffers.data());
      for (ALuint buffer : s.buffers)
        if (fill(voice, buffer, v.loop)) alSourceQueueBuffers(voice.source, 1, &buffer);
    } else {
      alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(bufferFor(v.clip)));
      if (v.position > 0) alSourcef(voice.source, AL_SEC_OFFSET, static_cast<float>(v.position));
    }
    return voice;
  }

  void follow(AlVoice& voice, const Voice& v) {
    if (voice.gain != v.gain) alSourcef(voice.source, AL_GAIN, voice.gain = v.gain);
    if (!v.held && voice.pitch != v.pitch) alSourcef(voice.source, AL_PITCH, voice.pitch = v.pitch);
    // A streamed clip loops in its reader; the source itself only ever plays its queue through.
    if (voice.loop != v.loop) {
      voice.loop = v.loop;
      if (!voice.stream) alSourcei(voice.source, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
    }
    if (voice.stream) refill(voice);
    ALint state = AL_INITIAL;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    if (v.held) {
      if (state == AL_PLAYING) alSourcePause(voice.source);
      return;
    }
    // A clip that has played to its end stays stopped; a stream whose queue ran dry (a long
    // stall) before its file did goes on with what is queued now.
    const bool starved = state == AL_STOPPED && voice.stream && !voice.stream->ended;
    if (state == AL_INITIAL || state == AL_PAUSED || starved) alSourcePlay(voice.source);
  }

  /// Reads the next chunk into `buffer`; false when nothing is left to read.
  bool fill(AlVoice& voice, ALuint buffer, bool loop) {
    Stream& s = *voice.stream;
    const int channels = voice.clip->channels();
    std::int64_t frames = 0;
    const auto capacity = static_cast<std::int64_t>(s.chunk.size()) / channels;
    bool rewound = false;
    while (frames < capacity && !s.ended) {
      const std::int64_t got =
          s.reader.read(std::span(s.chunk).subspan(static_cast<size_t>(frames * channels)));
      frames += got;
      if (got > 0) {
        rewound = false;
      } else if (loop && !rewound) {
        s.reader.seek(0);
        rewound = true;  // an empty file would rewind forever
      } else {
        s.ended = true;
      }
    }
    if (frames == 0) return false;
    alBufferData(buffer, formatOf(*voice.clip), s.chunk.data(),
                 static_cast<ALsizei>(frames * channels * sizeof(float)), voice.clip->sampleRate());
    return true;
  }

  void refill(AlVoice& voice) {
    ALint processed = 0;
    alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(voice.source, 1, &buffer);
      if (fill(voice, buffer, voice.loop)) alSourceQueueBuffers(voice.source, 1, &buffer);
    }
  }

  void release(const AlVoice& voice) {
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    alDeleteSources(1, &voice.source);
    if (voice.stream) alDeleteBuffers(kStreamBuffers, voice.stream->buffers.data());
  }

  Device device_;
  Context context_;
  LPALCRENDERSAMPLESSOFT render_ = nullptr;  // set on a loopback device
  int rate_ = 0;
  std::unordered_map<std::uint64_t, AlVoice> voices_;
  std::uint64_t generation_ = 0;
  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
  };
  std::unordered_map<std::uint64_t, Buffer> buffers_;
  std::vector<float> mix_;
};

std::unique_ptr<Mixer> mixerOn(Device device, const ALCint* attributes, LPALCRENDERSAMPLESSOFT render) {
  Context context(alcCreateContext(device.get(), attributes));
  if (!context) return nullptr;
  alcMakeContextCurrent(context.get());
  // Clips are decoded to floats, and loud ones go past 1: keep them so until the final mix.
  if (!alIsExtensionPresent("AL_EXT_FLOAT32")) return nullptr;
  return std::make_unique<OpenAlMixer>(std::move(device), std::move(context), render);
}

}  // namespace

std::unique_ptr<Mixer> openDeviceMixer(const std::string& name) {
  Device device(alcOpenDevice(name.empty() ? nullptr : name.c_str()));
  if (!device) return nullptr;
  return mixerOn(std::move(device), nullptr, nullptr);
}

std::unique_ptr<Mixer> openLoopbackMixer(int sampleRate) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  auto open =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open || !render) return nullptr;
  Device device(open(nullptr));
  if (!device) return nullptr;
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               sampleRate,
                               0};
  return mixerOn(std::move(device), attributes, render);
}

}  // namespace eng
