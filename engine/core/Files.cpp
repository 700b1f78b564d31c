/*
 * Reads, replaces, appends to and sets aside whole files, and maps content paths to places under a
 * root folder. A replacing write goes to a temporary file beside the target, is flushed, and is
 * then renamed over it, so a reader finds the old content or the new, not a mixture. Writes and
 * appends end in Failed or Succeeded, which share a per-path failure count and a set of unwritable
 * folders that decide whether an error is logged. Both, like the stage hook, are process-wide
 * state used without a lock.
 */
#include "engine/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

// No value means failure, while an empty file gives an empty string: copying zero characters sets
// the fail state on `out`, and only `in` is tested afterwards.
std::optional<std::string> Files::ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return out.str();
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

namespace {

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // True when the descriptor was closed without an error.
    bool Close() {
        // Closing twice is harmless: fd_ is -1 after the first call, so the destructor cannot
        // close a number the system has since given to another file.
        if (fd_ < 0) return true;
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        return closed;
    }

private:
    int fd_;
};

bool WriteWhole(int fd, std::string_view content) {
    while (!content.empty()) {
        // write may take fewer bytes than asked. If it takes 4 of 10, the loop goes on with the
        // remaining 6; a signal before any byte was written just repeats the call.
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Must stay in step with the name built in WriteAtomic: for "save.json" this gives
// "save.json.tmp", the start of "save.json.tmp-XXXXXX". RemoveLeftoverTemporaries finds its files
// by it.
std::string TemporaryPrefix(const fs::path& path) { return path.filename().string() + ".tmp"; }

Files::WriteStageHook& StageHook() {
    static Files::WriteStageHook hook;
    return hook;
}

void ReachStage(const fs::path& target, Files::WriteStage stage) {
    if (const auto& hook = StageHook()) hook(target, stage);
}

// How many writes or appends in a row failed, by path: a lasting failure (an unwritable data
// folder) is logged at its first write, not at every save.
std::map<std::string, int>& FailuresInARow() {
    static std::map<std::string, int> failures;
    return failures;
}

// Folders already reported as unwritable (CheckWritableFolder): failures inside them are not
// logged again.
std::set<std::string>& ReportedFolders() {
    static std::set<std::string> folders;
    return folders;
}

// Compares the parent path as text, so it covers files directly in a reported folder but not those
// in its subfolders.
bool InReportedFolder(const fs::path& path) { return ReportedFolders().contains(path.parent_path().string()); }

template <class... A>
bool Failed(const fs::path& path, fmt::format_string<A...> message, A&&... args) {
    // The count goes up even when nothing is logged, because FailedAgain reads it. Three failures
    // in a row leave a count of 3 and at most one log line.
    if (++FailuresInARow()[path.string()] == 1 && !InReportedFolder(path)) Log::Error(message, std::forward<A>(args)...);
    return false;
}

// Forgets both the count and the folder report, so the next failure after a success is logged
// again.
bool Succeeded(const fs::path& path) {
    FailuresInARow().erase(path.string());
    ReportedFolders().erase(path.parent_path().string());
    return true;
}

bool NamesSomething(const fs::path& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as a name
    // in use.
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

} // namespace

std::optional<std::string> Files::ReadRegularFile(const fs::path& path, std::size_t maxBytes, std::string& problem) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.Valid()) {
        problem = std::string("it cannot be opened (") + std::strerror(errno) + ")";
        return std::nullopt;
    }
    struct stat info {};
    // Asks about the open descriptor rather than the path, so the answer holds for the very file
    // that is read below, even if the path is replaced meanwhile.
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = "it is not a regular file";
        return std::nullopt;
    }
    const std::string tooLarge = "it is larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        problem = tooLarge;
        return std::nullopt;
    }
    // The spare byte leaves room for the read that returns 0 at the end of the file. A file of 100
    // bytes gets a buffer of 101 and needs no resize.
    std::string text(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t length = 0;
    for (;;) {
        if (length == text.size()) {
            if (length > maxBytes) { // it grew while being read
                problem = tooLarge;
                return std::nullopt;
            }
            // One byte beyond the limit is enough to prove the file too large. With maxBytes 10
            // and a reported size of 4, the buffer grows from 5 to 11, and filling all 11 is
            // refused.
            text.resize(std::min(text.size() * 2 + 1, maxBytes + 1));
        }
        const ssize_t got = ::read(file.Get(), text.data() + length, text.size() - length);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            problem = std::string("it cannot be read (") + std::strerror(errno) + ")";
            return std::nullopt;
        }
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    if (length > maxBytes) {
        problem = tooLarge;
        return std::nullopt;
    }
    text.resize(length);
    return text;
}

