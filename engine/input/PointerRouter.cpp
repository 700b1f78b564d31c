/*
 * Keeps handlers sorted by priority beside a table of pointer ids and the handlers that claimed
 * them. A down event walks the handlers until one accepts; moves and ups consult only the table,
 * so a pointer nobody claimed goes nowhere.
 */
#include "engine/input/PointerRouter.h"

#include <algorithm>

namespace engine {

void PointerRouter::Add(PointerHandler& handler, int priority) {
    if (Contains(handler)) return;
    // Stops at the first strictly lower priority, so equals keep their order: adding 50 to {100,
    // 50, 0} inserts just before the 0.
    const auto at = std::find_if(handlers_.begin(), handlers_.end(), [&](const Entry& e) { return e.priority < priority; });
    handlers_.insert(at, {&handler, priority});
}

void PointerRouter::Remove(PointerHandler& handler) {
    std::erase_if(handlers_, [&](const Entry& e) { return e.handler == &handler; });
    for (auto& claim : claims_)
        if (claim.second == &handler) claim.second = nullptr;
}

bool PointerRouter::Contains(const PointerHandler& handler) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](const Entry& e) { return e.handler == &handler; });
}

PointerHandler* PointerRouter::ClaimOf(int pointerId) const {
    for (const auto& [id, handler] : claims_)
        if (id == pointerId) return handler;
    return nullptr;
}

void PointerRouter::SetClaim(int pointerId, PointerHandler* handler) {
    std::erase_if(claims_, [&](const auto& claim) { return claim.first == pointerId; });
    if (handler) claims_.emplace_back(pointerId, handler);
}

void PointerRouter::Dispatch(const PointerEvent& event) {
    switch (event.type) {
    case PointerEvent::Type::Down: {
        // An id may come down again without its up having arrived; the old claim must not outlive
        // that.
        SetClaim(event.pointerId, nullptr);
        // A handler may add or remove handlers while it is asked.
        const auto snapshot = handlers_;
        for (const Entry& e : snapshot) {
            // The copy can still list a handler that an earlier callback removed.
            if (!Contains(*e.handler)) continue;
            if (e.handler->OnPointerDown(event)) {
                SetClaim(event.pointerId, e.handler);
                return;
            }
        }
        break;
    }
    case PointerEvent::Type::Move:
        if (PointerHandler* handler = ClaimOf(event.pointerId)) handler->OnPointerMove(event);
        break;
    case PointerEvent::Type::Up:
        if (PointerHandler* handler = ClaimOf(event.pointerId)) {
            // Released before the callback, so inside OnPointerUp the pointer already counts as
            // unclaimed.
            SetClaim(event.pointerId, nullptr);
            handler->OnPointerUp(event);
        }
        break;
    }
}

} // namespace engine
