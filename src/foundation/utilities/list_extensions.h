#pragma once

#include "runtime/exception.h"
#include "runtime/random.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <type_traits>

namespace Tumbletile
{

inline namespace ListExtensions
{

/// Turns a level's seed into the order of its tiles. It leaves out the last swap of a full shuffle, and stored levels
/// rely on that.
template <class List>
void ShuffleWithSeed(List& list, int seed)
{
    Random random(seed);
    for (int i = static_cast<int>(list.size()) - 1; i > 1; --i)
        std::ranges::swap(list[random.Next(i + 1)], list[i]);
}

template <class List>
void Shuffle(List& list, int shuffleTimes = 1)
{
    for (int pass = 0; pass < shuffleTimes; ++pass)
        Random::Shuffle(list);
}

/// The default element for an empty list.
template <class List>
typename List::value_type RandomElement(const List& list, std::optional<int> seed = {})
{
    if (list.empty())
        return {};
    const int count = static_cast<int>(list.size());
    return list[seed ? Random(*seed).Next(0, count) : Random::Range(0, count)];
}

template <class List>
bool IsDifferent(const List& list, const List& otherList)
{
    return !std::ranges::equal(list, otherList);
}

}

inline namespace ArrayExtensions
{

/// Pointers, smart pointers and optionals can be null; plain values never are.
template <class Element>
concept Nullable = std::is_pointer_v<Element> || requires(const Element& element) { element == nullptr; } ||
                   requires(const Element& element) { element == std::nullopt; };

template <class Array>
bool HasNullValues(const Array& array)
{
    using Element = std::ranges::range_value_t<Array>;
    if constexpr (Nullable<Element>)
        return std::ranges::any_of(array, [](const Element& element) { return !element; });
    else
        return false;
}

/// Copies the elements from index `shifts` on to `destinationIndex`, and resets the last `shifts` elements.
template <class Array>
void ShiftLeft(Array& array, int shifts, int destinationIndex = 0)
{
    if (shifts < 0 || shifts > std::ssize(array) || destinationIndex < 0 || destinationIndex > shifts)
        throw ArgumentException("The shift does not fit the array.");
    if (destinationIndex < shifts)
        std::copy(array.begin() + shifts, array.end(), array.begin() + destinationIndex);
    std::fill(array.end() - shifts, array.end(), typename Array::value_type());
}

}

}
