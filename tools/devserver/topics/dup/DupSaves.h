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

    int runsToday(int dupId);
    void countRun(int dupId);
    bool hasCleared(int dupId);
    void markCleared(int dupId);
    /// A number of the dungeon's own, 0 until it is set.
    std::int64_t& number(int dupId, std::string_view what);
    /// A number of the character's dungeons as a whole.
    std::int64_t& number(std::string_view what);
    /// Forgets every run of the day, as a new day does.
    void resetDay();

private:
    /// The day's count, started over when it was made on an earlier day or before a reset.
    std::int64_t& runs(int dupId);

    Character& _character;
    std::int64_t _today;
};

}  // namespace dev
