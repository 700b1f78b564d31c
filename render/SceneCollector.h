#pragma once
// Turns what a world's scene shows into a DrawList: mesh renderers (with procedural
// character motion from their animators), particles, floor sprites, world text and lights.
// Only objects active in the hierarchy with enabled components are drawn.
#include "engine/core/World.h"
#include "engine/visual/MeshRenderer.h"
#include "render/Camera.h"
#include "render/DrawList.h"

namespace render {

// The main camera of the world at this screen size, or a three-quarter view of the origin
// when the scene has none.
Camera SceneCamera(engine::World& world, glm::vec2 screenSize);

// Clears `list` and fills it from the scene. `camera` decides which spot lights count
// (the nearest ones) and the draw order of see-through things.
void CollectScene(engine::World& world, const Camera& camera, DrawList& list);

// How a Character shape moves: its override, else what the animator on it or a parent
// plays ("IsMove" walks unless "MoveDelta" is 0, "SpeedMultiplier" sets the pace,
// "IsMining" swings the tool, a "HandLayer" weight above one half holds the arms forward
// to carry), else standing still.
engine::CharacterMotion CharacterMotionOf(const engine::MeshRenderer& renderer);

} // namespace render
