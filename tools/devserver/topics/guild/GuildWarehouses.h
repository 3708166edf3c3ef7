// The guild warehouse: items from the guild boss and from GM commands, handed out by officers or asked for by
// members, each move entered in the day's log. Officers who look at it get the first page again after a change.
#pragma once

#include <set>
#include <string>

#include "devserver/server/Server.h"
#include "devserver/topics/guild/GuildStore.h"
#include "protocol/GuildProtocol.h"

namespace dev {

class GuildWarehouses : public Topic {
public:
    static constexpr int PAGE_SIZE = 140;
    /// What a member needs to be handed an item, and applications a member may make a day.
    static constexpr std::int64_t ASSIGN_CONTRIBUTION = 3000;
    static constexpr int DAILY_APPLIES = 3;

    explicit GuildWarehouses(Server& server);

    void onEntry(Session& session) override;
    void onLeave(Session& session) override { _looking.erase(session.character->id()); }

    /// Adds items to a guild's warehouse, as the boss's kill and GM commands do.
    void store(Guild& guild, const std::vector<GuildAwardRecord>& items);
    int appliesLeft(Session& session);
    /// A member has left: what he asked for is no longer his to be given.
    void forget(Guild& guild, const std::string& playerId);
    /// A member's rank changed: an officer sees the pending applications, anyone else none.
    void rankChanged(Session& session, Guild& guild);

private:
    void onPage(Session& session, const CS_GUILD_WAREHOUSE& request);
    void onCapacity(Session& session, const CS_GUILD_WAREHOUSE_CAPACITY&);
    void onAssign(Session& session, const CS_GUILD_WAREHOUSE_ASSIGN& request);
    void onApply(Session& session, const CS_GUILD_WAREHOUSE_APPLY& request);
    bool isFitReason(const std::string& reason);
    void onAgree(Session& session, const CS_GUILD_WAREHOUSE_APPLY_AGREE& request);
    void onRefuse(Session& session, const CS_GUILD_WAREHOUSE_APPLY_REFUSE& request);
    void onLog(Session& session, const CS_GUILD_WAREHOUSE_ASSIGN_LIST& request);

    Ptr<Guild> guildOf(Session& session);
    bool isOfficer(Guild& guild, const std::string& playerId);
    Ptr<GuildWarehouseRecord> entryOf(Guild& guild, std::int64_t id);
    /// Takes the count out of the warehouse and gives it to the member: into the bag when here, else by mail.
    void handOut(Guild& guild, GuildWarehouseRecord& entry, std::int64_t count, const std::string& playerId);
    void logMove(Guild& guild, const std::string& playerId, GuildAwardRecord award);
    void grant(Guild& guild, const WarehouseApply& apply, int state);

    void sendPage(Session& session, Guild& guild, int page);
    void tellChange(Guild& guild);
    /// The applications that wait for an officer, as the officers' list shows them.
    static SC_GUILD_WAREHOUSE_APPLY_LIST pendingOf(const Guild& guild);
    void tellApplies(Guild& guild);
    void tellOwnApplies(Guild& guild, const std::string& playerId);
    void addGmCommands();

    /// Who has asked for a page since entering: they are sent page 1 after a change.
    std::set<std::string> _looking;
};

}  // namespace dev