bool Files::WriteAtomic(const fs::path& path, std::string_view content) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // The temporary file sits in the target's own folder because rename cannot move a file between
    // file systems. mkstemp replaces the X's in place, so `temp` then holds the real name.
    std::string temp = path.string() + ".tmp-XXXXXX";
    FileDescriptor file(::mkstemp(temp.data()));
    if (!file.Valid()) {
        return Failed(path, "Cannot write {}: cannot create a temporary file beside it ({})", path.string(), std::strerror(errno));
    }
    ReachStage(path, WriteStage::TemporaryCreated);
    // Written in two parts so that the hook can run with the file incomplete: 5 bytes are split
    // into 2 and 3.
    const std::string_view firstHalf = content.substr(0, content.size() / 2);
    bool written = WriteWhole(file.Get(), firstHalf);
    ReachStage(path, WriteStage::HalfWritten);
    written = written && WriteWhole(file.Get(), content.substr(firstHalf.size()));
    // Flushing must come before the rename; otherwise a power loss could leave the target's name
    // on data that never reached the disk. Flush and close run even after a failed write, and an
    // error from any of the three drops the temporary file and leaves the target untouched.
    const bool flushed = ::fsync(file.Get()) == 0;
    const bool closed = file.Close();
    if (!written || !flushed || !closed) {
        fs::remove(temp, ec);
        return Failed(path, "Cannot write {}: write to {} failed", path.string(), temp);
    }
    ReachStage(path, WriteStage::Flushed);
    fs::rename(temp, path, ec);
    if (ec) {
        // A separate error code keeps `ec` intact for the message below.
        std::error_code ignored;
        fs::remove(temp, ignored);
        return Failed(path, "Cannot write {}: rename failed ({})", path.string(), ec.message());
    }
    ReachStage(path, WriteStage::Renamed);
    return Succeeded(path);
}

// Tells whether the latest failure was a repeat: false after a first failure, true from the second
// on. In a folder already reported as unwritable the first one counts as a repeat too. A success
// resets it.
bool Files::FailedAgain(const fs::path& path) {
    const auto found = FailuresInARow().find(path.string());
    return found != FailuresInARow().end() && (found->second > 1 || InReportedFolder(path));
}

bool Files::CheckWritableFolder(const fs::path& folder, std::string& problem) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path probeName = folder / ".write-check";
    RemoveLeftoverTemporaries(probeName); // a check that a kill cut short
    std::string probe = probeName.string() + ".tmp-XXXXXX";
    // Creating a real file tests what WriteAtomic will need, including a read-only or full file
    // system that permission bits would not show.
    FileDescriptor file(::mkstemp(probe.data()));
    if (!file.Valid()) {
        // If the folder could not be created, that is the underlying cause and is preferred to the
        // error from mkstemp.
        problem = ec ? ec.message() : std::strerror(errno);
        ReportedFolders().insert(folder.string());
        return false;
    }
    fs::remove(probe, ec);
    ReportedFolders().erase(folder.string());
    return true;
}

void Files::SetWriteStageHook(WriteStageHook hook) { StageHook() = std::move(hook); }

