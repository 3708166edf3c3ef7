// Rows grouped by their `class`, which counts from 1 without gaps: a walk stops at the first missing number.
#pragma once

#include <map>
#include <vector>

template <class Row>
std::map<int, std::vector<const Row*>> numberedClasses(const std::vector<const Row*>& rows) {
    std::map<int, std::vector<const Row*>> classes;
    for (int expected = 1;; ++expected) {
        std::vector<const Row*> inClass;
        for (const Row* row : rows) {
            if (row->class_ == expected) inClass.push_back(row);
        }
        if (inClass.empty()) break;
        classes.emplace(expected, std::move(inClass));
    }
    return classes;
}
