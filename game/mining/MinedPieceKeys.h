#pragma once
// Hands out the save keys of mined pieces within one world. Every key handed out lies
// above every key recorded in the player record and every key handed out or restored
// before, so a fresh piece never takes the key of a piece lying recorded from an earlier
// run (the engine's instance identifiers start again at every run, the saved keys do not).
#include "engine/core/System.h"

namespace engine {
class World;
}

namespace Kestrova {

class PlayerDB;

class MinedPieceKeys final : public engine::System {
public:
    static MinedPieceKeys& Of(engine::World& world);

    int Issue(const PlayerDB& record);
    // A piece restored under a saved key: later keys stay above it.
    void Reserve(int key);

private:
    int highestKey_ = 0;
};

} // namespace Kestrova
