#pragma once
// Lists of registered components kept by systems: each one at most once, in the order
// they registered.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void RemoveItem(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

} // namespace engine
