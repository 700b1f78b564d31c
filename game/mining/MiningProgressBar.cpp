/*
 * Spreads one backpack reading over a text, a tweened fill and a background sprite, each of which
 * is skipped when its part is not set.
 */
#include "game/mining/MiningProgressBar.h"

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kestrova {

void MiningProgressBar::Show() { GetGameObject().SetActive(true); }

void MiningProgressBar::Hide() { GetGameObject().SetActive(false); }

void MiningProgressBar::SetProgress(int currentProgress, int targetProgress, float value) {
    if (engine::Text* text = progressText.Get()) text->SetText(fmt::format("{}/{}", currentProgress, targetProgress));
    if (engine::Image* fill = fillImage.Get()) {
        engine::Tweens& tweens = engine::TweensOf(GetWorld());
        // Readings can come faster than the 0.1 s a tween takes, and two tweens on one image would
        // pull it towards different values.
        tweens.KillAll(fill);
        tweens.FillAmount(*fill, value, kFillSeconds);
    }
    engine::Image* background = progressBarImage.Get();
    if (!background) return;
    // The first match ends the search, so shares must ascend. With entries at 0.5 and 1, a fill of
    // 0.3 takes the first and 0.7 the second; a fill above every share keeps the present sprite.
    for (const auto& entry : backgroundSpritesByProgress) {
        if (entry.value >= value) {
            background->SetSprite(entry.key);
            return;
        }
    }
}

void MiningProgressBar::SetParts(engine::Text& text, engine::Image& fill, engine::Image& background) {
    progressText = &text;
    fillImage = &fill;
    progressBarImage = &background;
}

void MiningProgressBar::Fields(engine::Archive& a) {
    a("progressText", progressText);
    a("fillImage", fillImage);
    a("progressBarImage", progressBarImage);
    a("backgroundSpritesByProgress", backgroundSpritesByProgress);
}

} // namespace Kestrova
