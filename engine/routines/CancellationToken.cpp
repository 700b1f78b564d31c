/*
 * Builds tokens over a shared cancel state, which reads as cancelled through its own flag or
 * through an object's life token.
 */
#include "engine/routines/CancellationToken.h"

namespace engine {

CancellationToken CancellationToken::OnDestroy(const Object& object) {
    auto state = std::make_shared<detail::CancelState>();
    state->alive = object.LifeToken();
    return CancellationToken(std::move(state));
}

CancellationToken CancellationToken::Cancelled() {
    auto state = std::make_shared<detail::CancelState>();
    state->cancelled = true;
    return CancellationToken(std::move(state));
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}

CancellationToken CancellationTokenSource::CancelAndReplace() {
    state_->cancelled = true;
    // Earlier tokens still hold the old state and stay cancelled; only tokens taken from now on
    // share the fresh one.
    state_ = std::make_shared<detail::CancelState>();
    return Token();
}

} // namespace engine
