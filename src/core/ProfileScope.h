// Names a piece of work for the profiler and the allocation recorder. It costs next to nothing while they are off.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

class ProfileScope {
public:
    /// The piece's name is the two parts joined.
    ProfileScope(std::string_view kind, std::string_view name,
                 std::source_location place = std::source_location::current());
    ProfileScope(std::string_view kind, long long number, std::source_location place = std::source_location::current());
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;
    ~ProfileScope();

private:
    void begin(std::string name);

    std::source_location _place;
    /// Empty while nothing measures.
    std::string _name;
    double _start = 0;
};
