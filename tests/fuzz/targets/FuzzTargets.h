#pragma once
// The bodies of the fuzz targets, callable from a fuzzer's entry point and from ordinary
// tests alike. Each takes one input of any bytes, returns 0, and aborts (through a
// sanitizer or FuzzCheck) only on a fault of the game; an unreadable input is not one.
#include <cstddef>
#include <cstdint>

namespace kestrova_fuzz {

// The input is the text of a save file. The game must load it or set it aside as damaged,
// and a record it loads must come back the same after one save and load.
int FuzzSaveFile(const std::uint8_t* data, std::size_t size);

// The input is the text of a save file, and the bundled game starts on it: the mines, the
// departments, the stands, the upgrades and the tutorial take what the record says, run a
// few frames and save at a pause without a fault.
int FuzzSavedGame(const std::uint8_t* data, std::size_t size);

// The input is a scene or a content asset (a template or a configuration). The game must
// load it, instantiate a template, run a few frames and tear the world down without a fault.
int FuzzContent(const std::uint8_t* data, std::size_t size);

} // namespace kestrova_fuzz
