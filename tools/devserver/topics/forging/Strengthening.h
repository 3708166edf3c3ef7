// The strengthening of the eight worn slots: levels and blessings, the suit level that all eight reach together, the
// weapon look that a reached suit row lets the player put on, and what strengthening adds to the player's strength.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/PropsProtocol.h"

struct CS_CHANGE_FIGURE;

namespace dev {

struct Strength;

class Strengthening : public Topic {
public:
    static constexpr int SLOTS = 8;
    static constexpr int MAX_LEVEL = 15;
    static constexpr int BAND = 3;

    explicit Strengthening(Server& server);

    void onEntry(Session& session) override;

    /// The highest band that every slot has reached.
    static int suitLevel(Character& character);
    static StrengthRecord& slotOf(Character& character, int position);
    /// The weapon look that the suit level reached shows; 0 where no row gives one.
    static int weaponLookOf(Character& character) { return lookOfSuit(suitLevel(character)); }

private:
    void onStrength(Session& session, const CS_EQUIP_STRENGTH& request);
    void onChangeFigure(Session& session, const CS_CHANGE_FIGURE& request);
    void addGmCommands();
    bool takeCost(Session& session, int copper, int material, int count, bool autoBuy);
    /// Sends the slot, and the suit when it changed.
    void announce(Session& session, int position, int suitBefore);
    void sendSuitInfo(Session& session);
    static void addBonuses(Character& character, Strength& strength);
    static int lookOfSuit(int suitLevel);
};

}  // namespace dev
