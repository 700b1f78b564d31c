#include "engine/core/Files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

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

bool Files::WriteAtomic(const fs::path& path, std::string_view content) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    const fs::path temp = path.string() + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        Log::Error("Cannot write {}: cannot create {}", path.string(), temp.string());
        return false;
    }
    const bool written = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    const bool flushed = std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
    const bool closed = std::fclose(f) == 0;
    if (!written || !flushed || !closed) {
        fs::remove(temp, ec);
        Log::Error("Cannot write {}: write to {} failed", path.string(), temp.string());
        return false;
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        Log::Error("Cannot write {}: rename failed", path.string());
        return false;
    }
    return true;
}

bool Files::AppendText(const fs::path& path, std::string_view text) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) {
        Log::Error("Cannot append to {}", path.string());
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    const bool flushed = std::fflush(f) == 0;
    const bool closed = std::fclose(f) == 0;
    if (!written || !flushed || !closed) {
        Log::Error("Cannot append to {}: write failed", path.string());
        return false;
    }
    return true;
}

fs::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "kestrova";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "kestrova";
    return fs::current_path() / "kestrova-data";
}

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
    if (relative.empty() || relative.front() == '/' || relative.front() == '\\') return std::nullopt;
    if (relative.find(':') != std::string_view::npos) return std::nullopt; // drive letters, URLs
    const std::string normal = NormalizeContentPath(relative);
    if (normal.empty()) return std::nullopt;
    std::string_view rest = normal;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view seg = rest.substr(0, slash);
        if (seg == "..") return std::nullopt;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return root / normal;
}

} // namespace engine
