#pragma once
// Without a sound card ALSA prints its own errors to stderr while SDL looks for a device
// ("cannot find card '0'" and the like). The game runs silent then and says why with
// --verbose; this keeps ALSA's own lines out of the terminal.

namespace kestrova_app {

// Installs a quiet error handler in libasound when the library is there (loaded at run
// time, the way SDL loads it, so the build needs no ALSA headers). Call before SDL opens audio.
void SilenceAlsaMessages();

} // namespace kestrova_app
