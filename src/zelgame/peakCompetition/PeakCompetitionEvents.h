// What the peak competition reports.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/math/Geometry.h"

/// A timed warning of the competition's banner: `warningType` 1 to 9.
struct PeakWarningRecord {
    int warningType = 0;
    /// The number types 1 and 2 show.
    int timeCount = 0;
    /// Seconds the banner stays.
    std::optional<int> viewExistTime{};
    /// Run once when the banner's time runs out.
    std::function<void()> callBack{};
};

namespace Event {

/// What the competition's entry window shows has changed.
struct UpdatePeakCompetitionEnterView {};
struct UpdatePrepareTraceView {};
struct UpdatePeakCompetitionExpGain {};
struct UpdateMultiCombatTraceView {};
/// One value of the battle royale's trace has changed.
struct UpdateMultiCombatTraceData {
    int key = 0;
};
struct UpdatePeakCompetitionMultiCombatRankData {};
struct UpdatePeakCompetitionMultiCombatReportData {};
struct UpdatePeakCompetitionPKMode {};
struct UpdatePeakCompetitionSingleCombatRankData {};
struct UpdatePeakCompetitionSingleCombatReportData {};
struct UpdatePeakCompetitionSingleCombatPlayerHp {
    std::string playerId;
    std::int64_t hp = 0;
    std::int64_t maxHp = 0;
};
struct UpdatePeakCompetitionSingleCombatPetHp {
    std::string petId;
    std::int64_t hp = 0;
    std::int64_t maxHp = 0;
};
struct UpdatePeakCompetitionSingleCombatPetJoinState {
    std::string petId;
    int joinState = 0;
};
/// A kill streak of the battle royale.
struct UpdatePeakCompetitionStrike {
    int killNum = 0;
    int countDown = 0;
};
/// The open warning banner shows this record instead.
struct UpdatePeakCompetitionWarningView {
    std::optional<PeakWarningRecord> record{};
};
/// Another elimination for the open notices.
struct UpdatePeakCompetitionEliminationView {
    std::string playerName;
    int survivorCount = 0;
};
/// Where the box-refresh banner stood on the screen when it ended.
struct RecordPeakCompetitionWarningViewPosition {
    std::optional<engine::Vec2> position{};
};
/// The radar starts showing other players' positions.
struct PlayerPositionShow {};

}  // namespace Event
