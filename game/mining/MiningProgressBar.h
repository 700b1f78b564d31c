#pragma once
// The bar over the player in a mine: the mining backpack's fill as "used/capacity", a fill
// bar, and a background sprite chosen by the fill share (the first entry, in authored
// order, whose share is at least the fill).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/tools/containers/SerializableDictionary.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Kestrova {

class MiningProgressBar : public engine::Component {
public:
    static constexpr float kFillSeconds = 0.1f;

    void Show();
    void Hide();
    void SetProgress(int currentProgress, int targetProgress, float value);

    // Sprite name → the highest fill share it is used for, in ascending order of share.
    SerializableDictionary<std::string, float>& BackgroundSpritesByProgress() { return backgroundSpritesByProgress; }
    void SetParts(engine::Text& text, engine::Image& fill, engine::Image& background);
    void Fields(engine::Archive& a) override;

private:
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Image> progressBarImage;
    SerializableDictionary<std::string, float> backgroundSpritesByProgress;
};

} // namespace Kestrova
