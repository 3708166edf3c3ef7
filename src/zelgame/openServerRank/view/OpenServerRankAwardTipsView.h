// The extra award of a speed-rank bracket and who held the bracket on each day of the race, a day without a holder
// standing vacant.
#pragma once

#include <string>
#include <vector>

#include "layout/TipsDailyRank.h"
#include "protocol/OpenServerRankProtocol.h"
#include "zelgame/common/frames/FramedView.h"

struct SpeedRankAwardTipsData {
    int rank = 0;  // the bracket's position, from 1
    std::vector<RewardRecord> awardList;
    std::vector<SpeedRankDailyHolder> daily_award;
    std::string rankTitle;
};

namespace SpeedRankAwardTips {

inline constexpr const char* VACANT = "虚位以待";
/// A race longer than a month still gets at most this many placeholders.
inline constexpr int LONGEST_RACE = 31;
/// Adds a placeholder to the row for each day of the race without a holder, sorts its holders by day, and gives the
/// tip's awards and holders.
SpeedRankAwardTipsData completeDays(SpeedRankAwardRow& row, int days);
/// The frame's height for `lines` holders.
float frameHeight(int lines);
/// How many of `lines` holders stand in sight at once on a screen so high; the others are scrolled to.
int linesInSight(int lines, float screenHeight);

}  // namespace SpeedRankAwardTips

class OpenServerRankAwardTipsView : public UnFullScreenViewMaster<layout::TipsDailyRank> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active(const SpeedRankAwardTipsData& data);

private:
    void drawLines(const std::vector<SpeedRankDailyHolder>& holders);
};
