// What the dungeons report.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/Geometry.h"
#include "protocol/DupProtocol.h"

namespace Event {

struct AddExtraterritorialBossPosition {
    int group = 0;
    engine::Vec2 pos{};
};
struct RemoveExtraterritorialBossPosition {
    int group = 0;
};

struct ShowDupMultiInvite {};
/// Every member of the player's room is ready.
struct ShowDupMultiReadyNotice {};

/// The server has let the player into a dungeon.
struct EnterDup {
    int dupId = 0;
};
/// The player asks to leave a dungeon, or a dungeon has ended.
struct ExitDup {};
/// The run is passed.
struct PromptDup {};
/// Trace panels point the player at their leave button.
struct ShowArraw {};
/// The game has started inside a dungeon, whose trace panel is shown.
struct ShowTrace {};

// The exp dungeon.
struct UpdateExpTraceView {};
struct UpdateExpTraceViewCharacterExp {};
struct UpdateExpTraceViewPetExp {};
struct UpdateExpView {};
struct UpdateExpSweepState {};
/// The players who may help.
struct UpdateDupExpHelpView {
    std::vector<DupSuccorRecord> succorList;
};
/// Another player asks for help in a dungeon of that kind.
struct RecvExpDupHelpApply {
    int dupType = 0;
};
struct UpdateExpHlepShield {};

// The story dungeon.
/// The story's goals have arrived.
struct UpdateTyroTraceData {};

// The other kinds' lobby pages and trace panels.
struct UpdateVipView {};
struct UpdateVipTraceView {};
struct UpdatePushView {};
struct UpdatePushTraceView {};
struct UpdatePressureTraceView {};
struct UpdateLimitTraceView {};
struct UpdateBossFamilyInfo {};

// The boss challenge.
struct StressDupInfo {};
struct StressDupRedDot {};
/// The boss challenge's trace has arrived.
struct UpdateStessDupTrace {};

// The tower.
struct UpdatePressureView {};
struct RefreshPressureRedDoc {};
/// A ranked climber's look, with his id.
struct UpdatePressureRankModelView {
    DupPlayerLook look;
};

// The limit dungeon.
struct UpdateLimitView {};

// The multi-player rooms.
struct UpdateMultiDupInfo {};
struct UpdateDupMultiRedDot {};
/// The own room or the room list has changed.
struct UpdateDupTeamList {};
struct UpdateMemberLeaveTeam {
    std::int64_t playerId = 0;
};
struct UpdateMultiDupLeaveTeam {};
/// The open help window's list of invitations has grown.
struct UpdateDupMultiInvite {};
struct UpdateMultiDupTrace {};
/// Not kept: the damage ranking of the bosses, for the trace panel.
struct UpdateMultiDupDamage {
    std::int64_t max_hp = 0;
    std::vector<DupMultiHurt> rank;
};

// The region and extraterritorial boss dungeons.
struct ExtraterritorialDupRefresh {};
struct BuyRegionTicket {
    int value = 0;
};
struct UpdateDupExtraterritorialBossData {};
struct UpdateExtraterritorialBossPersonHurtRank {};
struct UpdateExtraterritorialBossGuildHurtRank {};
struct UpdateExtraterritorialFinalBossHp {};

}  // namespace Event
