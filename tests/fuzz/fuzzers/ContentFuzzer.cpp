// libFuzzer's entry points for the content target.
#include "FuzzTargets.h"
#include "FuzzerLogging.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kestrova_fuzz::SetUpFuzzerLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return kestrova_fuzz::FuzzContent(data, size);
}
