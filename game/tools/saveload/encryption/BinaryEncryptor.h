#pragma once
// Stores the text as upper-case hexadecimal of its UTF-16 little-endian bytes, two digits
// per byte, no byte-order mark, no separators: "abc" -> "610062006300", "€" -> "AC20".
// Texts in the game are UTF-8; invalid sequences become U+FFFD on the way.
// Decoding accepts lower-case digits and refuses an odd length or a non-hexadecimal
// character.
#include "game/tools/saveload/IEncryptor.h"

class BinaryEncryptor final : public IEncryptor {
public:
    std::string Encode(const std::string& input) override;
    bool Decode(std::string_view input, std::string& output) override;
};
