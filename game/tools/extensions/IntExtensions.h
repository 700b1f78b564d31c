#pragma once
// The short number format of price and wallet labels: 9999 -> "9999", 12345 -> "12.34k",
// 1234567 -> "1.234m". The fraction is cut, never rounded up (19999 -> "19.99k").
#include <map>
#include <string>
#include <string_view>

struct IntExtensions {
    static constexpr int minFormatValue = 10000;

    // Pattern by digit key: "0" a digit place (leading zeros printed), "." the point,
    // "k" / "m" literal letters.
    static const std::map<int, std::string_view>& FormatsByDigitsMap();

    static std::string FormatAsShortView(int value);
};
