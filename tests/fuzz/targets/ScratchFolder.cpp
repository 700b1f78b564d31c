/*
 * Gives fuzz targets a private folder, raw writes into it and a check that turns a wrong result
 * into a crash. The constructor must have made the folder before ClearFolder can iterate it or
 * WriteBytes can open a file there.
 */
#include "ScratchFolder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace kestrova_fuzz {

ScratchFolder::ScratchFolder(std::string_view purpose)
    : path_(fs::temp_directory_path() / ("kestrova-fuzz-" + std::string(purpose) + "-" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code reports failure instead of throwing, since an exception
    // leaving a destructor would end the process.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void ClearFolder(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

void WriteBytes(const fs::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void FuzzCheck(bool holds, std::string_view what) {
    if (holds) return;
    // The view need not end in a null character, so its length goes along as the precision.
    std::fprintf(stderr, "kestrova fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

} // namespace kestrova_fuzz
