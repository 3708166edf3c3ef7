// The guilds of the whole server, shared by every character and bot, and saved beside the characters.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/GuildProtocol.h"

class Random;

namespace dev {

/// An application for a warehouse item, until an officer answers it.
struct WarehouseApply {
    std::string playerId;
    std::int64_t entryId = 0;
    std::int64_t time = 0;
    GuildWarehouseApplyRecord record;
};

/// How far the guild's members have fed its boss: its stage (a row of the boss table; 0 the first) and the food
/// towards the next, and today's feeding by member.
struct GuildBossFeeding {
    int tid = 0;
    std::int64_t exp = 0;
    std::int64_t day = 0;
    std::map<std::string, std::int64_t> fedToday;
};

struct Guild {
    /// Member count, fight and rank are worked out from the rest.
    GuildRecord record;
    std::vector<GuildMemberRecord> members;
    std::vector<GuildApplyRecord> applies;
    bool autoAccept = false;
    bool renameFree = false;
    /// The impeachment that is open: who opened it, when it ends, who has voted. "0" when none is.
    std::string impeachBy = "0";
    std::int64_t impeachEnd = 0;
    std::set<std::string> voters;
    /// The warehouse's items, its pending applications, each member's own, and the log of what went out by day.
    std::vector<GuildWarehouseRecord> warehouse;
    std::vector<WarehouseApply> warehouseApplies;
    std::map<std::string, std::vector<GuildWarehouseMyApplyRecord>> ownApplies;
    std::vector<GuildWarehouseLogDay> warehouseLog;
    std::int64_t lastWarehouseId = 0;
    GuildBossFeeding boss;

    Ptr<GuildMemberRecord> member(const std::string& playerId);
    Ptr<GuildMemberRecord> master();
    int countOf(int rank) const;
};

class GuildStore {
public:
    /// The sample guilds have the ids that follow it, in their order.
    static constexpr std::int64_t FIRST_ID = 100;

    /// With an empty folder nothing is saved.
    explicit GuildStore(std::string folder);

    /// Makes the sample guilds when none were saved.
    void seed(Random& random, std::int64_t now);
    void save() const;

    Ptr<Guild> find(const std::string& guildId);
    /// The guild that has this player as a member.
    Ptr<Guild> guildOf(const std::string& playerId);
    Guild& create(const std::string& name, int level);
    void dissolve(const std::string& guildId);
    bool isNameTaken(const std::string& name) const;
    /// By fight, the strongest first; `record.rank` follows.
    std::vector<Ptr<Guild>> ranked();
    std::map<std::string, Guild>& all() { return _guilds; }

private:
    std::string _folder;
    std::map<std::string, Guild> _guilds;
    std::int64_t _lastId = FIRST_ID;
};

/// Member cap of a level, from the guild table, with its bonus on a server that was merged; 0 for a level without a
/// row.
int guildCap(int level, bool isMerged);

}  // namespace dev
