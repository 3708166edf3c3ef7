// The sample game's own companions with the dress that draws each one, for fixtures that show several side by side.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace SampleCompanions {

struct Companion {
    const char* name;
    int dress;
};

inline constexpr std::array<Companion, 8> ALL{{{"青鸾", 4100},
                                               {"紫苏", 4110},
                                               {"红绫", 4120},
                                               {"星瑶", 4130},
                                               {"云裳", 4140},
                                               {"夜魅", 4150},
                                               {"小白狐", 4160},
                                               {"幼龙", 4170}}};

/// The companion of a fixture's number, counted from 1 and round again after the last.
inline const Companion& companion(int number) {
    return ALL.at(static_cast<std::size_t>(number - 1) % ALL.size());
}

}  // namespace SampleCompanions
