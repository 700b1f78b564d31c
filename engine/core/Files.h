#pragma once
// File access: whole-file reads, atomic whole-file writes, appends, the per-user data folder and
// content paths that cannot leave the content folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace Files {
std::optional<std::string> ReadAll(const std::filesystem::path& path);
// Writes a temporary file beside `path`, flushes it to disk and renames it over `path`,
// so a crash leaves either the old or the new file, never half of one. Returns false
// (and logs an error) on failure; the old file is then untouched.
bool WriteAtomic(const std::filesystem::path& path, std::string_view content);
// Appends to the end of `path` (created when missing) and flushes. For logs that only grow;
// a crash can cut the last line short but never touches what was there before.
bool AppendText(const std::filesystem::path& path, std::string_view text);
bool Exists(const std::filesystem::path& path);
} // namespace Files

// The platform's per-user folder for the game's saves and preferences:
// $XDG_DATA_HOME/kestrova, else ~/.local/share/kestrova; overridable (--data-dir).
std::filesystem::path DefaultDataFolder();

// Joins a content-relative path onto the content root. Refuses absolute paths, ".."
// segments and anything else that would leave the root (returns nullopt).
std::optional<std::filesystem::path> ResolveContentPath(const std::filesystem::path& root, std::string_view relative);
// The normal form used as a cache key: forward slashes, no "." segments.
std::string NormalizeContentPath(std::string_view relative);

} // namespace engine
