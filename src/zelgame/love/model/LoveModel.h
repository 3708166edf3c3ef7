// The love track: the love value, the claimed stages and the tasks of the four pet activities, as the server reports
// them, and what the windows show of them.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/PlayerProtocol.h"
#include "schema/love.h"

struct LoveTypeSummary {
    int type = 0;
    std::string name;
    std::string icon;
    int totalProgress = 0;
    int curProgress = 0;
    int totalLoveVal = 0;
    int curLoveVal = 0;
};

struct LoveStagePanel {
    int stageVal = 0;
    /// Rich text.
    std::string name;
    int effectId = 0;
    std::string fight;
    int awardId = 0;
    std::string img;
    int state = 0;
    std::string desc;
    int curLoveVal = 0;
    int totalLoveVal = 0;
    bool leftShow = true;
    bool rightShow = true;
    bool leftRed = false;
    bool rightRed = false;
};

struct LoveTaskAward {
    int itemTid = 0;
    std::int64_t cnt = 0;
    int isBind = 0;
    std::int64_t expTime = 0;
};

struct LoveTaskRow {
    int id = 0;
    std::string desc;
    int curProgress = 0;
    int totalProgress = 0;
    int getVal = 0;
    int state = 0;
    std::string progressStr;
    std::string getValStr;
    std::vector<LoveTaskAward> awards;
    int order = 0;
};

struct LoveTopInfo {
    std::string desc;
    std::string icon;
    std::string titleIcon;
};

struct LoveStageIndex {
    int index = 0;
    bool isClaimable = false;
};

class LoveModel : public BaseModel {
public:
    LoveModel() { initConfig(); }

    void initLoveInfo(int loveValue, const std::vector<int>& claimedStages, const std::vector<LoveTaskRecord>& tasks);
    void afterGetLoveTaskAward(int taskId);
    void afterGetLoveStageAward(int stage);
    void updateLoveInfo(int loveValue, const std::vector<LoveTaskRecord>& tasks);

    int getLoveValue() const { return _loveVal; }
    std::vector<LoveTypeSummary> getTypeInfoList() const;
    /// The first stage not claimed yet, and whether it can be; the last when all are claimed.
    LoveStageIndex getNextLoveStageIndex() const;
    /// The stages that the overview lets the player browse: up to the first not reached.
    int getMaxShowStageIndex() const;
    int getStageCount() const { return static_cast<int>(_stageConfig.size()); }
    /// Empty without a stage at the index.
    std::optional<LoveStagePanel> getStageAwardPanelData(int index) const;
    std::optional<int> getEffectIdByStageIndex(int index) const;
    /// The stage's picture under icons/love/, or empty.
    std::string getImageByStageIndex(int index) const;
    bool isHaveStageAward() const;
    bool isHaveAwardOnLoveType(int type) const;
    std::vector<LoveTaskRow> getTaskInfoList(int type) const;
    LoveTopInfo getTopInfoOnTab(int type) const;
    Ptr<const QingyuanCfgRow> getLoveTaskConfig(int taskId) const;
    std::optional<int> getLoveTaskType(int taskId) const;
    bool isNeedRefreshListOnTab() const { return _isNeedRefreshOnTab; }
    void setAlreadyRefreshOnTab() { _isNeedRefreshOnTab = false; }
    void setNeedRefreshOnTab() { _isNeedRefreshOnTab = true; }

private:
    struct TaskState {
        int cnt = 0;
        int state = 0;
    };

    void initConfig();
    /// False for a task that the table lacks.
    bool applyRecord(const LoveTaskRecord& record);
    Ptr<const QingyuanStageAwardRow> stageAt(int index) const;
    bool isClaimed(const QingyuanStageAwardRow& stage) const;
    bool isClaimable(const QingyuanStageAwardRow& stage) const;

    int _loveVal = 0;
    std::set<int> _stageAwardGotTab;
    std::map<int, TaskState> _loveTaskTab;
    std::map<int, std::vector<const QingyuanCfgRow*>> _typeConfig;
    std::vector<const QingyuanStageAwardRow*> _stageConfig;
    bool _isNeedRefreshOnTab = true;
};
