// The guild pet war on the activity hall's schedule: members of the guilds sign up on its day until half an hour
// before it starts, and while it runs a battle between signed-up players of different guilds comes every few
// seconds; losers drop out. At its end every signed-up player is sent his place's and his guild's place's awards,
// and a lucky player is drawn from the candidates. Subscribed players hear sign-ups and battles as they happen.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devserver/server/Interval.h"
#include "devserver/server/Server.h"
#include "devserver/topics/petFight/BattleSimulator.h"
#include "protocol/PetGuildWarProtocol.h"
#include "protocol/ProtocolType.h"

namespace dev {

class PetGuildWar : public Topic {
public:
    static constexpr double SECONDS_BETWEEN_BATTLES = 4;
    static constexpr int BOT_SIGN_UPS_PER_GUILD = 3;
    static constexpr std::size_t MOST_CANDIDATES = 8;
    static constexpr double SECONDS_BETWEEN_LEAVER_CHECKS = 1;

    explicit PetGuildWar(Server& server);

    void onEntry(Session& session) override;
    void onLeave(Session& session) override;
    void update(double dt) override;
    /// The war's state by the hall's schedule: signing up, running, or ended (also between wars).
    int state() const;

private:
    /// One signed-up fighter, a character or a generated member of a sample guild.
    struct Fighter {
        std::string playerId;
        std::string name;
        std::string guildId;
        std::string guildName;
        int guildJob = 5;
        int vip = 0;
        std::optional<int> seed;
        std::int64_t score = 0;
        std::int64_t contribution = 0;
        int kills = 0;
        bool isOut = false;
    };

    void onView(Session& session, const CS_PET_GUILD_WAR_VIEW&);
    void onJoin(Session& session, const CS_PET_GUILD_WAR_JOIN& request);
    void onSubscribe(Session& session, const CS_REALTIME_UPDATE_PET_WAR_JOIN&);
    void onUnsubscribe(Session& session, const CS_CLOSE_REALTIME_UPDATE_PET_WAR_JOIN&);
    void onPage(Session& session, const CS_ROUND_REPORT& request);
    void onOwnGuildReports(Session& session, const CS_SELF_GUILD_REPORT&);
    void onPersonalRanks(Session& session, const CS_PERSON_RANK_LIST&);
    void onGuildRanks(Session& session, const CS_GUILD_RANK_LIST&);
    void onOwnRanks(Session& session, const CS_MY_RANK_INFO&);
    void onMemberRanks(Session& session, const CS_SELF_GUILD_MEMBER_RANK&);
    void addGmCommands();

    void changeState(int next);
    /// A character signs up as a member of his guild: one who has left it before the war begins is signed up no more.
    void dropLeavers();
    void startSignUp();
    void signUpBots();
    void fightOnce();
    /// Scores a bout: the loser is out of the war.
    void settle(Fighter& winner, Fighter& loser);
    /// The line of the war's report on a bout, after it was settled.
    static GuildWarReport reportOf(std::int64_t reportId, const Fighter& attacker, const Fighter& defender,
                                   bool attackerWon);
    void drawLucky();
    /// Mails each signed-up player the awards of his place and of his guild's place.
    void payRankAwards();
    void mailTo(const std::string& playerId, const std::string& title, const std::string& text,
                const std::vector<RewardRecord>& awards);
    SimCamp campOf(const Fighter& fighter) const;
    SC_ROUND_INFO roundInfo() const;
    /// Who has signed up, as the player sees it: every guild, the members of his own, and whether he is one.
    SC_PET_GUILD_WAR_VIEW viewOf(Session& session) const;
    int pageMax() const;
    std::vector<GuildWarSignGuild> signedGuilds() const;
    std::vector<GuildWarSignMember> signedMembersOf(const std::string& guildId) const;
    GuildWarSignMember memberOf(const Fighter& fighter) const;
    std::vector<GuildWarPersonalRank> personalRanks() const;
    std::vector<GuildWarGuildRank> guildRanks() const;
    void tellGuildChange(const std::string& guildId, const std::optional<std::string>& removedPlayer);
    std::string guildIdOf(Session& session) const;

    int _state = 0;
    int _round = 0;
    Interval _battleInterval;
    Interval _leaverInterval;
    std::vector<Fighter> _fighters;
    /// The newest first.
    std::vector<GuildWarReport> _reports;
    std::set<Session*> _subscribed;
    std::string _luckyId = "0";
    std::string _luckyName;
};

}  // namespace dev
