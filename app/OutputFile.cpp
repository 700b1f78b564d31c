/*
 * Guards and performs the writes of files the user asked for. The same path check serves option
 * parsing and the write itself, so a path that changed its kind in between is still refused.
 */
#include "app/OutputFile.h"

#include <cstdio>

#include "engine/core/Files.h"
#include "engine/core/StateDump.h"

namespace kestrova_app {

bool CheckOutputFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // With an error_code, a missing file gives not_found, while a path that cannot be examined,
    // for lack of permission for instance, gives none and the reason in ec.
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found || std::filesystem::is_regular_file(status)) return true;
    if (status.type() == std::filesystem::file_type::none) error = "cannot reach " + file.string() + ": " + ec.message();
    else error = file.string() + " exists and is not a regular file; give the path of a file to write";
    return false;
}

bool WriteOutputFile(const std::filesystem::path& file, std::string_view content, std::string& error) {
    if (!CheckOutputFile(file, error)) return false;
    if (engine::Files::WriteAtomic(file, content)) return true;
    error = "cannot write " + file.string();
    return false;
}

bool WriteRequestedStateDump(engine::World& world, const AppOptions& options) {
    // Nothing asked for counts as success, so the exit status is unaffected.
    if (!options.dumpStateFile) return true;
    std::string error;
    if (WriteOutputFile(*options.dumpStateFile, engine::DumpState(world).dump(1) + "\n", error)) return true;
    std::fprintf(stderr, "kestrova: %s\n", error.c_str());
    return false;
}

} // namespace kestrova_app
