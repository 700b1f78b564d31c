#pragma once
// Short sounds made from a small description instead of recorded files: tones, noise,
// envelopes and chords, summed and written as mono samples at 44.1 kHz.
//
//   { "duration": 0.2,      // seconds; without it, the end of the last layer
//     "gain": 0.8,          // applied to the sum (a peak above 1 is scaled down to 0.99)
//     "seed": 7,            // noise layers draw from this seed: the same sound every time
//     "layers": [
//       { "wave": "sine",          // sine, triangle, square, saw or noise
//         "frequency": 660,        // Hz; "frequencyEnd" sweeps to it over the layer
//         "notes": [523, 659, 784],// instead of "frequency": a chord, each note at gain/n
//         "start": 0.0, "duration": 0.12, "gain": 1.0,
//         "attack": 0.005, "decay": 0.1, "sustain": 0.0, "release": 0.02,
//         "lowpass": 1200, "lowpassEnd": 300,   // Hz, one-pole filters (noise mostly)
//         "highpass": 200,
//         "repeat": 4, "every": 0.5 }          // the layer again every 0.5 s, 4 times in all
//     ] }
// Envelope: a linear rise over attack, a fall to the sustain level over decay, the
// sustain level until release before the layer's end, then a fall to silence.
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

inline constexpr int kAudioSampleRate = 44100;

class SynthError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws SynthError (naming the layer and field) when the description is malformed.
std::vector<float> SynthesizeClip(const nlohmann::json& description);

} // namespace engine
