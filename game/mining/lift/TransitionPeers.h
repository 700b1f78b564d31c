#pragma once
// Wires the mode switch to the blackout screen, the cameras and the mine entrances.

namespace Kestrova {

struct GameModeSwitcherPeers;

void FillTransitionPeers(GameModeSwitcherPeers& peers);

} // namespace Kestrova
