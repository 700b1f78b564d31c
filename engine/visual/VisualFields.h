/*
 * Gives the visual enumerations their text names by specialising EnumNames, one table of value and
 * name pairs per enumeration. The tables are static constexpr members and so implicitly inline,
 * which lets several source files include this header.
 */
#pragma once
// Names of the visual enumerations in content files ("shape": "Capsule").
#include <utility>

#include "engine/core/Fields.h"
#include "engine/visual/Material.h"
#include "engine/visual/Shape.h"
#include "engine/visual/SpriteShape.h"

namespace engine {

enum class LightType { Directional, Spot };

// Covers the primitives and the compound shapes alike; a value added to Shape needs a row here to
// have a name.
template <>
struct EnumNames<Shape> {
    static constexpr std::pair<Shape, const char*> table[] = {
        {Shape::Box, "Box"},         {Shape::Sphere, "Sphere"},       {Shape::Cylinder, "Cylinder"},
        {Shape::Capsule, "Capsule"}, {Shape::Cone, "Cone"},           {Shape::Plane, "Plane"},
        {Shape::Character, "Character"}, {Shape::Truck, "Truck"},     {Shape::Machine, "Machine"},
    };
};

template <>
struct EnumNames<TexturePattern> {
    static constexpr std::pair<TexturePattern, const char*> table[] = {
        {TexturePattern::None, "None"},   {TexturePattern::Stripes, "Stripes"}, {TexturePattern::Checker, "Checker"},
        {TexturePattern::Grain, "Grain"}, {TexturePattern::Bricks, "Bricks"},
    };
};

// Repeats the strings of kNames in SpriteShape.cpp, so a new or renamed sprite must be changed in
// both places.
template <>
struct EnumNames<SpriteShape> {
    static constexpr std::pair<SpriteShape, const char*> table[] = {
        {SpriteShape::Square, "Square"}, {SpriteShape::Frame, "Frame"}, {SpriteShape::Disc, "Disc"},
        {SpriteShape::Ring, "Ring"},     {SpriteShape::Arrow, "Arrow"}, {SpriteShape::DashedFrame, "DashedFrame"},
    };
};

// The strings are what content holds, so renaming an enumerator does not require changing them.
template <>
struct EnumNames<LightType> {
    static constexpr std::pair<LightType, const char*> table[] = {{LightType::Directional, "Directional"}, {LightType::Spot, "Spot"}};
};

} // namespace engine
