#pragma once
// File access: whole-file reads, atomic whole-file writes, appends, the per-user data folder and
// content paths that cannot leave the content folder.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace Files {
std::optional<std::string> ReadAll(const std::filesystem::path& path);
// Reads a whole regular file (links are followed) of at most `maxBytes`. Anything else (a
// directory, a FIFO, a device, a larger file, a missing one) gives nothing, and `problem`
// says why. Never blocks on a FIFO and never reads more than maxBytes + 1 bytes.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& problem);
// Writes a temporary file beside `path`, flushes it to disk and renames it over `path`,
// so a crash leaves either the old or the new file, never half of one. Returns false
// (and logs an error) on failure; the old file is then untouched. The temporary file has a
// fresh name each time ("<path>.tmp-XXXXXX"), so nothing left over from an earlier write
// can block this one.
bool WriteAtomic(const std::filesystem::path& path, std::string_view content);
// True when the last write or append of `path` failed and so did the one before it: a
// failure that lasts is logged once, at its first write, and callers say theirs once too.
bool FailedAgain(const std::filesystem::path& path);
// Makes `folder` when missing and tries a file in it. False with the reason in `problem` when
// nothing can be written there; the caller reports that once, and the failing writes into the
// folder are not logged one by one (until one succeeds).
bool CheckWritableFolder(const std::filesystem::path& folder, std::string& problem);
// The points of WriteAtomic a crash test aims at: the temporary file made, half and then all
// of the content in it, and the rename done.
enum class WriteStage { TemporaryCreated, HalfWritten, Flushed, Renamed };
using WriteStageHook = std::function<void(const std::filesystem::path& target, WriteStage stage)>;
// Called at each stage of every atomic write (none by default; an empty hook removes it).
void SetWriteStageHook(WriteStageHook hook);
// Removes the temporary files that writes of `path` interrupted by a crash left beside it.
void RemoveLeftoverTemporaries(const std::filesystem::path& path);
// Appends to the end of `path` (created when missing) and flushes (failures as WriteAtomic's). For logs that only grow;
// a crash can cut the last line short but never touches what was there before.
bool AppendText(const std::filesystem::path& path, std::string_view text);
bool Exists(const std::filesystem::path& path);
// The first of "<path><suffix>", "<path><suffix>-2", "<path><suffix>-3", ... that names nothing
// (not even a dangling link).
std::filesystem::path UnusedName(const std::filesystem::path& path, std::string_view suffix);
// Renames `path` to UnusedName(path, suffix), so nothing written later replaces it. Returns the
// new path, or nothing (with a logged error) when it could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix);
// The same, but a copy (written as WriteAtomic writes): `path` stays where it is.
std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& path, std::string_view suffix);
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
