// A fame title beside the next one, with their powers, as the two fame windows show them. The titles are won by
// climbing the tower; their rows are those of `suffix_title`.
#pragma once

#include <cstdint>

struct FameRecord {
    int curId = 0;
    std::int64_t curFight = 0;
    /// 0 when the current title is the highest.
    int nextId = 0;
    std::int64_t nextFight = 0;
    /// What rising to the next title takes: the recommended power of the tower floor that wins it; 0 when no floor of
    /// the tower does.
    std::int64_t needFight = 0;

    /// The title held and the one above it.
    static FameRecord ofHeld(int heldId);
    /// A rise from one title to another.
    static FameRecord ofRise(int fromId, int toId);
    /// Whether `suffix_title` has a row for the title; 0 is none at all.
    static bool isTitle(int titleId);
};
