#pragma once
// Frame timing, as the frame loop sees it. Game time is scaled by timeScale;
// unscaled time is not.
namespace engine {

struct Time {
    float deltaTime = 0.f;            // scaled time of this frame
    float unscaledDeltaTime = 0.f;
    float fixedDeltaTime = 0.02f;     // the physics step
    float time = 0.f;                 // scaled game time since start
    float unscaledTime = 0.f;
    float fixedTime = 0.f;            // time of the current / last physics step
    float timeScale = 1.f;
    float maximumDeltaTime = 1.f / 3.f; // longer frames are clamped (a stall must not explode physics)
    int frameCount = 0;
    bool inFixedStep = false;         // true while FixedUpdate and physics callbacks run

    // Settings the front end applies; headless runs ignore them.
    int targetFrameRate = -1;         // -1: as fast as the display allows
    int vSyncCount = 1;               // 0: off
};

} // namespace engine
