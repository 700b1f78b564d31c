// libFuzzer's entry points for the save-file targets: fuzz_save_file, and fuzz_saved_game
// (built from this file with KESTROVA_SAVE_FUZZ_TARGET=FuzzSavedGame).
#include "FuzzTargets.h"
#include "FuzzerLogging.h"
#include "SaveFileMutator.h"

#ifndef KESTROVA_SAVE_FUZZ_TARGET
#define KESTROVA_SAVE_FUZZ_TARGET FuzzSaveFile
#endif

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kestrova_fuzz::SetUpFuzzerLogging();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    return kestrova_fuzz::MutateSaveFile(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return kestrova_fuzz::KESTROVA_SAVE_FUZZ_TARGET(data, size);
}
