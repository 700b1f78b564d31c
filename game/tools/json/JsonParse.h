#pragma once
// Parses JSON text into a document, strictly:
// - a member name repeated inside one object is an error (a standard reader would keep
//   one of them silently, and we would not know which);
// - numbers with a fraction or exponent are read as 32-bit floats straight from their text,
//   so a float written by JsonWriter reads back to exactly the same value (going through a
//   double first could round twice).
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

using JsonDocument = nlohmann::ordered_json;

// Returns false and sets `error` when the text is not one well-formed JSON value.
bool ParseJson(std::string_view text, JsonDocument& out, std::string& error);
