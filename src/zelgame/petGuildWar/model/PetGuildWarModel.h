// The guild pet war as the server last told it: the state, who has signed up, the reports by page and live, the
// player's tally, the rankings and the lucky draw.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/PetGuildWarProtocol.h"
#include "zelgame/petGuildWar/model/PetGuildWarConst.h"

class PetGuildWarModel : public BaseModel {
public:
    /// A stage of `PetGuildWarConst::State`; 0 while nothing is known.
    int getState() const { return _state.value_or(0); }
    void setState(int state);
    int getRound() const { return _round; }
    void setRound(int round) { _round = round; }
    int getPageMax() const { return _pageMax; }
    void setPageMax(int pageMax) { _pageMax = pageMax; }
    /// The player's guild has signed up.
    bool getSignState() const { return _signState; }
    void setSignState(bool signedUp);

    const std::optional<std::vector<GuildWarSignGuild>>& getSignGuild() const { return _signGuild; }
    std::optional<std::vector<GuildWarSignGuild>>& signGuild() { return _signGuild; }
    void setSignGuild(std::vector<GuildWarSignGuild> guilds);
    void updateSignGuild(const std::vector<GuildWarSignGuild>& changed);
    void delSignGuild(const std::vector<std::string>& ids);
    const std::optional<std::vector<GuildWarSignMember>>& getSignMember() const { return _signMember; }
    std::optional<std::vector<GuildWarSignMember>>& signMember() { return _signMember; }
    void setSignMember(std::vector<GuildWarSignMember> members);
    void updateSignMember(const std::vector<GuildWarSignMember>& changed);
    void delSignMember(const std::vector<std::string>& ids);
    void clearSignMember();

    const std::vector<GuildWarPersonalRank>& getPersonalRankList() const { return _personalRanks; }
    void setPersonalRankList(std::vector<GuildWarPersonalRank> ranks);
    const std::vector<GuildWarGuildRank>& getGuildRankList() const { return _guildRanks; }
    void setGuildRankList(std::vector<GuildWarGuildRank> ranks);
    const std::optional<GuildWarPersonalRank>& getMyPersonalRank() const { return _myPersonalRank; }
    void setMyPersonalRank(const GuildWarPersonalRank& rank);
    const std::optional<GuildWarGuildRank>& getMyGuildRank() const { return _myGuildRank; }
    void setMyGuildRank(const GuildWarGuildRank& rank);
    const std::vector<GuildWarMemberRank>& getSelfGuildMemberRank() const { return _memberRanks; }
    void setSelfGuildMemberRank(std::vector<GuildWarMemberRank> ranks);

    /// By position from 1; live reports stand at the front.
    const std::map<int, GuildWarReport>& getAllReportMap() const { return _allReports; }
    std::vector<GuildWarReport> getAllReport() const;
    const std::vector<GuildWarReport>& getGuildReport() const;
    const std::vector<GuildWarReport>& getPersonalReport() const;
    bool hasGuildReport() const { return _guildReports.has_value(); }
    void setRoundReport(int page, const std::vector<GuildWarReport>& reports);
    void addReport(const GuildWarReport& report);
    void setSelfGuildReport(std::vector<GuildWarReport> reports);
    /// The page to ask for next; none below the first page.
    std::vector<int> nextPages() const;

    int getKillTotal() const { return _killTotal.value_or(0); }
    std::int64_t getContribution() const { return _contribution; }
    bool getIsOver() const { return _isOver; }

    void setLuckyPlayer(std::string id, std::string name);
    void setLastLuckyPlayer(std::string id, std::string name);
    void setCandidateList(std::vector<std::string> names) { _candidates = std::move(names); }
    const std::string& getLuckyPlayerID() const { return _luckyId; }
    const std::string& getLuckyPlayerName() const { return _luckyName; }
    const std::string& getLastLuckyPlayerName() const { return _lastLuckyName; }
    /// The reel's names, from the cycle of the candidates and the winner last; cells count from 1.
    std::string getInitCandidate(int cell) const;
    std::string getRandomCandidate(int cell);
    int getRandomKey() const { return _randomKey; }

    /// What a new war starts without; the state, the rankings and the lucky draw stay.
    void clear();

private:
    bool involvesPlayer(const GuildWarReport& report) const;
    bool involvesGuild(const GuildWarReport& report) const;
    void tally(const GuildWarReport& report);
    std::string slotName(int slot) const;

    std::optional<int> _state;
    int _round = 0;
    int _pageMax = 0;
    bool _signState = false;
    std::optional<std::vector<GuildWarSignGuild>> _signGuild;
    std::optional<std::vector<GuildWarSignMember>> _signMember;
    std::vector<GuildWarPersonalRank> _personalRanks;
    std::vector<GuildWarGuildRank> _guildRanks;
    std::optional<GuildWarPersonalRank> _myPersonalRank;
    std::optional<GuildWarGuildRank> _myGuildRank;
    std::vector<GuildWarMemberRank> _memberRanks;
    std::map<int, GuildWarReport> _allReports;
    std::optional<std::vector<GuildWarReport>> _guildReports;
    std::optional<std::vector<GuildWarReport>> _personalReports;
    std::optional<GuildWarReport> _lastReport;
    std::optional<int> _killTotal;
    std::int64_t _contribution = 0;
    bool _isOver = false;
    std::string _luckyId = "0";
    std::string _luckyName;
    std::string _lastLuckyId = "0";
    std::string _lastLuckyName;
    std::optional<std::vector<std::string>> _candidates;
    int _randomKey = 0;
};
