#pragma once
// Reads one JSON node of a field list with an error list of its own, so that a bad part
// can be left out alone instead of failing the whole field or asset it belongs to.
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/tools/containers/DuplicateKeyError.h"

// Returns the first problem, named from `label` on ("values[2].value.volume: expected a
// number", plus how many more there were), or "" when the part was read.
template <class T>
std::string ReadFieldAlone(const engine::Archive& archive, engine::Json& node, const std::string& label, T& value) {
    std::vector<std::string> errors;
    engine::Archive partArchive(engine::Archive::Mode::Load, node, archive.Refs(), &errors, label);
    try {
        engine::FieldCodec<T>::Read(node, value, partArchive);
    } catch (const std::exception& e) {
        errors.push_back(label + ": " + e.what());
    }
    if (errors.empty()) return {};
    std::string problem = FieldProblemText(errors.front());
    if (errors.size() > 1) problem += " (and " + std::to_string(errors.size() - 1) + " more)";
    return problem;
}
