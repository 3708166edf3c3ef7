// The errors that a storm made a program log, counted by kind.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

class ErrorKinds {
public:
    /// Errors differ by their numbers and the values they quote; the start of the wording is their kind.
    void add(const std::vector<std::string>& errors);
    int total() const;
    std::size_t kinds() const { return _counts.size(); }
    /// The most frequent kinds first, a line each.
    void print(std::ostream& out) const;

private:
    std::map<std::string, int> _counts;
};
