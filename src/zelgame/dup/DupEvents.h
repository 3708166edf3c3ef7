// What the dungeons report.
#pragma once

#include "platform/engine/math/Geometry.h"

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

// The exp dungeon.
struct UpdateExpTraceView {};
struct UpdateExpTraceViewCharacterExp {};
struct UpdateExpTraceViewPetExp {};
struct UpdateExpView {};
struct UpdateExpSweepState {};

// The other kinds' lobby pages and trace panels.
struct UpdateVipView {};
struct UpdateVipTraceView {};
struct UpdatePushView {};
struct UpdatePushTraceView {};
struct UpdatePressureTraceView {};
struct UpdateLimitTraceView {};
struct UpdateBossFamilyInfo {};

struct UpdateDupMultiRedDot {};
struct StressDupRedDot {};
struct UpdateLimitView {};
struct RefreshPressureRedDoc {};
}  // namespace Event
