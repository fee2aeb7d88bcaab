#pragma once

#include "engine/core/Error.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Random.hpp"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

/// Operations on tables: JSON documents, and lists whose positions count from 1.

namespace zel::table {

using engine::Json;

/// Gives `params` every key of `defaults` that it lacks, also in nested objects; with `overwrite`
/// the defaults win. A null `params` becomes an object first, or takes the defaults' list. A list
/// is one value, kept or replaced whole: completed item by item, it would bring back items that a
/// caller removed. A list and an object are two kinds of value, never merged.
Json& insertDefaultKeys(Json& params, const Json& defaults, bool overwrite = false);

/// Both return `value`, after replacing one of any other type by an empty table.
Json& makeObject(Json& value);
Json& makeArray(Json& value);

/// A deep copy.
Json copy(const Json& source);

/// Writes every key of `source` into `target`; nested objects are merged, and a list of `source`
/// replaces the one in `target`.
Json& merge(Json& target, const Json& source);

/// Whether `whole` holds everything that `part` holds. A false value in `part` never passes.
bool compare(const Json& whole, const Json& part);

/// A key of the object whose value equals `value`.
std::optional<std::string> search(const Json& object, const Json& value);

template <class T>
std::optional<int> search(const std::vector<T>& list, const std::type_identity_t<T>& value) {
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? std::nullopt
                               : std::optional(static_cast<int>(found - list.begin()) + 1);
}

template <class List, class T>
int instances(const List& list, const T& value) {
    return static_cast<int>(std::count(list.begin(), list.end(), value));
}

template <class List>
void swap(List& list, int i, int j) {
    using std::swap;
    swap(list.at(static_cast<std::size_t>(i - 1)), list.at(static_cast<std::size_t>(j - 1)));
}

template <class List>
void shuffle(List& list, engine::Random& random) {
    for (int i = static_cast<int>(list.size()); i >= 2; --i) {
        table::swap(list, i, random.between(1, i));
    }
}

/// `more` is taken by value, so a list may be appended to itself.
template <class List>
void concatArray(List& list, std::type_identity_t<List> more) {
    std::move(more.begin(), more.end(), std::back_inserter(list));
}

/// Appends the items of `more` that `list` does not hold yet.
template <class List>
void unionArray(List& list, const std::type_identity_t<List>& more) {
    for (const auto& item : more) {
        if (instances(list, item) == 0) {
            list.push_back(item);
        }
    }
}

/// Brings the items of `lo`..`hi` that are less than the pivot before it, and returns its position.
template <class List, class Less = std::less<>>
int partition(List& list, int lo, int hi, int pivotIndex, Less less = {}) {
    table::swap(list, pivotIndex, hi);
    const auto& pivot = list.at(static_cast<std::size_t>(hi - 1));
    int store = lo;
    for (int i = lo; i < hi; ++i) {
        if (less(list.at(static_cast<std::size_t>(i - 1)), pivot)) {
            table::swap(list, i, store++);
        }
    }
    table::swap(list, store, hi);
    return store;
}

/// Sorts positions `lo`..`hi`. Not stable.
template <class List, class Less = std::less<>>
void quicksort(List& list, int lo, int hi, Less less = {}) {
    // Equal items all fall to the pivot's right, so that side is the one that must not recurse.
    while (lo < hi) {
        const int pivot = table::partition(list, lo, hi, lo + (hi - lo) / 2, less);
        quicksort(list, lo, pivot - 1, less);
        lo = pivot + 1;
    }
}

template <class List, class Less = std::less<>>
void quicksort(List& list, Less less = {}) {
    quicksort(list, 1, static_cast<int>(list.size()), less);
}

/// One element, drawn uniformly.
template <class List>
const auto& sortElem(const List& list, engine::Random& random) {
    engine::ensure(!list.empty(), "table.sortElem() expected a list that is not empty");
    return list[static_cast<std::size_t>(random.between(1, static_cast<int>(list.size())) - 1)];
}

} // namespace zel::table
