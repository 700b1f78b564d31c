/*
 * Follows one touch at a time and turns its offset from the base into a direction. The first
 * accepted touch owns the stick until it is lifted or dropped, and events from other pointer ids
 * are ignored.
 */
#include "engine/input/JoystickModel.h"

#include <algorithm>

namespace engine {

bool JoystickModel::PointerDown(int pointerId, Vec2 position) {
    if (!enabled_ || touch_ || !InArea(position)) return false;
    touch_ = pointerId;
    base_ = settings_.floating ? position : settings_.fixedCenter;
    UpdateDirection(position);
    return true;
}

void JoystickModel::PointerMove(int pointerId, Vec2 position) {
    // Without a touch the optional is empty and equals no id, so stray moves do nothing.
    if (touch_ == pointerId) UpdateDirection(position);
}

void JoystickModel::PointerUp(int pointerId) {
    if (touch_ == pointerId) DropTouch();
}

void JoystickModel::DropTouch() {
    touch_.reset();
    direction_ = {0.f, 0.f};
}

void JoystickModel::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) DropTouch();
}

bool JoystickModel::InArea(Vec2 position) const {
    const Vec2 min = settings_.areaMin, max = settings_.areaMax;
    // A rectangle without positive width and height, such as the default, accepts every position.
    if (!(max.x > min.x && max.y > min.y)) return true;
    return position.x >= min.x && position.x <= max.x && position.y >= min.y && position.y <= max.y;
}

void JoystickModel::UpdateDirection(Vec2 position) {
    // At least one pixel, so a zero radius cannot divide by zero.
    const float radius = std::max(settings_.radius, 1.f);
    // Screen y grows downwards; the stick's y is "up the screen" (forward).
    Vec2 offset = Vec2(position.x - base_.x, base_.y - position.y) / radius;
    const float length = glm::length(offset);
    if (length > 1.f) offset /= length;
    // Compares the length before clamping. With radius 100 and dead zone 0.2, a 10 pixel drag
    // gives 0, 50 pixels give 0.5 and 300 pixels give 1.
    direction_ = length <= settings_.deadZone ? Vec2(0.f, 0.f) : offset;
}

} // namespace engine
