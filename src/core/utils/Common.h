// Small helpers for lists, numbers and text that many features share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Common {

/// The stretches between a whole separator text, empty ones too. With a limit, what follows that many is dropped.
std::vector<std::string> split(std::string_view text, std::string_view separator, int limit = 0);
/// The text with the separator between every two characters.
std::string stringInsert(std::string_view text, std::string_view separator);
/// Other players' names pass through here on their way to the screen. No server prefix is in use.
inline std::string stripServerName(std::string name) {
    return name;
}

/// To the nearest whole number, halves up: -2.5 gives -2.
std::int64_t Rounding(double number);
/// The numerals of 0 to 15.
std::optional<std::string> getChineseNum(int number);
/// Binary digits, the least significant first; none for 0.
std::vector<int> converIntToBin(std::int64_t number);

template <class List, class Value>
bool IsInList(const List& list, const Value& value) {
    for (const auto& element : list) {
        if (element == value) return true;
    }
    return false;
}

/// Swaps neighbours that are not `inOrder`, in fixed passes: the result is defined for any comparator, also for one
/// that is no strict weak order and must never go to std::sort.
template <class List, class InOrder>
void bubbleSort(List& list, InOrder inOrder) {
    for (std::size_t end = list.size(); end > 1; --end) {
        for (std::size_t i = 0; i + 1 < end; ++i) {
            if (!inOrder(list[i], list[i + 1])) std::swap(list[i], list[i + 1]);
        }
    }
}

template <class List>
void bubbleSort(List& list) {
    bubbleSort(list, [](const auto& a, const auto& b) { return !(a > b); });
}

}  // namespace Common
