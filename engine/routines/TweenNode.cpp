/*
 * Turns eased progress into a value and writes it to a transform or a setter. CaptureStart must
 * run first and only once per tween: it stores the start value, resolves a relative goal and
 * prepares the rotation arc. ApplyProgress then works from those stored ends rather than from the
 * last step, so progress may jump, run backwards or overshoot without error building up. The free
 * helpers supply the wave, hop and rotation maths.
 */
#include "engine/routines/TweenNode.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine::detail {
namespace {

constexpr float kTwoPi = 6.28318530717959f;

// Written as a*(1-e) + b*e so that e == 1 gives exactly b.
Vec4 Lerp(const Vec4& a, const Vec4& b, float e) { return a * (1.f - e) + b * e; }

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
Vec4 Round(Vec4 v) {
    for (int i = 0; i < 4; ++i) v[i] = std::round(v[i]);
    return v;
}

// The masked components of `value` over `current`.
Vec4 Merge(Vec4 current, const Vec4& value, std::uint8_t mask) {
    // Bit i stands for component i, so mask 0x2 takes only y from `value`.
    for (int i = 0; i < 4; ++i)
        if (mask & (1u << i)) current[i] = value[i];
    return current;
}

// The short way from `from` to `to` (slerp), with the arc between them worked out once.
struct Arc {
    Quat to;          // `to`, or its negation when that is nearer
    float angle = 0.f; // 0: too close to tell apart, blend straight
    float inverseSin = 0.f;
};

Arc ArcBetween(const Quat& from, const Quat& to) {
    Arc arc{to};
    float cosine = glm::dot(from, to);
    // A quaternion and its negation are the same rotation; a negative dot product means the
    // negated one is nearer.
    if (cosine < 0.f) {
        arc.to = -to;
        cosine = -cosine;
    }
    // Near 1 the sine falls to 0 and its inverse blows up, and rounding can push the cosine above
    // 1, where acos gives NaN. Both cases keep angle 0, which Blend handles.
    if (cosine < 1.f - 1e-6f) {
        arc.angle = std::acos(cosine);
        arc.inverseSin = 1.f / std::sin(arc.angle);
    }
    return arc;
}

// Unclamped, so Back and Elastic eases overshoot rotations too.
Quat Blend(const Quat& from, const Quat& to, float angle, float inverseSin, float e) {
    if (e == 0.f) return from;
    if (angle == 0.f) return from * (1.f - e) + to * e; // the transform normalises it
    // For an arc of 90 degrees at e = 0.5 both weights are sin(45)/sin(90), about 0.707.
    return (from * std::sin((1.f - e) * angle) + to * std::sin(e * angle)) * inverseSin;
}

bool IsRotationKind(TweenKind kind) { return kind == TweenKind::Rotation || kind == TweenKind::LocalRotation; }
bool IsPunchKind(TweenKind kind) {
    return kind == TweenKind::PunchPosition || kind == TweenKind::PunchRotation || kind == TweenKind::PunchScale;
}

} // namespace

// Swings about 0: out to +1 first, `vibrato` full swings, shrinking to 0 at t = 1; each swing
// to the other side reaches `elasticity` of the swing out.
float PunchWave(float t, int vibrato, float elasticity) {
    // Written as a negation so that NaN gives 0 too.
    if (!(t > 0.f) || t >= 1.f) return 0.f;
    // With vibrato 10, t = 0.025 is a quarter of the first swing: the sine is 1 and the result
    // 0.975.
    const float swing = (1.f - t) * std::sin(kTwoPi * static_cast<float>(vibrato < 1 ? 1 : vibrato) * t);
    return swing < 0.f ? swing * elasticity : swing;
}

// Height share of `jumps` equal parabolic hops over t in [0, 1] (0 at the ends, 1 at each peak).
float Hop(float t, int jumps) {
    if (!(t > 0.f) || t >= 1.f) return 0.f;
    const float x = t * static_cast<float>(jumps < 1 ? 1 : jumps);
    // Position within the current hop. Two jumps at t = 0.25 give s = 0.5, a peak of 1; at t = 0.5
    // s is 0, the landing between them.
    const float s = x - std::floor(x);
    return 4.f * s * (1.f - s);
}

