// The counts per character that the celebrations and races read: days logged in, level, fight power, pet levels,
// gold spent and tasks handed in. A game master sets any of them; one set above what play gives counts instead.
#pragma once

#include <cstdint>

#include "devserver/server/Server.h"

namespace dev {

namespace CounterKind {
constexpr int Level = 1;
constexpr int FightPower = 2;
/// The levels of the fighting and fitted pets together.
constexpr int PetLevels = 4;
constexpr int GoldSpent = 5;
constexpr int TasksHandedIn = 6;
constexpr int DaysLoggedIn = 11;
}  // namespace CounterKind

class Counters : public Topic {
public:
    explicit Counters(Server& server);

    void onEntry(Session& session) override;

    std::int64_t value(Character& character, int kind) const;

private:
    void addGmCommands();
    void countLogin(Character& character);
    void onNewDay();
    std::int64_t played(Character& character, int kind) const;
};

}  // namespace dev
