// The state of the tower competition: the player's progress and the contest's leaders as the server last reported
// them. Every store goes through one change rule a field; its events are dispatched on the model itself.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/ProtocolType.h"
#include "schema/tower_pvp.h"

struct SC_PVPPT_PERSON_INFO;
struct SC_PVPPT_SCORE;
struct SC_PVPPT_TOP_INFO;
template <class Value>
struct TowerFieldRule;

/// The fields, at their starting values. Ids are text, "0" nobody; names start as the vacant placeholder.
struct TowerState {
    int curKillNum = 0;
    int limitNum = 0;
    int remainDeadCount = 0;
    /// -1 until a score is reported.
    int score = -1;
    int awardState = 0;
    int curFloor = 0;
    int topFloor = 0;
    int selfMaxFloor = 0;
    int showCtn = 0;
    std::pair<int, int> beKillPlayerPos{0, 0};
    std::string topPlayerId = "0";
    std::string topPlayerName;
    /// Seconds to the next box; negative once it is past.
    std::int64_t boxTime = 0;
    std::string curFlogPlayerId = "0";
    std::string curFlogPlayerName;
    std::string fristPlayerId = "0";
    std::string fristPlayerName;
    int fristPlayerFloor = 0;
    std::int64_t maxBoxTime = 0;
};

class TowerPVPModel : public BaseModel {
public:
    TowerPVPModel();

    void initData() { clearData(); }
    void clearData();

    void parseTraceInfo(const SC_PVPPT_PERSON_INFO& info);
    void updateScore(const SC_PVPPT_SCORE& score);
    void parseTopInfo(const SC_PVPPT_TOP_INFO& info);
    void updateCurBoxInfo(const std::string& playerId, const std::string& playerName);

    // The single-field setters.
    void setCurKillNum(int kills);
    void setRemainDeadCount(int deaths);
    void setScore(int score);
    void setAwardState(int state);
    void setCurFloor(int floor);
    void setBeKillPlayerPos(int x, int y);
    void setShowCtn(int streak);

    int getCur_kill_num() const { return _state.curKillNum; }
    int getLimit_num() const { return _state.limitNum; }
    int getRemain_dead_count() const { return _state.remainDeadCount; }
    int getScore() const { return _state.score; }
    int getAward_state() const { return _state.awardState; }
    int getCur_floor() const { return _state.curFloor; }
    int getTop_floor() const { return _state.topFloor; }
    int getSelf_max_floor() const { return _state.selfMaxFloor; }
    int getShowCtn() const { return _state.showCtn; }
    std::pair<int, int> getBeKillPlayerPos() const { return _state.beKillPlayerPos; }
    const std::string& getTop_player_id() const { return _state.topPlayerId; }
    const std::string& getTop_player_name() const { return _state.topPlayerName; }
    std::int64_t getBox_time() const { return _state.boxTime; }
    const std::string& getCur_flog_player_id() const { return _state.curFlogPlayerId; }
    const std::string& getCur_flog_player_name() const { return _state.curFlogPlayerName; }
    const std::string& getFrist_player_id() const { return _state.fristPlayerId; }
    const std::string& getFrist_player_name() const { return _state.fristPlayerName; }
    int getFrist_player_floor() const { return _state.fristPlayerFloor; }
    std::int64_t getMax_box_time() const { return _state.maxBoxTime; }

    // The award tables.
    /// The award for first reaching a floor; empty for a floor without a row.
    static std::vector<RewardRecord> getOneFloorAwardList(int floor);
    /// The award of the first level band whose level is not below the player's; empty above the last band.
    static std::vector<RewardRecord> getAwardList(const std::vector<LdzzLevelAward>& bands, int playerLevel);
    /// The point stage shown for the state the server reports: at most the top floor minus one, 0 for none.
    static int shownPointStage(int awardState);
    /// Whether every point stage is collected.
    static bool isEveryPointStageCollected(int awardState);
    /// A point stage's row; none for a stage outside the table.
    static Ptr<const LdzzJifenAwardRow> getPointStage(int stage);

private:
    template <class Value>
    friend struct TowerFieldRule;
    template <class Value>
    void store(const TowerFieldRule<Value>& rule, Value value);
    void setName(const TowerFieldRule<std::string>& rule, const std::string& name);

    TowerState _state;
};
