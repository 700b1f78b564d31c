/*
 * Keeps keys sorted by time, interpolates between neighbours, and loads and saves them through one
 * field list. The binary searches in Evaluate and AddKey rely on ascending times: the constructor
 * and loading sort, and AddKey inserts in place.
 */
#include "engine/routines/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { SortKeys(); }

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times give slope 0 instead of dividing by zero. With both tangents equal to this slope
    // the cubic becomes a line: (0, 0) to (2, 6) gives 3.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

void Curve::SortKeys() {
    // Stable, so keys sharing a time keep their given order; AddKey matches this by inserting
    // after equals.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void Curve::AddKey(const Keyframe& key) {
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    // The negated test also sends a NaN time here.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // First key strictly after `time`; the segment is [right - 1, right].
    const auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k0 = *(right - 1);
    const Keyframe& k1 = *right;
    const float span = k1.time - k0.time;
    if (!(span > 0.f)) return k1.value;
    // An infinite tangent marks a step: hold the left value until the next key.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    const float h10 = s3 - 2.f * s2 + s;
    const float h01 = -2.f * s3 + 3.f * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time, so span rescales them to s. Keys (0, 0) and (2, 4) with
    // out-tangent 2 and in-tangent 0 give 0.125 * 2 * 2 + 0.5 * 4 = 2.5 at time 1.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

void Curve::Fields(Archive& a) {
    a("keys", keys_);
    if (a.IsLoading()) SortKeys();
}

Curve Curve::FromJson(const Json& json, std::vector<std::string>* errors) {
    Json root = json.is_array() ? Json{{"keys", json}} : json;
    Curve curve;
    if (!root.is_object()) {
        if (errors) errors->push_back("curve: expected an object with \"keys\" or an array of keys");
        return curve;
    }
    Archive archive(Archive::Mode::Load, root, nullptr, errors);
    curve.Fields(archive);
    return curve;
}

Json Curve::ToJson() const {
    Json root = Json::object();
    // Fields is non-const because it also loads, so saving works on a copy.
    Curve copy = *this;
    Archive archive(Archive::Mode::Save, root, nullptr);
    copy.Fields(archive);
    return root;
}

} // namespace engine
