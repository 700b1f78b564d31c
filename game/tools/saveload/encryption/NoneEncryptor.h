/*
 * Both directions copy the input unchanged, and Decode returns true for whatever text it gets.
 */
#pragma once
// Stores the text as it is.
#include "game/tools/saveload/IEncryptor.h"

class NoneEncryptor final : public IEncryptor {
public:
    std::string Encode(const std::string& input) override { return input; }
    bool Decode(std::string_view input, std::string& output) override {
        output.assign(input);
        return true;
    }
};
