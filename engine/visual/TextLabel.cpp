/*
 * Hands the label's four serialised fields to the archive under their content keys.
 */
#include "engine/visual/TextLabel.h"

#include "engine/core/Fields.h"

namespace engine {

void TextLabel::Fields(Archive& a) {
    a("text", text);
    a("color", color);
    a("height", height);
    a("faceCamera", faceCamera);
}

} // namespace engine
