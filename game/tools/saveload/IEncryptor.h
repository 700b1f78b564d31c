#pragma once
// Turns a record's JSON text into the text stored in its file and back.
#include <string>

class IEncryptor {
public:
    virtual ~IEncryptor() = default;
    virtual std::string Encode(const std::string& input) = 0;
    // Returns false when the stored text cannot be decoded; `output` is then unspecified.
    virtual bool Decode(const std::string& input, std::string& output) = 0;
};
