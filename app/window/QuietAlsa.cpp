#include "app/window/QuietAlsa.h"

#include <dlfcn.h>

namespace kestrova_app {
namespace {

// libasound's snd_lib_error_handler_t and snd_lib_error_set_handler.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void SilenceAlsaMessages() {
    // Kept open for the whole run: SDL's own dlopen then gets this same copy of the library,
    // with the handler in place.
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library) return;
    if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))) set(&IgnoreAlsaError);
}

} // namespace kestrova_app
