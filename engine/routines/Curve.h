#pragma once
// A keyframed curve: each segment between two keys is a cubic Hermite spline shaped by the
// left key's out-tangent and the right key's in-tangent (tangents are slopes: value per
// unit of time). Outside the keys the curve holds the first or last value.
//
// JSON (also as a configuration field):
//   {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2},
//             {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]}
// A bare array of keys is accepted too; missing tangents are 0.
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;

    void Fields(Archive& a) {
        a("time", time);
        a("value", value);
        a("inTangent", inTangent);
        a("outTangent", outTangent);
    }
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);
    // A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    float StartTime() const { return keys_.empty() ? 0.f : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0.f : keys_.back().time; }

    void Fields(Archive& a);

    // Reads {"keys": [...]} or a bare array of keys. Problems go to `errors` when given
    // (the bad keys keep their defaults).
    static Curve FromJson(const Json& json, std::vector<std::string>* errors = nullptr);
    Json ToJson() const;

private:
    void SortKeys();
    std::vector<Keyframe> keys_;
};

// As a field: the object form or a bare array of keys.
template <>
struct FieldCodec<Curve> {
    static void Read(const Json& j, Curve& curve, Archive& a) {
        if (j.is_array()) {
            Json wrapped{{"keys", j}};
            Archive inner = a.Nested(wrapped, "");
            curve.Fields(inner);
            return;
        }
        if (!j.is_object()) throw FieldError("expected a curve: {\"keys\": [...]} or an array of keys");
        curve.Fields(a);
    }
    static void Write(Json& j, const Curve& curve, Archive&) { j = curve.ToJson(); }
};

} // namespace engine
