// The guild pet war while it runs: its battles under three filters with their replays, both rankings with the
// player's own entries, and the player's tally. Live reports come in while it is open.
#pragma once

#include <string>
#include <vector>

#include "layout/PetContendActuralresult.h"
#include "layout/PetContendRankLine.h"
#include "protocol/PetGuildWarProtocol.h"
#include "zelgame/common/frames/FramedView.h"

namespace zel {
struct ItemEvent;
}

/// One battle's two lines, told from the winner's side, or from the own side under the own filters.
struct WarReportLines {
    std::string first;
    std::string second;
    bool canReplay = false;

    static WarReportLines of(const GuildWarReport& report, int filter, const std::string& playerName,
                             const std::string& guildName);
};

class PetGuildWarReportView : public UnFullScreenViewMaster<layout::PetContendActuralresult> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override;

    /// The personal and the guild ranking's rows; shared with the rank and result windows.
    static void fillPersonal(const layout::PetContendRankLine& line, const GuildWarPersonalRank& rank);
    static void fillGuild(const layout::PetContendRankLine& line, const GuildWarGuildRank& rank);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void choose(int filter);
    void showReports();
    void onReportAdd(const zel::ItemEvent& event);
    void showPersonalRanks();
    void showGuildRanks();
    void showOwnEntries();
    void showOverview();

    int _filter = 1;
    std::vector<GuildWarReport> _shown;
};