void TweenNode::CaptureStart() {
    Transform* t = transform;
    switch (kind) {
    case TweenKind::Value: from = get(); break;
    case TweenKind::Position:
    case TweenKind::Jump: from = Vec4(t->Position(), 0.f); break;
    case TweenKind::LocalPosition:
    case TweenKind::LocalJump:
    case TweenKind::PunchPosition: from = Vec4(t->LocalPosition(), 0.f); break;
    case TweenKind::Rotation: qFrom = t->Rotation(); break;
    case TweenKind::LocalRotation:
    case TweenKind::PunchRotation: qFrom = t->LocalRotation(); break;
    // Both forms are kept: qFrom serves the Fast mode, the angles in `from` serve Beyond360.
    case TweenKind::Euler:
        qFrom = t->Rotation();
        from = Vec4(t->EulerAngles(), 0.f);
        break;
    case TweenKind::LocalEuler:
        qFrom = t->LocalRotation();
        from = Vec4(t->LocalEulerAngles(), 0.f);
        break;
    case TweenKind::Scale:
    case TweenKind::PunchScale: from = Vec4(t->LocalScale(), 0.f); break;
    case TweenKind::Sequence: break;
    }
    // Turns the offset into an absolute goal, so a second run would add it twice. A punch already
    // is an offset and stays one.
    if (relative && !IsPunchKind(kind)) {
        if (IsRotationKind(kind)) qTo = qFrom * qTo;
        else to = from + to;
    }
    const bool fastEuler = (kind == TweenKind::Euler || kind == TweenKind::LocalEuler) && rotateMode == RotateMode::Fast;
    // Converted after the relative sum, so a start of 20 degrees plus 30 heads for the rotation at
    // 50.
    if (fastEuler) qTo = math::FromEuler(Vec3(to));
    if (IsRotationKind(kind) || fastEuler) {
        const Arc arc = ArcBetween(qFrom, qTo);
        qArcEnd = arc.to;
        arcAngle = arc.angle;
        arcInverseSin = arc.inverseSin;
    }
}

Quat TweenNode::BlendRotation(float e) const {
    // qArcEnd may be the negated goal; the end hands back the quaternion that was asked for.
    if (e == 1.f) return qTo;
    return Blend(qFrom, qArcEnd, arcAngle, arcInverseSin, e);
}

void TweenNode::ApplyProgress(float e) {
    Transform* t = transform;
    switch (kind) {
    case TweenKind::Value: {
        Vec4 v = Lerp(from, to, e);
        if (snapping) v = Round(v);
        set(keepOthers ? Merge(get(), v, mask) : v);
        break;
    }
    case TweenKind::Position:
    case TweenKind::LocalPosition: {
        const bool world = kind == TweenKind::Position;
        Vec4 v = Lerp(from, to, e);
        if (snapping) v = Round(v);
        // Reads the other axes afresh and after rounding, so a MoveX and a MoveY can run together
        // and unmasked axes keep their fractions.
        if (keepOthers) v = Merge(Vec4(world ? t->Position() : t->LocalPosition(), 0.f), v, mask);
        if (world) t->SetPosition(Vec3(v));
        else t->SetLocalPosition(Vec3(v));
        break;
    }
    case TweenKind::Jump:
    case TweenKind::LocalJump: {
        Vec4 v = Lerp(from, to, e);
        // The hop follows eased progress, and adds nothing once an overshooting ease leaves 0..1.
        v.y += jumpPower * Hop(e, jumps);
        if (snapping) v = Round(v);
        if (kind == TweenKind::Jump) t->SetPosition(Vec3(v));
        else t->SetLocalPosition(Vec3(v));
        break;
    }
    case TweenKind::Rotation: t->SetRotation(BlendRotation(e)); break;
    case TweenKind::LocalRotation: t->SetLocalRotation(BlendRotation(e)); break;
    case TweenKind::Euler:
    case TweenKind::LocalEuler: {
        // Beyond360 blends the angles themselves: 0 to 360 passes 180 at e = 0.5, where a
        // quaternion blend would see no turn at all.
        const Quat q = rotateMode == RotateMode::Fast ? BlendRotation(e) : math::FromEuler(Vec3(Lerp(from, to, e)));
        if (kind == TweenKind::Euler) t->SetRotation(q);
        else t->SetLocalRotation(q);
        break;
    }
    case TweenKind::Scale: {
        Vec4 v = Lerp(from, to, e);
        if (snapping) v = Round(v);
        if (keepOthers) v = Merge(Vec4(t->LocalScale(), 0.f), v, mask);
        t->SetLocalScale(Vec3(v));
        break;
    }
    // The wave is 0 at e = 1, so a punch ends exactly where it began.
    case TweenKind::PunchPosition: t->SetLocalPosition(Vec3(from + to * PunchWave(e, vibrato, elasticity))); break;
    case TweenKind::PunchScale: t->SetLocalScale(Vec3(from + to * PunchWave(e, vibrato, elasticity))); break;
    case TweenKind::PunchRotation:
        // Multiplied on the right, so the punch turns about the object's own starting axes.
        t->SetLocalRotation(qFrom * math::FromEuler(Vec3(to) * PunchWave(e, vibrato, elasticity)));
        break;
    case TweenKind::Sequence: break;
    }
}

} // namespace engine::detail
