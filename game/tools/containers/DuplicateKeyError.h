#pragma once
// Adding a key that a map already holds.
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/tools/EnumNames.h"

class DuplicateKeyError : public std::invalid_argument {
public:
    explicit DuplicateKeyError(const std::string& key) : std::invalid_argument("the key " + key + " appears twice") {}
};

// A readable form of a map key for messages.
template <class K>
std::string KeyToText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        std::string text = "\"";
        text.append(std::string_view(key)).append("\"");
        return text;
    }
    else if constexpr (NamedEnum<K>) return EnumToString(key);
    else if constexpr (std::is_arithmetic_v<K>) return std::to_string(key);
    else return "(a key)";
}

// "name: what" from an engine field error "field 'name': what" (other texts unchanged), so
// that messages built from both read alike.
inline std::string FieldProblemText(const std::string& error) {
    constexpr std::string_view prefix = "field '";
    const std::size_t end = error.find("': ");
    if (error.rfind(prefix, 0) != 0 || end == std::string::npos) return error;
    return error.substr(prefix.size(), end - prefix.size()) + ": " + error.substr(end + 3);
}
