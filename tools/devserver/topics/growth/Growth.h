// Soul refining, fly-up and the holy shields: each step takes its material and stays. The souls and the shields add
// to the player's strength.
#pragma once

#include "devserver/server/Server.h"

struct CS_AEGIS_ACTIVATE;
struct CS_AEGIS_BREAK;
struct CS_AEGIS_STAR;
struct CS_AEGIS_UPGRADE;
struct CS_FLYUP_BREAK;
struct CS_FLYUP_UPGRADE;
struct CS_SOUL_UPGRADE;
struct FlyupPointRow;

namespace dev {

struct Strength;

class Growth : public Topic {
public:
    explicit Growth(Server& server);

    void onEntry(Session& session) override;

private:
    void onSoulUpgrade(Session& session, const CS_SOUL_UPGRADE&);
    void onFlyupUpgrade(Session& session, const CS_FLYUP_UPGRADE& request);
    void onFlyupBreak(Session& session, const CS_FLYUP_BREAK&);
    void onShieldActivate(Session& session, const CS_AEGIS_ACTIVATE& request);
    void onShieldUpgrade(Session& session, const CS_AEGIS_UPGRADE& request);
    void onShieldBreak(Session& session, const CS_AEGIS_BREAK& request);
    void onShieldStar(Session& session, const CS_AEGIS_STAR& request);

    /// The text of the refusal, or 0 when the point may be raised.
    static int flyupPointRefusal(Session& session, const FlyupPointRow& row, int pointId);
    void addBonuses(Character& character, Strength& strength);
    void addGmCommands();
    template <class Row>
    bool pay(Session& session, const Row& row);
};

}  // namespace dev
