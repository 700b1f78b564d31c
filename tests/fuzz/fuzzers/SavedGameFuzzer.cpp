// libFuzzer's entry points for the saved-game target.
#include "FuzzTargets.h"
#include "FuzzerLogging.h"
#include "SaveFileMutator.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kestrova_fuzz::SetUpFuzzerLogging();
    return 0;
}

// The mutated bytes replace the input in place and must fit into maxSize; the returned length
// tells libFuzzer how much of the buffer is now input.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    return kestrova_fuzz::MutateSaveFile(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return kestrova_fuzz::FuzzSavedGame(data, size);
}