// Only regular files are removed: a folder of that name is left alone (it no longer blocks
// a write, since each write picks a fresh temporary name).
void Files::RemoveLeftoverTemporaries(const fs::path& path) {
    // A bare file name has an empty parent path, which cannot be listed, so the current folder
    // stands in for it.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string prefix = TemporaryPrefix(path);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        std::error_code typeError;
        // is_regular_file follows links, so the extra test is what keeps a link to a regular file
        // from being removed.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) Log::Warning("Removed {}, left over from an interrupted write", it->path().string());
    }
}

fs::path Files::UnusedName(const fs::path& path, std::string_view suffix) {
    const std::string base = path.string() + std::string(suffix);
    fs::path candidate = base;
    // With suffix ".bad", "a.json" becomes "a.json.bad", then "a.json.bad-2", "a.json.bad-3" and
    // so on. The name is only found free, not reserved.
    for (int n = 2; NamesSomething(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

std::optional<fs::path> Files::MoveAside(const fs::path& path, std::string_view suffix) {
    const fs::path target = UnusedName(path, suffix);
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        Log::Error("{} could not be kept aside as {}: {}", path.string(), target.string(), ec.message());
        return std::nullopt;
    }
    return target;
}

// Written as a whole new file, so a kill during the copy leaves no half copy under the name.
std::optional<fs::path> Files::CopyAside(const fs::path& path, std::string_view suffix) {
    const fs::path target = UnusedName(path, suffix);
    const auto content = ReadAll(path);
    if (!content) {
        Log::Error("{} could not be copied to {}: it cannot be read", path.string(), target.string());
        return std::nullopt;
    }
    // WriteAtomic does its own error reporting through Failed, so nothing is logged here.
    if (!WriteAtomic(target, *content)) return std::nullopt;
    return target;
}

bool Files::AppendText(const fs::path& path, std::string_view text) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) {
        return Failed(path, "Cannot append to {} ({})", path.string(), std::strerror(errno));
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fwrite may only fill a buffer, so a full disk can first show up at the flush or the close.
    // All three results are needed, and fclose runs in every case to release the handle.
    const bool flushed = std::fflush(f) == 0;
    const bool closed = std::fclose(f) == 0;
    if (!written || !flushed || !closed) {
        return Failed(path, "Cannot append to {}: write failed", path.string());
    }
    return Succeeded(path);
}

fs::path DefaultDataFolder() {
    // A variable that is set but empty is treated as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "kestrova";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "kestrova";
    return fs::current_path() / "kestrova-data";
}

// Drops empty and "." segments and turns backslashes into slashes: "a//b/.\c/" becomes "a/b/c". A
// ".." segment is kept, which lets ResolveContentPath see and refuse it.
std::string NormalizeContentPath(std::string_view relative) {
    std::string out;
    std::string segment;
    auto flush = [&] {
        if (segment.empty() || segment == ".") {
            segment.clear();
            return;
        }
        if (!out.empty()) out += '/';
        out += segment;
        segment.clear();
    };
    for (char c : relative) {
        if (c == '/' || c == '\\') flush();
        else segment += c;
    }
    flush();
    return out;
}

std::optional<fs::path> ResolveContentPath(const fs::path& root, std::string_view relative) {
    // Has to be tested on the raw text, since normalising drops a leading slash and would turn
    // "/etc" into "etc".
    if (relative.empty() || relative.front() == '/' || relative.front() == '\\') return std::nullopt;
    if (relative.find(':') != std::string_view::npos) return std::nullopt; // drive letters, URLs
    const std::string normal = NormalizeContentPath(relative);
    // Input such as "./" normalises to nothing and would otherwise resolve to the root folder
    // itself.
    if (normal.empty()) return std::nullopt;
    std::string_view rest = normal;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view seg = rest.substr(0, slash);
        // Whole segments are compared, so "a/../b" is refused while a name like "a..b" is
        // accepted.
        if (seg == "..") return std::nullopt;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return root / normal;
}

} // namespace engine
