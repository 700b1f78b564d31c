#pragma once
// Turns a record's JSON text into the text stored in its file and back.
#include <string>
#include <string_view>

class IEncryptor {
public:
    virtual ~IEncryptor() = default;
    virtual std::string Encode(const std::string& input) = 0;
    // Returns false when the stored text cannot be decoded; `output` is then unspecified.
    virtual bool Decode(std::string_view input, std::string& output) = 0;
};
