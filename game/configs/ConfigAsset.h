#pragma once
// Base of the configuration assets. One bad entry never takes the rest of its asset down:
// after loading, CheckEntries leaves out each entry the game cannot use (a map or list
// entry, or a single value that then falls back to a safe one) and the log names the
// asset, the field and what is wrong. Validate refuses the whole asset only for a field
// without which nothing in the asset can work.
//
// Lists are read with ReadEach and fields the rest can do without with ReadOrLeaveOut, so
// that one that cannot be read (a template file that is missing) is left empty in its
// place instead of failing the whole asset.
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Fields.h"
#include "game/tools/containers/ReadFieldAlone.h"

namespace Kestrova {

// Reads one part of an asset into `value`; when it cannot be read, `value` keeps its
// default and the problem ("field: what") goes to `unreadable`.
template <class T>
void ReadOrNote(const engine::Archive& archive, engine::Json& node, const std::string& field, T& value, std::vector<std::string>& unreadable) {
    if (const std::string problem = ReadFieldAlone(archive, node, field, value); !problem.empty()) {
        value = T{};
        unreadable.push_back(problem + "; left out");
    }
}

// Reads a list item by item: an item that cannot be read keeps its default value in its
// place (an empty template, say) and is noted in `unreadable`, named from the list's name on.
template <class T>
void ReadEachItem(engine::Archive& archive, const char* name, std::vector<T>& list, std::vector<std::string>& unreadable) {
    const auto node = archive.Node().find(name);
    if (!archive.IsLoading() || node == archive.Node().end() || !node->is_array()) {
        archive(name, list); // saving, absent, or not a list at all (an error of the whole field)
        return;
    }
    std::vector<T> items(node->size());
    for (std::size_t i = 0; i < items.size(); ++i) ReadOrNote(archive, (*node)[i], name + engine::IndexLabel(i), items[i], unreadable);
    list = std::move(items);
}

class ConfigAsset : public engine::Asset {
public:
    void OnLoaded() final;

    // Each entry the last load left out, "field: what is wrong".
    const std::vector<std::string>& LeftOutEntries() const { return leftOut; }

protected:
    // Removes or resets every entry the game cannot use, adding one line for each.
    virtual void CheckEntries(std::vector<std::string>& /*leftOut*/) {}

    // Reads one field that the rest of the asset can do without: when it cannot be read (a
    // template file that is missing) it keeps its default (no template) and is noted.
    template <class T>
    void ReadOrLeaveOut(engine::Archive& archive, const char* name, T& value) {
        const auto node = archive.Node().find(name);
        if (!archive.IsLoading() || node == archive.Node().end()) archive(name, value);
        else ReadOrNote(archive, *node, name, value, unreadable);
    }

    // Reads a list item by item (see ReadEachItem); CheckEntries then deals with the gaps.
    template <class T>
    void ReadEach(engine::Archive& archive, const char* name, std::vector<T>& list) {
        ReadEachItem(archive, name, list, unreadable);
    }

private:
    std::vector<std::string> unreadable; // fields and items that could not be read
    std::vector<std::string> leftOut;
};

} // namespace Kestrova
