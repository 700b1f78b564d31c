/*
 * Hands the sprite's four serialised fields to the archive under the keys that content uses.
 */
#include "engine/visual/SpriteRenderer.h"

#include "engine/visual/VisualFields.h"

namespace engine {

void SpriteRenderer::Fields(Archive& a) {
    a("sprite", sprite);
    a("size", size);
    a("color", color);
    a("sortingOrder", sortingOrder);
}

} // namespace engine
