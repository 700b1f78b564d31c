#pragma once
// A full-screen dark image that covers the scene while the player is moved between places.
//
//   blackout->AppearanceAnimation(0.5f, [&] { MovePlayer(); });   // or: co_await blackout->AppearanceAnimation(0.5f);
//   blackout->DisappearanceAnimation(0.25f);                       // fades out, then the screen destroys itself
//
// Both fades are linear in the image's alpha. The returned tween can be awaited; it resumes
// its awaiter also when it is cut short (the screen destroyed), while `onComplete` runs only
// when the fade really ended.
#include <functional>

#include "engine/core/Object.h"
#include "engine/routines/Tween.h"
#include "game/ui/screens/ScreenBase.h"

namespace engine {
class Image;
}

namespace Kestrova {

class BlackoutScreen : public ScreenBase {
public:
    engine::Ref<engine::Image> darkImage;

    void Setup() override {}
    void Close() override {}
    void Fields(engine::Archive& a) override;

    // Clear at once, then dark after `duration` seconds (0: on the next frame step).
    engine::Tween AppearanceAnimation(float duration, std::function<void()> onComplete = {});
    // From the current alpha to clear over `duration` seconds, then the screen's object is
    // destroyed; `onComplete` runs just before that.
    engine::Tween DisappearanceAnimation(float duration, std::function<void()> onComplete = {});

    float Darkness() const;

private:
    engine::Tween FadeTo(float alpha, float duration);
};

} // namespace Kestrova
