#include "app/window/AudioOutput.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace kestrova_app {

namespace {
constexpr int kChannels = 2;
}

AudioOutput::AudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Info("No audio: {}", SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate_;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = 1024;
    wanted.callback = nullptr; // queued from the main loop
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        engine::Log::Info("No audio device: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    sampleRate_ = got.freq;
    SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Pump(float aheadSeconds) {
    if (!device_) return;
    const int bytesPerFrame = static_cast<int>(sizeof(float)) * kChannels;
    const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_)) / bytesPerFrame;
    const int wanted = static_cast<int>(aheadSeconds * static_cast<float>(sampleRate_));
    const int frames = wanted - queued;
    if (frames <= 0) return;
    buffer_.assign(static_cast<std::size_t>(frames * kChannels), 0.f);
    if (source_) source_(buffer_.data(), frames, sampleRate_);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

void AudioOutput::SetPaused(bool paused) {
    if (!device_) return;
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
    if (paused) SDL_ClearQueuedAudio(device_);
}

} // namespace kestrova_app
