// Dig chests: each member's record of qualities, digs and chests, the calls for help that reach the online mates, and
// the helps themselves, which bots give too after a while.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "devserver/server/Interval.h"
#include "devserver/server/Server.h"
#include "protocol/GuildProtocol.h"

namespace dev {

struct Guild;

class GuildDigs : public Topic {
public:
    static constexpr int FREE_REFRESHES = 3;
    static constexpr int DIGS_A_DAY = 5;
    static constexpr int DIGS_A_DAY_HIGH_VIP = 8;
    static constexpr int HELPS_A_DAY = 5;
    static constexpr std::int64_t DIG_COOLDOWN = 600;
    static constexpr std::int64_t HELP_COOLDOWN = 300;
    static constexpr std::int64_t REFRESH_PRICE = 20;
    /// Above this VIP level a member digs the larger number of chests a day.
    static constexpr int HIGH_VIP_FROM = 4;
    /// One who left a guild digs again this long after.
    static constexpr std::int64_t SETTLING_SECONDS = 24 * 3600;

    explicit GuildDigs(Server& server);

    void onEntry(Session& session) override { sendRecord(session); }
    void update(double dt) override;

private:
    void onRecord(Session& session, const CS_PLAYER_BOX&) { sendRecord(session); }
    void onRefresh(Session& session, const CS_REFRESH_BOX&);
    void onDig(Session& session, const CS_GUILD_OPEN_BOX&);
    void onClearDigCooldown(Session& session, const CS_CLEAR_OPEN_BOX_CD&);
    void onInvite(Session& session, const CS_INVITE_HELP_BOX& request);
    void onAward(Session& session, const CS_BOX_AWARD& request);
    void onHelpList(Session& session, const CS_BOX_LIST&);
    void onHelp(Session& session, const CS_HELP_BOX& request);
    void onClearHelpCooldown(Session& session, const CS_CLEAR_BOX_CD&);
    void onHelpedList(Session& session, const CS_HELPED_BOX_LIST& request);

    /// The record as kept, its day's allowances renewed and its chests opened when their time has come.
    SC_PLAYER_BOX& recordOf(Character& character);
    void sendRecord(Session& session);
    Ptr<Guild> guildOf(const std::string& playerId);
    /// Chests the character may dig in a day, by his VIP level.
    int digsADay(Character& character);
    /// Refuses a request that only a member of a guild may make; true when it was refused.
    bool refusesOutsider(Session& session, int requestId);
    /// The chests of the guild's members that called for help and wait for it.
    std::vector<GuildHelpingBoxRecord> helpListOf(Guild& guild);
    void tellHelpLists(Guild& guild);
    void helpChest(Guild& guild, Character& owner, GuildBoxRecord& chest, const std::string& helperId,
                   const std::string& helperName);
    void letBotsHelp();
    void addGmCommands();

    /// Per guild: who helped whose chest, the newest first.
    std::map<std::string, std::vector<GuildHelpedBoxRecord>> _helped;
    /// Calls for help not yet answered: chest id to the time of the call, by owner.
    std::map<std::string, std::map<std::int64_t, std::int64_t>> _calls;
    Interval _botsInterval{Interval::AT_ONCE};
};

}  // namespace dev
