// The guild pet war's tabbed lists: the rankings before and during the war, the results after it, and the awards
// by place.
#pragma once

#include <vector>

#include "layout/PetContendAward.h"
#include "layout/PetContendRank.h"
#include "layout/PetContendRankLine.h"
#include "layout/PetContendResult.h"
#include "protocol/PetGuildWarProtocol.h"
#include "zelgame/common/frames/SmallTabWindow.h"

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

class PetGuildWarRankView : public SmallTabWindow<layout::PetContendRank> {
public:
    explicit PetGuildWarRankView(const ViewContext& context);

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void selectTab(int tab) override;
    void showPersonal();
    void showGuild();
};

class PetGuildWarResultView : public SmallTabWindow<layout::PetContendResult> {
public:
    explicit PetGuildWarResultView(const ViewContext& context);

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void selectTab(int tab) override;
    void showMembers();
    void showPersonal();
    void showGuild();
};

class PetGuildWarAwardView : public SmallTabWindow<layout::PetContendAward> {
public:
    explicit PetGuildWarAwardView(const ViewContext& context);

private:
    void selectTab(int tab) override;
    void showPersonalAwards();
    void showGuildAwards();
};
