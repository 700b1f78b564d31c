#pragma once
// Fills the default peers of the upgrade and hiring steps with the game's upgrade registry,
// workers manager and staff screen, each looked up in the Mediator when the step asks.
namespace Kestrova {

void SetTutorialStepPeers();

} // namespace Kestrova
