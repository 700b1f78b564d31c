/*
 * Keeps a pool of voice slots and sums the playing ones into a stereo buffer. Play fills a free
 * slot and returns an id made of slot and generation; the other calls pass that id through Find,
 * which ignores it once the voice has ended or the slot was reused. Mix advances each unpaused
 * voice through MixVoice, or through Skip when its gain is zero. The public calls take the mutex
 * themselves and it is not recursive, so none may call another while holding it.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kMaxPitch = 8.f;

// The low half holds slot + 1, so slot 0 in generation 1 is 0x100000001 and no voice gets id 0.
std::uint32_t SlotOf(Mixer::VoiceId id) { return static_cast<std::uint32_t>(id & 0xffffffffu) - 1u; }
std::uint32_t GenerationOf(Mixer::VoiceId id) { return static_cast<std::uint32_t>(id >> 32); }

} // namespace

Mixer::Mixer() { voices_.reserve(64); }

// Returns 0 for a null or empty clip. That check also lets the mixing code rely on at least one
// sample.
Mixer::VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, double startSeconds) {
    if (!clip || clip->SampleCount() == 0) return 0;
    std::lock_guard lock(mutex_);
    auto slot = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.active; });
    // Inserting can move the whole vector, so the iterator is taken from the result.
    if (slot == voices_.end()) slot = voices_.insert(voices_.end(), Voice{});
    Voice& voice = *slot;
    voice.clip = std::move(clip);
    voice.settings = settings;
    voice.settings.pitch = std::clamp(settings.pitch, 0.f, kMaxPitch);
    // Stopping at the last sample keeps the first read in MixVoice inside the clip, even for a
    // start time past its end.
    voice.position = std::clamp(startSeconds * kSampleRate, 0.0, static_cast<double>(voice.clip->SampleCount() - 1));
    // The new generation makes ids from the slot's earlier voices fail in Find.
    voice.generation += 1;
    voice.active = true;
    voice.paused = false;
    const auto index = static_cast<std::uint64_t>(slot - voices_.begin());
    return (static_cast<std::uint64_t>(voice.generation) << 32) | (index + 1);
}

// Call with the mutex held, and drop the pointer before releasing it: Play may move the voices or
// reuse the slot.
Mixer::Voice* Mixer::Find(VoiceId id) {
    const std::uint32_t slot = SlotOf(id);
    if (id == 0 || slot >= voices_.size()) return nullptr;
    Voice& voice = voices_[slot];
    return voice.active && voice.generation == GenerationOf(id) ? &voice : nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

void Mixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->active = false;
}

void Mixer::SetPaused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->paused = paused;
}

void Mixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->settings.volume = volume;
}

void Mixer::SetPitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex_);
    // A pitch below 0 would move the position before the first sample, which MixVoice does not
    // check for.
    if (Voice* v = Find(id)) v->settings.pitch = std::clamp(pitch, 0.f, kMaxPitch);
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->settings.loop = loop;
}

bool Mixer::IsActive(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return Find(id) != nullptr;
}

bool Mixer::IsPaused(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v && v->paused;
}

double Mixer::Position(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v ? v->position / kSampleRate : 0.0;
}

int Mixer::ActiveVoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = std::max(0.f, volume);
}

float Mixer::MasterVolume() const {
    std::lock_guard lock(mutex_);
    return master_;
}

void Mixer::SetBusVolume(AudioBus bus, float volume) {
    std::lock_guard lock(mutex_);
    busVolume_[static_cast<int>(bus)] = std::max(0.f, volume);
}

void Mixer::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kChannels, 0.f);
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (!voice.active || voice.paused) continue;
        const float gain = master_ * busVolume_[static_cast<int>(voice.settings.bus)] * voice.settings.volume;
        // Silent voices still move on: muting must not hold the music back.
        if (gain == 0.f) Skip(voice, frames);
        else MixVoice(voice, gain, out, frames);
    }
    // Clamping waits until all voices are summed, so loud voices can still cancel each other out.
    for (int i = 0; i < frames * kChannels; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

// Requires position to lie inside the clip on entry, and keeps it there for as long as the voice
// stays active.
void Mixer::MixVoice(Voice& voice, float gain, float* out, int frames) {
    const float* samples = voice.clip->Samples().data();
    const std::size_t count = voice.clip->SampleCount();
    const double length = static_cast<double>(count);
    const double step = voice.settings.pitch;
    const bool loop = voice.settings.loop;
    double position = voice.position;
    for (int i = 0; i < frames; ++i) {
        const auto index = static_cast<std::size_t>(position);
        const float fraction = static_cast<float>(position - static_cast<double>(index));
        const float a = samples[index];
        // Past the last sample, a loop blends towards its first sample so the seam is smooth, and
        // a one-shot blends towards silence.
        const float b = index + 1 < count ? samples[index + 1] : (loop ? samples[0] : 0.f);
        const float value = (a + (b - a) * fraction) * gain;
        out[2 * i] += value;
        out[2 * i + 1] += value;
        position += step;
        if (position >= length) {
            if (!loop) {
                // The rest of the buffer keeps what the other voices put there.
                voice.active = false;
                break;
            }
            // One step can pass the end of a very short clip several times: length 3, position 2
            // and pitch 8 give 10, which wraps to 1.
            position = std::fmod(position, length);
        }
    }
    voice.position = position;
}

// Makes the same move as MixVoice in one step, including the wrap or the finish: 441 frames at
// pitch 2 advance 882 clip samples.
void Mixer::Skip(Voice& voice, int frames) {
    const double length = static_cast<double>(voice.clip->SampleCount());
    voice.position += voice.settings.pitch * frames;
    if (voice.position < length) return;
    if (voice.settings.loop) voice.position = std::fmod(voice.position, length);
    else voice.active = false;
}

} // namespace engine
