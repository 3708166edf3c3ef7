// The guilds: founding, finding and joining one, applications and invitations, ranks, kicks, handing over,
// impeachment, bulletin, name and welfare. The store holds them for the whole server; every change reaches the guild's
// online members, and those on a map see a member's guild change.
#pragma once

#include <map>
#include <string>

#include "devserver/server/Interval.h"
#include "devserver/server/Server.h"
#include "devserver/topics/guild/GuildStore.h"
#include "protocol/GuildProtocol.h"
#include "protocol/SceneRecords.h"

namespace dev {

struct Actor;

class Guilds : public Topic {
public:
    /// The item given in donations, beside gold.
    static constexpr int GUILD_TOKEN_TID = 2080001;
    /// The day on which the character last took the guild's daily welfare.
    static constexpr const char* WELFARE_DAY_KEY = "guildWelfareDay";
    /// When the character last left a guild, in server seconds.
    static constexpr const char* QUIT_TIME_KEY = "guildQuitTime";

    explicit Guilds(Server& server);
    ~Guilds() override { _store.save(); }

    void onCreate(Character& character) override;
    void onEntry(Session& session) override;
    void onLeave(Session& session) override;
    void update(double dt) override;

    /// Whether the player belongs to a guild: the guild auction is for them.
    bool isInGuild(const std::string& playerId) { return static_cast<bool>(_store.guildOf(playerId)); }
    /// Makes a bot a member of a sample guild with room, or leaves it without one.
    void enrolBot(Actor& bot);
    GuildStore& store() { return _store; }
    /// Adds to the member's guild contribution, of all time and of the day, whether or not he is here.
    void addContribution(Character& character, std::int64_t amount);

private:
    struct Invitation {
        std::string guildId;
        std::string playerId;
    };

    // Requests.
    void onList(Session& session, const CS_GUILD_LIST& request);
    void onCreateGuild(Session& session, const CS_CREATE_GUILD& request);
    void onApply(Session& session, const CS_APPLY_GUILD& request);
    void onQuickApply(Session& session, const CS_QUICK_APPLY&);
    void onAgree(Session& session, const CS_AGREE_GUILD_APPLY& request);
    void onRefuse(Session& session, const CS_REFUSE_GUILD_APPLY& request);
    void onOption(Session& session, const CS_CHANGE_GUILD_OPTION& request);
    void onInvite(Session& session, const CS_GUILD_INVITE& request);
    void onAgreeInvite(Session& session, const CS_AGREE_GUILD_INVITE& request);
    void onInfo(Session& session, const CS_GUILD_INFO&);
    void onManageJob(Session& session, const CS_MANAGE_JOB& request);
    void onKick(Session& session, const CS_KICK_MEMBER& request);
    void onDemise(Session& session, const CS_MASTER_DEMISE& request);
    void onQuit(Session& session, const CS_QUIT_GUILD&);
    void onImpeach(Session& session, const CS_GUILD_IMPEACH&);
    void onImpeachAgree(Session& session, const CS_GUILD_IMPEACH_AGREE&);
    void onImpeachInfo(Session& session, const CS_GUILD_IMPEACH_INFO&);
    void onNotice(Session& session, const CS_CHANGE_GUILD_NOTICE& request);
    void onRename(Session& session, const CS_RENAME& request);
    void onNameInfo(Session& session, const CS_CHANGE_NAME_INFO&);
    void onAward(Session& session, const CS_GUILD_AWARD&);
    void onDonate(Session& session, const CS_PLAYER_DONATE& request);

    // What members are told.
    void sendPlayerGuild(Session& session);
    void sendGuildInfo(Guild& guild, Session& session);
    void sendAll(Session& session, Guild& guild);
    void tellMembers(Guild& guild, const std::function<void(Session&)>& tell, const std::string& but = {});
    void tellMemberUpdate(Guild& guild, const GuildMemberRecord& member);
    void refreshMember(Session& session);
    /// Sends the guild's record to every online member, after its bulletin, name or head count changed.
    void tellGuildInfo(Guild& guild);
    void tellApplies(Guild& guild);
    void tellMyApplies(const std::string& playerId);
    void tellImpeachment(Guild& guild);
    void showOnMap(const std::string& playerId);

    // Changes.
    int rankOf(const std::string& playerId);
    GuildMemberRecord memberRecordOf(Session& session) const;
    GuildMemberRecord awayMemberOf(const Guild& guild, const std::string& playerId) const;
    GuildApplyRecord applicationOf(Session& session) const;
    void addApplication(Guild& guild, GuildApplyRecord apply);
    /// One who has a guild now applies nowhere: his applications go, and the officers who saw them are told.
    void withdrawApplications(const std::string& playerId);
    bool hasRoom(const Guild& guild) const;
    void join(Guild& guild, const std::string& playerId);
    void leave(Guild& guild, const std::string& playerId, int reason);
    /// The guild's side of one gone: dissolved when empty, else his fellows told, and his warehouse requests and vote
    /// dropped.
    void settleDeparture(Guild& guild, const std::string& playerId, int reason);
    void setRank(Guild& guild, GuildMemberRecord& member, int rank);
    void closeImpeachment(Guild& guild);
    int kicksLeft(Session& session, const Guild& guild);
    std::int64_t tokensLeftToday(Session& session);
    void sendTodayToken(Session& session);
    /// At midnight: the members' contributions of the day start again at 0.
    void startDonationDay();

    // The bots' part.
    /// What a start finds of the last run: its bots gone, and its characters off line.
    void settleLastRun();
    /// A bot of the world joins as a member, with what its looks show of it.
    static void seatBot(Guild& guild, const Actor& bot, MapPlayerRecord& looks);
    void acceptByBotMaster(const std::string& guildId, const std::string& playerId);
    void letBotsApply();
    void letBotsComeAndGo();
    /// One who applies of his own accord, not a player of the server, with the next number and the fight of his level.
    GuildApplyRecord wandererApplication(int level);

    // The game master's commands.
    void addGmCommands();
    /// What a command changed, to its player and on his map.
    void refreshAfterGm(Session& session, Guild& guild);
    /// Out of the guild that the player is in, unless it is the one he stays in, with no word to him, whom the command
    /// puts into another at once. Its members see him go; a master's seat passes to the highest rank left.
    void leaveForGm(const std::string& playerId, const Guild* staying = nullptr);
    /// Into the n-th sample guild, with a rank from the master (1) to a member.
    void joinSampleGuild(Session& session, int number, int rank);
    /// Master of a new guild with members and applications.
    void foundDemoGuild(Session& session);

    /// Whether a name or bulletin holds a forbidden word, by the client's own list, or a control character.
    bool isForbidden(const std::string& text) const;
    /// The same for a name, which also may not begin or end with a blank.
    bool isForbiddenName(const std::string& name) const;

    GuildStore _store;
    std::map<std::string, Invitation> _invitations;
    int _lastInvitation = 0;
    int _lastApplicant = 0;
    Interval _botsApplyInterval{Interval::AT_ONCE};
    Interval _botsMoveInterval{Interval::AT_ONCE};
    Interval _saveInterval{Interval::AT_ONCE};
};

}  // namespace dev
