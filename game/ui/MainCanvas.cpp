/*
 * Keeps one canvas in the Mediator's slot, deciding in Awake by comparing the slot's holder with
 * this component; finding itself there does not count as a duplicate.
 */
#include "game/ui/MainCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/Mediator.h"

namespace Kestrova {

void MainCanvas::Awake() {
    Mediator* mediator = Mediator::Instance();
    if (!mediator) return;
    MainCanvas* registered = mediator->Get<MainCanvas>();
    if (registered && registered != this) {
        engine::Log::Error("Found many Main Canvases");
        GetScene().Destroy(GetGameObject());
        return;
    }
    mediator->Add<MainCanvas>(this);
}

} // namespace Kestrova
