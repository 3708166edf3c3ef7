// The guild pet war's tabbed lists: the rankings before and during the war, the results after it, and the awards
// by place.
#pragma once

#include <vector>

#include "layout/PetContendAward.h"
#include "layout/PetContendRank.h"
#include "layout/PetContendRankLine.h"
#include "layout/PetContendResult.h"
#include "protocol/PetGuildWarProtocol.h"
#include "zelgame/common/frames/FramedView.h"

namespace zel {
class Checkbox;
}

/// The rows of the war's lists, shown from the last entry to the first.
namespace WarRankRows {
/// A medal for places 1 to 3 at state place - 1, else the number; 0 is not ranked.
void showPlace(const layout::PetContendRankLine& line, int place);
void showPersonal(const layout::PetContendRankLine& line, const GuildWarPersonalRank& rank, bool guildRule);
void showGuild(const layout::PetContendRankLine& line, const GuildWarGuildRank& rank, bool guildRule);
void showMember(const layout::PetContendRankLine& line, const GuildWarMemberRank& rank);
/// The result window's rule: an empty name shows as not in a guild.
std::string guildNameOf(const std::string& name);
}  // namespace WarRankRows

class PetGuildWarRankView : public UnFullScreenViewMaster<layout::PetContendRank> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void choose(int tab);
    void showPersonal();
    void showGuild();

    int _tab = 1;
};

class PetGuildWarResultView : public UnFullScreenViewMaster<layout::PetContendResult> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void choose(int tab);
    void showMembers();
    void showPersonal();
    void showGuild();

    int _tab = 1;
};

class PetGuildWarAwardView : public UnFullScreenViewMaster<layout::PetContendAward> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();

private:
    void bindAllEvents() override;
    void choose(int tab);
    void showPersonalAwards();
    void showGuildAwards();

    int _tab = 1;
};
