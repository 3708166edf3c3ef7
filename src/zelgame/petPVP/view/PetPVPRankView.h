// The arena's first hundred places, from which the first three can be challenged, and the player's own row.
#pragma once

#include "layout/PetBattleRanking.h"
#include "layout/PetRankLine.h"
#include "zelgame/common/frames/FramedView.h"

struct PetPVPRankRow;
namespace zel {
struct ItemEvent;
}

class PetPVPRankView : public UnFullScreenViewMaster<layout::PetBattleRanking> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void showList();
    void showOwnRow();
    void onLineAdd(const zel::ItemEvent& event);
    /// The own row is filled without a stripe or a fight button of its own.
    void fillLine(const layout::PetRankLine& line, const PetPVPRankRow& row, bool isOwn);
    void pressFight(const PetPVPRankRow& row);

    std::vector<PetPVPRankRow> _rows;
};
