#pragma once
// Names of enumeration values, for pool ids, analytics payloads, upgrade keys, messages
// and the authored configuration files. An enumeration opts in through the engine's
// name table (which also lets configuration files use the names):
//
//   template <> struct engine::EnumNames<Kestrova::VfxType> {
//       static constexpr std::pair<Kestrova::VfxType, const char*> table[] = {...};
//   };
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Fields.h"

template <class E>
concept NamedEnum = std::is_enum_v<E> && engine::HasEnumNames<E>;

// The value's name; a value without a name is written as its number.
template <NamedEnum E>
std::string EnumToString(E value) {
    for (const auto& [v, name] : engine::EnumNames<E>::table)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

// Accepts a value's name (exact spelling) or its number.
template <NamedEnum E>
bool TryParseEnum(std::string_view text, E& out) {
    for (const auto& [v, name] : engine::EnumNames<E>::table) {
        if (text == name) {
            out = v;
            return true;
        }
    }
    long long number = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (text.empty() || ec != std::errc{} || ptr != end) return false;
    out = static_cast<E>(number);
    return true;
}
