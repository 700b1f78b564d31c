#include "game/tools/extensions/IntExtensions.h"

#include <algorithm>
#include <cstdint>

namespace {

// The pattern key: the smallest k with 10^k >= value (the ceiling of its base-10 logarithm).
int DigitKey(std::int64_t value) {
    int key = 0;
    for (std::int64_t power = 1; power < value; power *= 10) ++key;
    return key;
}

int DigitCount(std::int64_t value) { return static_cast<int>(std::to_string(value).size()); }

std::int64_t PowerOfTen(int exponent) {
    std::int64_t result = 1;
    while (exponent-- > 0) result *= 10;
    return result;
}

} // namespace

const std::map<int, std::string_view>& IntExtensions::FormatsByDigitsMap() {
    static const std::map<int, std::string_view> formats{
        {4, "00.00k"}, {5, "00.00k"}, {6, "000.0k"}, {7, "0.000m"}, {8, "0.000m"}, {9, "0.000m"}, {10, "0.000m"},
    };
    return formats;
}

// Whole-number arithmetic throughout: in 32-bit floats 10530 / 1000 leaves a fraction of
// 0.52999997, which would show as "10.52k".
std::string IntExtensions::FormatAsShortView(int value) {
    if (value < minFormatValue) return std::to_string(value);

    const std::int64_t v = value;
    const std::int64_t divisor = v < 1000000 ? 1000 : 1000000;
    const std::int64_t whole = v / divisor;
    const std::int64_t rest = v % divisor;

    // Four significant digits: as many fraction digits as the whole part leaves.
    const int fractionDigits = std::max(0, 4 - DigitCount(whole));
    const std::int64_t fraction = rest * PowerOfTen(fractionDigits) / divisor; // truncated

    int key = DigitKey(v);
    if (divisor == 1000000) key = std::max(key, 7);
    const std::string_view pattern = FormatsByDigitsMap().at(key);

    const auto point = pattern.find('.');
    const int integerPlaces = static_cast<int>(point);
    const int decimalPlaces = static_cast<int>(pattern.size() - point - 2); // minus "." and the letter
    const char unit = pattern.back();

    std::string integerText = std::to_string(whole);
    if (static_cast<int>(integerText.size()) < integerPlaces)
        integerText.insert(0, static_cast<std::size_t>(integerPlaces) - integerText.size(), '0');

    // The pattern always has at least as many places as the fraction has digits.
    std::string fractionText = std::to_string(fraction * PowerOfTen(decimalPlaces - fractionDigits));
    if (static_cast<int>(fractionText.size()) < decimalPlaces)
        fractionText.insert(0, static_cast<std::size_t>(decimalPlaces) - fractionText.size(), '0');

    return integerText + "." + fractionText + unit;
}
