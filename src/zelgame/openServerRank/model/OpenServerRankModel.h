// What the server last told of the running speed rank: its panel as it came, and whether the personal rank window
// shows players' full looks.
#pragma once

#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/OpenServerRankProtocol.h"

class OpenServerRankModel : public BaseModel {
public:
    /// Replaces the whole panel; the windows' events follow.
    void setOpenServerRankPanelData(const SC_SPEED_RANK_PANEL& panel);
    /// Marks the rows of `sort` claimed when the claim is of the stored race; false (and nothing fired) otherwise.
    bool updateSpeedRankAward(int rankType, int sort);
    bool isCanReceiveAward() const;
    /// Back to the state before the first panel; the show-all flag lives for the whole run.
    void clear() { _panel = {}; }

    int getRankType() const { return _panel.rank_type; }
    int getInsteadRankType() const { return _panel.instead_rank_type; }
    int getSelfRank() const { return _panel.self_rank; }
    std::int64_t getCdTime() const { return _panel.cd_time; }
    std::int64_t getProgress() const { return _panel.progress; }
    std::int64_t getOldMaxfight() const { return _panel.old_maxfight; }
    std::int64_t getCurMaxfight() const { return _panel.cur_maxfight; }
    const std::string& getNo1Name() const { return _panel.no1_name; }
    int getActivityTime() const { return _panel.activity_time; }
    /// The caption's picture; none for a name that is not bare.
    std::string getPetTitle() const;
    std::vector<SpeedRankAwardRow>& getRankAwardList() { return _panel.rank_award_list; }
    const std::vector<SpeedRankAwardRow>& getRankAwardList() const { return _panel.rank_award_list; }

    /// The comma lists of the panel, without their empty pieces.
    std::vector<std::string> getLinkIDList() const;
    std::vector<std::string> getLinkIconImageList() const;
    std::vector<std::string> getLinkNameList() const;
    std::vector<std::string> getPetModelIdList() const;
    std::vector<std::string> getTitleIDList() const;

    void setIsShowAllModel(bool flag) { _isShowAllModel = flag; }
    bool getIsShowAllModel() const { return _isShowAllModel; }

private:
    SC_SPEED_RANK_PANEL _panel;
    bool _isShowAllModel = true;
};
