// The sample game's own companions with the dress that draws each one, for fixtures that show several side by side.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace SampleCompanions {

struct Companion {
    int tid;
    const char* name;
    int dress;
};

inline constexpr std::array<Companion, 8> ALL{{{101, "青鸾", 4100},
                                               {102, "紫苏", 4110},
                                               {103, "红绫", 4120},
                                               {104, "星瑶", 4130},
                                               {105, "霜华", 4140},
                                               {106, "曦和", 4150},
                                               {107, "小白狐", 4160},
                                               {108, "幼龙", 4170}}};

/// The companion of a fixture's number, counted from 1 and round again after the last.
inline const Companion& companion(int number) {
    return ALL.at(static_cast<std::size_t>(number - 1) % ALL.size());
}

/// The companion of a fixture's record id, so that records of different ids show different companions: "a" is the
/// first, "b" the second, and so on round the sample.
inline const Companion& companionFor(std::string_view id) {
    int steps = 0;
    for (const char letter : id) steps += letter - 'a';
    const int count = static_cast<int>(ALL.size());
    return companion((steps % count + count) % count + 1);
}

/// The companion of that kind.
inline const Companion& ofKind(int tid) {
    const auto found = std::ranges::find(ALL, tid, &Companion::tid);
    if (found == ALL.end()) throw std::out_of_range("no sample companion of that kind");
    return *found;
}

}  // namespace SampleCompanions
