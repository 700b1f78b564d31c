#pragma once
// Stores the text as it is.
#include "game/tools/saveload/IEncryptor.h"

class NoneEncryptor final : public IEncryptor {
public:
    std::string Encode(const std::string& input) override { return input; }
    bool Decode(const std::string& input, std::string& output) override {
        output = input;
        return true;
    }
};
