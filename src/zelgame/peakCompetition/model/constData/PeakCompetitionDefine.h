// Constants of the peak competition: its stages, their texts and pictures, and the tabs of its windows.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace PeakCompetitionDefine {

/// The competition's stage as the server numbers it.
namespace Stage {
constexpr int OVER = 0;
constexpr int MULTI_COMBAT_PREPARE = 1;
constexpr int MULTI_COMBAT = 2;
constexpr int QUARTER_FINAL_PREPARE = 3;
constexpr int QUARTER_FINAL = 4;
constexpr int SEMI_FINAL_PREPARE = 5;
constexpr int SEMI_FINAL = 6;
constexpr int FINAL_PREPARE = 7;
constexpr int FINAL = 8;
constexpr int LAST = FINAL;
}  // namespace Stage

constexpr bool isPrepareStage(int stage) {
    return stage >= Stage::MULTI_COMBAT_PREPARE && stage <= Stage::LAST && stage % 2 == 1;
}
constexpr bool isInProgressStage(int stage) {
    return stage >= Stage::MULTI_COMBAT && stage <= Stage::LAST && stage % 2 == 0;
}
constexpr bool isOverStage(int stage) {
    return stage == Stage::OVER;
}

/// The battle royale's PK modes.
namespace Mode {
constexpr int NONE = 0;
constexpr int FORCE = 1;
constexpr int ALL_ANNOUNCED = 2;
constexpr int ALL = 3;
}  // namespace Mode

/// A stage's description, 1 to 10; empty outside.
const std::string& stageDesc(int stage);
/// The player's own status line, 0 to 4; empty outside.
const std::string& myStatusDesc(int status);
/// The picture of a knockout preparing stage (3, 5, 7), of a running stage (2, 4, 6, 8); empty otherwise.
std::string_view prepareStageImgUrl(int stage);
std::string_view inProgressStageImgUrl(int stage);
/// The digit of the knockout's start countdown, 1 to 5.
std::string_view beginCountDown(int seconds);
constexpr int BEGIN_COUNT_DOWN_MAX = 5;

/// At or below this many seconds before the next competition the entry window shows its opening-soon state.
constexpr int OPEN_SOON_SECOND = 1800;
/// Seconds after which a result window closes by itself.
constexpr int SINGLE_COMBAT_RESULT_TIME = 30;
/// Shown instead of a survival time by those left standing.
constexpr int SURVIVED_TO_THE_END = 999999;
/// The last place that reaches the knockout.
constexpr int LAST_ADVANCING_RANK = 8;

/// The text of a knockout place: 0 none, 1, 2, 4 or 8; 0 for another.
int singleCombatRankTextId(int place);

struct TabEntry {
    int id = 0;
    std::string_view pageName;
    int tabTextId = 0;
};
constexpr int RANK_TAB_MULTI = 1;
constexpr int RANK_TAB_SINGLE = 2;
inline constexpr std::array RANK_TAB_LIST{
    TabEntry{RANK_TAB_MULTI, "PeakCompetitionMultiCombatRankView", 7760},
    TabEntry{RANK_TAB_SINGLE, "PeakCompetitionSingleCombatRankView", 7761},
};
inline constexpr std::array AWARD_TAB_LIST{
    TabEntry{1, "PeakCompetitionMultiCombatAwardView", 7709},
    TabEntry{2, "PeakCompetitionSingleCombatAwardView", 7788},
};

struct ScheduleLabels {
    int stage = 0;
    std::string_view timeLabel;
    std::string_view nameLabel;
};
inline constexpr std::array SCHEDULE_DESC{
    ScheduleLabels{Stage::QUARTER_FINAL_PREPARE, "lblFinalEightTime", "lblFinalEight"},
    ScheduleLabels{Stage::SEMI_FINAL_PREPARE, "lblSemifinalsTime", "lblSemifinals"},
    ScheduleLabels{Stage::FINAL_PREPARE, "lblFinalTime", "lblFinal"},
};

}  // namespace PeakCompetitionDefine
