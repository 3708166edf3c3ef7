// The treasure: experience from the day's activities and from buying back missed ones, its levels and its day award.
#pragma once

#include "devserver/server/Server.h"
#include "zelgame/trump/model/constData/TrumpDefine.h"

struct CS_TRUMP_GET_DAY_AWARD;
struct CS_TRUMP_GET_RETRIEVE;
struct CS_TRUMP_INFO;
struct CS_TRUMP_UPGRADE;
struct SC_TRUMP_INFO;
struct TrumpWayRecord;

namespace dev {

struct Strength;

class Treasure : public Topic {
public:
    explicit Treasure(Server& server);

    void onCreate(Character& character) override;
    void onEntry(Session& session) override;

    /// A time of one of the day's ways (a `TrumpDefine::WayType`): it counts and brings the way's experience, up to
    /// the times a day offers.
    void count(Session& session, int way);
    /// A dungeon passed whole is a time of the way of its kind, where it has one.
    void countDungeon(Session& session, int dupType);

private:
    void onInfo(Session& session, const CS_TRUMP_INFO&);
    void onUpgrade(Session& session, const CS_TRUMP_UPGRADE&);
    void onDayAward(Session& session, const CS_TRUMP_GET_DAY_AWARD&);
    void onRetrieve(Session& session, const CS_TRUMP_GET_RETRIEVE& request);

    /// Experience that also counts towards the day award.
    void gain(Session& session, std::int64_t exp);
    /// Brought up to today first: the day's power and award start again on each new day.
    SC_TRUMP_INFO& treasureOf(Session& session);
    void onNewDay(std::int64_t day);
    void onTaskHandedIn(Session& session, int taskType);
    void addBonuses(Character& character, Strength& strength);
    /// What can be bought back on a new day, from what was done on the character's last one.
    static std::vector<int> missedWays(const std::vector<TrumpWayRecord>& done, bool wasYesterday);
};

}  // namespace dev
