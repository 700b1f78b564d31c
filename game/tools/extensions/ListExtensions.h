#pragma once
// Small list helpers. Random draws from the engine's seeded random source.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"

struct ListExtensions {
    // A uniformly drawn element; the list must not be empty (callers test first).
    template <class T>
    static const T& Random(const std::vector<T>& list, engine::Random& random) {
        return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
    }
    // The same with the current world's random source.
    template <class T>
    static const T& Random(const std::vector<T>& list) {
        return Random(list, engine::World::Current()->GetRandom());
    }

    // Only the upper bound is tested.
    template <class T>
    static bool ContainsIndex(const std::vector<T>& list, int index) {
        return index < static_cast<int>(list.size());
    }

    template <class T>
    static const T& Last(const std::vector<T>& list) {
        return list[list.size() - 1];
    }

    template <class T>
    static const T& GetElementByIndexOrLast(const std::vector<T>& list, int targetIndex) {
        return ContainsIndex(list, targetIndex) ? list[static_cast<std::size_t>(targetIndex)] : Last(list);
    }

    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }

    template <class T>
    static void Move(std::vector<T>& list, int oldIndex, int newIndex) {
        T item = std::move(list[static_cast<std::size_t>(oldIndex)]);
        list.erase(list.begin() + oldIndex);
        list.insert(list.begin() + newIndex, std::move(item));
    }

    template <class T, class F>
    static void ForEach(const std::vector<T>& list, F&& executeAction) {
        for (const T& item : list) executeAction(item);
    }

    template <class T, class F>
    static bool Everything(const std::vector<T>& list, F&& executeFunc) {
        return std::all_of(list.begin(), list.end(), executeFunc);
    }

    template <class T, class F>
    static bool Any(const std::vector<T>& list, F&& executeFunc) {
        return std::any_of(list.begin(), list.end(), executeFunc);
    }

    // The first element for which the test holds, else the type's empty value.
    template <class T, class F>
    static T Get(const std::vector<T>& list, F&& executeFunc) {
        const auto it = std::find_if(list.begin(), list.end(), executeFunc);
        return it == list.end() ? T{} : *it;
    }
};
