// What a character keeps of its dungeons between runs, saved with it: each dungeon's runs of the day, whether it has
// ever been cleared, and numbers that a kind keeps of its own (stars, floors, states).
#pragma once

#include <cstdint>
#include <string_view>

namespace dev {

class Character;

class DupSaves {
public:
    /// `today` is the server's day; counts of an earlier day read as 0.
    DupSaves(Character& character, std::int64_t today) : _character(character), _today(today) {}

    /// The key under which a kind whose runs count together keeps them.
    static int kindKey(int type) { return KIND_KEYS + type; }

    /// Of a dungeon, or of a kind by `kindKey`.
    int runsToday(int key);
    void countRun(int key);
    bool hasCleared(int dupId);
    void markCleared(int dupId);
    /// A number of the dungeon's own, 0 until it is set.
    std::int64_t& number(int dupId, std::string_view what);
    /// A number of the day, 0 again on the next day or after a reset.
    std::int64_t& daily(int key, std::string_view what);
    /// A number of the character's dungeons as a whole.
    std::int64_t& number(std::string_view what);
    /// Forgets every run of the day, as a new day does.
    void resetDay();

private:
    static constexpr int KIND_KEYS = -1000;

    Character& _character;
    std::int64_t _today;
};

}  // namespace dev
