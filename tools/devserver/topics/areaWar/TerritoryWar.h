// The guilds' territory war on the activity hall's clock: the territories and their guilds, stationing half an hour
// before the war, the wars of each pair while the hall's activity runs, cheering and the territory gifts, and the
// war fields themselves.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "devserver/topics/areaWar/WarField.h"
#include "protocol/AreaWarProtocol.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"

struct MapPlayerRecord;

namespace dev {

class TerritoryWar : public Topic {
public:
    enum class Phase { Idle, Station, War };
    /// The war's own rules.
    static constexpr int NO_MASTER = 11;
    static constexpr int PAIRS = 5;

    explicit TerritoryWar(Server& server);

    void onEntry(Session& session) override;
    void update(double dt) override;

    Phase phase() const { return _phase; }
    const TerritoryRecord& territory(int id) const { return _territories.at(id); }
    /// The field the player stands in, if any.
    Ptr<WarField> fieldOf(const Session& session) const;

    /// A player who stood in his war's field at its end, won or lost.
    Signal<Session&> foughtToTheEnd;

private:
    static constexpr int stateOf(AreaWarConst::AreaState value) { return static_cast<int>(value); }

    void onCheer(Session& session, const CS_TERRITORY_WAR_CHEER_GUILD& request);
    void onGift(Session& session, const CS_GET_TERRITORY_GIFT& request);
    void onEnter(Session& session, const CS_ENTER_TERRITORY_WAR&);
    void onLeaveWar(Session& session, const CS_LEAVE_TERRITORY_WAR&);
    void onExchangeTank(Session& session, const CS_TERRITORY_WAR_EXCHANGE_TANK& request);
    void onLeaveTank(Session& session, const CS_TERRITORY_WAR_LEAVE_TANK&);
    void onRank(Session& session, const CS_TERRITORY_WAR_PLAYER_RANK&);
    void onGroups(Session& session, const CS_REQUEST_GAME_GUILDS&);
    void onAwardLog(Session& session, const CS_TERRITORY_WAR_AWARD_LOG&);
    void addGmCommands();
    void hookIntoTheWorld();

    Phase phaseNow() const;
    void beginStationing();
    void beginWar();
    /// `fought` when the war was fought, not only stationed for.
    void endWar(bool fought);
    void setTerritory(int id, int state, const std::string& guildId);
    void tellTerritories(const std::vector<int>& ids);
    void tellInfo();
    /// The record with its guild's name, master and fight power.
    TerritoryRecord named(TerritoryRecord record) const;
    SC_TERRITORY_WAR_INFO infoFor(Session& session);
    /// The character's cheer and claims, forgotten when a new cycle begins.
    SC_TERRITORY_WAR_INFO& claimsOf(Character& character);
    std::int64_t cycle() const;
    /// The territory of the player's guild, else the ownerless one.
    int territoryOf(Session& session) const;
    std::string guildIdOf(Session& session) const;
    /// The player's camp in the ownerless land, where each guild fights for itself in one camp.
    int ownerlessCamp(Session& session, WarField& field) const;
    int rankOf(Session& session) const;
    /// The text that says why the gift cannot be claimed, if it cannot.
    std::optional<int> cannotClaim(Session& session, int giftId);
    std::vector<RewardRecord> giftAwards(int territoryId, int giftId) const;
    WarField& fieldFor(int territory);
    /// On the war map: the arrival in his field, or the way out when no war is fought there for him.
    void onWarMapEntered(Session& session);
    void describe(Session& session, MapPlayerRecord& record);
    /// Pays the cheers of the war that has just ended for the guilds that hold a territory after it.
    void payCheers();
    /// The cheer-win award of the player's last war, once, if his guild won it.
    void payCheer(Session& session);
    /// Whether the guild master's gift of the territory has been claimed in this cycle, by whichever master.
    bool isMasterGiftTaken(int territory) const;
    /// The master's gift of the guild's territory reads as claimed once a master has claimed it.
    void showGuildClaims(Session& session, SC_TERRITORY_WAR_INFO& info) const;

    std::map<int, TerritoryRecord> _territories;
    std::map<int, std::unique_ptr<WarField>> _fields;
    /// The field each character last fought in, by territory.
    std::map<std::string, int> _lastField;
    Phase _phase = Phase::Idle;
    bool _isCross = false;
    /// The cycle of the war being fought, or of the last one: its cheers are paid after the cycle has moved on.
    std::int64_t _warCycle = 0;
    /// The cycle in which each territory's master gift was claimed.
    std::map<int, std::int64_t> _masterGiftCycles;
    /// The guilds that held a territory at the end of each war, by the war's cycle.
    std::map<std::int64_t, std::set<std::string>> _cheerWinners;
};

}  // namespace dev
