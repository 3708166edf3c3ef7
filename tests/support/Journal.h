// What a test's controllers and hooks did, in the order they did it, kept for one run of the game.
#pragma once

#include <string>
#include <utility>

#include "core/base/PerRun.h"

namespace journal {

struct Entries : PerRun<Entries> {
    std::string text;
};

inline void write(const std::string& entry) {
    Entries::get().text += entry + " ";
}

/// The entries since the last take, each followed by a space.
inline std::string take() {
    return std::exchange(Entries::get().text, {});
}

}  // namespace journal
