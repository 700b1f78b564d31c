#include "game/tools/saveload/encryption/BinaryEncryptor.h"

#include <array>
#include <cstdint>

#include "game/tools/Utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one code point from UTF-8 at `i`, advancing `i`; malformed input gives U+FFFD.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; min = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; min = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; min = 0x10000; }
    else return kReplacement;
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

// The value of each hexadecimal digit (either case); -1 for every other character.
constexpr std::array<signed char, 256> MakeHexTable() {
    std::array<signed char, 256> table{};
    for (auto& value : table) value = -1;
    for (int c = 0; c < 10; ++c) table['0' + c] = static_cast<signed char>(c);
    for (int c = 0; c < 6; ++c) {
        table['A' + c] = static_cast<signed char>(10 + c);
        table['a' + c] = static_cast<signed char>(10 + c);
    }
    return table;
}
constexpr std::array<signed char, 256> kHexValue = MakeHexTable();

} // namespace

std::string BinaryEncryptor::Encode(const std::string& input) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // Every UTF-8 byte becomes at most four digits (a one-byte character one UTF-16 unit,
    // a four-byte character two).
    std::string out(input.size() * 4, '\0');
    char* next = out.data();
    const auto putUnit = [&](std::uint16_t unit) {
        const auto low = static_cast<unsigned>(unit & 0xFF);
        const auto high = static_cast<unsigned>(unit >> 8);
        next[0] = digits[low >> 4];
        next[1] = digits[low & 0xF];
        next[2] = digits[high >> 4];
        next[3] = digits[high & 0xF];
        next += 4;
    };
    for (std::size_t i = 0; i < input.size();) {
        const auto byte = static_cast<unsigned char>(input[i]);
        if (byte < 0x80) { // the JSON text is almost all ASCII
            putUnit(byte);
            ++i;
            continue;
        }
        const char32_t cp = NextCodePoint(input, i);
        if (cp < 0x10000) {
            putUnit(static_cast<std::uint16_t>(cp));
        } else {
            const char32_t v = cp - 0x10000;
            putUnit(static_cast<std::uint16_t>(0xD800 + (v >> 10)));
            putUnit(static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
    out.resize(static_cast<std::size_t>(next - out.data()));
    return out;
}

bool BinaryEncryptor::Decode(std::string_view input, std::string& output) {
    output.clear();
    if (input.size() % 2 != 0) return false; // the last byte would have one digit
    const auto* digits = reinterpret_cast<const unsigned char*>(input.data());
    const std::size_t byteCount = input.size() / 2;
    const std::size_t unitCount = byteCount / 2;
    // A UTF-16 unit becomes at most three UTF-8 bytes (a surrogate pair, two units, four),
    // and an odd byte at the end one replacement character.
    output.resize(unitCount * 3 + 3);
    char* out = output.data();

    const auto readByte = [&](std::size_t b, int& value) {
        const int high = kHexValue[digits[2 * b]];
        const int low = kHexValue[digits[2 * b + 1]];
        if ((high | low) < 0) return false; // not a hexadecimal digit
        value = (high << 4) | low;
        return true;
    };
    std::size_t b = 0;
    const auto readUnit = [&](char32_t& unit) {
        int low = 0;
        int high = 0;
        if (!readByte(b, low) || !readByte(b + 1, high)) return false;
        b += 2;
        unit = static_cast<char32_t>(low | (high << 8));
        return true;
    };
    while (b + 1 < byteCount) {
        char32_t unit = 0;
        if (!readUnit(unit)) return false;
        if (unit < 0x80) {
            *out++ = static_cast<char>(unit);
            continue;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF && b + 1 < byteCount) {
            const std::size_t mark = b;
            char32_t next = 0;
            if (!readUnit(next)) return false;
            if (next >= 0xDC00 && next <= 0xDFFF) {
                out = PutUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
                continue;
            }
            b = mark; // a lone high surrogate; the next unit is read on its own
            out = PutUtf8(out, kReplacement);
            continue;
        }
        out = PutUtf8(out, (unit >= 0xD800 && unit <= 0xDFFF) ? kReplacement : unit);
    }
    if (b < byteCount) { // an odd byte at the end: half a UTF-16 unit
        int value = 0;
        if (!readByte(b, value)) return false;
        out = PutUtf8(out, kReplacement);
    }
    output.resize(static_cast<std::size_t>(out - output.data()));
    return true;
}
