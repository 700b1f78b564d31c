#include "app/window/AudioOutput.h"

#include <algorithm>

#include "app/window/QuietAlsa.h"
#include "engine/core/Log.h"

namespace kestrova_app {

namespace {
constexpr int kChannels = 2;
}

AudioOutput::AudioOutput(int sampleRate, Source source) : source_(std::move(source)) {
    SilenceAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning("No audio ({}): the game plays without sound", SDL_GetError());
        return;
    }
    audioStarted_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = 512; // about 12 ms at 44.1 kHz
    wanted.callback = &AudioOutput::Fill;
    wanted.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        // The subsystem stays up until Close: shutting it down here waits on SDL's device
        // watcher thread, which held up the first frame by a tenth of a second.
        engine::Log::Warning("No audio device ({}): the game plays without sound", SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() { Close(); }

void AudioOutput::Close() {
    if (device_) SDL_CloseAudioDevice(device_); // waits for a running callback to return
    device_ = 0;
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
}

void AudioOutput::Fill(void* self, Uint8* stream, int bytes) {
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = bytes / static_cast<int>(sizeof(float) * kChannels);
    const Source& source = static_cast<AudioOutput*>(self)->source_;
    if (source) source(out, frames);
    else std::fill(out, out + frames * kChannels, 0.f);
}

void AudioOutput::SetPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

} // namespace kestrova_app
