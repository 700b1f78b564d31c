/*
 * Parses the label into runs on demand and keeps them until text or inlineSprites differs from the
 * copies taken at the last parse.
 */
#include "engine/ui/Text.h"

namespace engine {

const std::vector<TextRun>& Text::Runs() const {
    if (!parsed_ || parsedText_ != text || parsedSprites_ != inlineSprites) {
        runs_ = ParseRichText(text, inlineSprites);
        parsedText_ = text;
        parsedSprites_ = inlineSprites;
        parsed_ = true;
    }
    // The reference points into the cache, so a later call after a change replaces what it shows.
    return runs_;
}

void Text::Fields(Archive& a) {
    GraphicFields(a);
    a("text", text);
    a("fontSize", fontSize);
    a("alignment", alignment);
    a("wordWrap", wordWrap);
    a("inlineSprites", inlineSprites);
}

} // namespace engine
