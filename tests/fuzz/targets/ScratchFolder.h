#pragma once
// A folder of this process under the temporary folder ($TMPDIR), made empty on creation and
// removed on destruction; parallel fuzzing jobs each get their own.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace kestrova_fuzz {

class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view purpose);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Removes everything inside the folder, keeping the folder.
void ClearFolder(const std::filesystem::path& folder);

// Writes the bytes as they are (no flush to disk: the file lives for one input).
void WriteBytes(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size);

// Aborts with a message when `holds` is false: a fault the sanitizers cannot see.
void FuzzCheck(bool holds, std::string_view what);

} // namespace kestrova_fuzz
