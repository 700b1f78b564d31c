#pragma once
// Files the game writes on request (state dumps, screenshots, frame times) go only where a
// regular file is or may be made: a device, folder or pipe of that name is refused, so a
// mistyped path can never replace or feed something that is not the player's own file.
#include <filesystem>
#include <string>
#include <string_view>

#include "app/AppOptions.h"
#include "engine/core/World.h"

namespace kestrova_app {

// False with a message when `file` exists and is not a regular file (a link is followed).
bool CheckOutputFile(const std::filesystem::path& file, std::string& error);

// Checks the target, then replaces it whole (see engine::Files::WriteAtomic).
bool WriteOutputFile(const std::filesystem::path& file, std::string_view content, std::string& error);

// Writes the --dump-state snapshot when one was asked for; false after printing why not.
bool WriteRequestedStateDump(engine::World& world, const AppOptions& options);

} // namespace kestrova_app
