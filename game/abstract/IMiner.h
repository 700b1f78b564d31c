#pragma once
// The one who mines (the player): pieces are thrown towards its transform, appear at its
// tool's tip, and go into its mining backpack.
namespace engine {
class Transform;
}

namespace Kestrova {

class MiningTool;
class MiningBackpack;

class IMiner {
public:
    virtual ~IMiner() = default;
    virtual engine::Transform& GetMinerTransform() = 0;
    virtual Kestrova::MiningTool* MiningTool() = 0;
    virtual Kestrova::MiningBackpack* MiningBackpack() = 0;
};

} // namespace Kestrova
