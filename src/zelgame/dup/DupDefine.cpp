/*
 * Holds the table that drives the shared dungeon flow and the lookups into it. Each row joins a
 * kind's names and flow choices with function pointers that build its value object, find its
 * sub-controller and refresh its trace panel. Other code reaches a row through `typeRow` or walks
 * them all through `typeRows`. The small lookups for icons and text ids stand apart from the table
 * and answer unknown values with an empty result.
 */
#include "zelgame/dup/DupDefine.h"

#include <algorithm>
#include <array>

#include "core/base/EventBus.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/model/vo/DupBossFamilyVo.h"
#include "zelgame/dup/model/vo/DupBountyVo.h"
#include "zelgame/dup/model/vo/DupExpVo.h"
#include "zelgame/dup/model/vo/DupExtraterritorialBossVo.h"
#include "zelgame/dup/model/vo/DupLimitVo.h"
#include "zelgame/dup/model/vo/DupMultiVo.h"
#include "zelgame/dup/model/vo/DupPressureVo.h"
#include "zelgame/dup/model/vo/DupPushVo.h"
#include "zelgame/dup/model/vo/DupRegionVo.h"
#include "zelgame/dup/model/vo/DupStressVo.h"
#include "zelgame/dup/model/vo/DupTyroVo.h"
#include "zelgame/dup/model/vo/DupVipVo.h"
#include "zelgame/dup/subcontroller/DupBossFamilyController.h"
#include "zelgame/dup/subcontroller/DupBountyController.h"
#include "zelgame/dup/subcontroller/DupExpController.h"
#include "zelgame/dup/subcontroller/DupExtraterritorialBossController.h"
#include "zelgame/dup/subcontroller/DupLimitController.h"
#include "zelgame/dup/subcontroller/DupMultiController.h"
#include "zelgame/dup/subcontroller/DupPressureController.h"
#include "zelgame/dup/subcontroller/DupPushController.h"
#include "zelgame/dup/subcontroller/DupRegionController.h"
#include "zelgame/dup/subcontroller/DupStressController.h"
#include "zelgame/dup/subcontroller/DupTyroController.h"
#include "zelgame/dup/subcontroller/DupVipController.h"

namespace DupDefine {
namespace {

// Each instance is a plain function that fits the row's `makeVo` pointer. The `unique_ptr` to the
// derived class converts to one to the base, which hands ownership to the caller.
template <class Vo>
std::unique_ptr<DupBaseVo> make() {
    return std::make_unique<Vo>();
}

// Turns the sub-controller's own pointer type into the base's, so that one pointer type in the row
// serves every kind. The conversion needs the complete class, hence the sub-controller includes
// above.
template <class Ctrl>
Ptr<DupBaseController> find() {
    return Ctrl::find();
}

// Sends a default-constructed event, so it suits only events that carry no data, as the two trace
// refreshes in the table do.
template <class E>
void fire() {
    fireGlobalEvent(E{});
}

// A field left out of a row takes the default from `DupTypeRow`. The push row, for instance, names
// no `funcId`, `begin`, `onPass` or `afterExit`, so it depends on the exp dungeon's function,
// starts with the count-down, asks for the report on a pass and leaves the requests after leaving
// to its sub-controller. Rows stand in ascending order of their type, which `typeRows` promises,
// and the initialisers must follow the order in which the struct declares its fields.
const DupTypeRow TYPES[] = {
    {.type = TyroType,
     .voUrl = "DupTyroVo",
     .ctrl = "DupTyroController",
     .traceView = "DupStoryTraceView",
     .begin = Begin::AtOnce,
     .onPass = OnPass::PromptAndExitTip,
     .exitTipSeconds = 15,
     .afterExit = AfterExit::Report,
     .makeVo = make<DupTyroVo>,
     .controller = find<DupTyroController>},
    {.type = StressType,
     .voUrl = "DupStressVo",
     .ctrl = "DupStressController",
     .traceView = "DupStressTraceView",
     .funcId = FuncOpenDefine::FuncId::Dup_Stress,
     .onPass = OnPass::Prompt,
     .afterExit = AfterExit::Report,
     .panel = Panel::Stress,
     .makeVo = make<DupStressVo>,
     .controller = find<DupStressController>},
    {.type = ExpType,
     .voUrl = "DupExpVo",
     .ctrl = "DupExpController",
     .traceView = "DupExpTraceView",
     .onPass = OnPass::ExitAtOnce,
     .afterExit = AfterExit::Report,
     .panel = Panel::Exp,
     .makeVo = make<DupExpVo>,
     .controller = find<DupExpController>},
    {.type = VipType,
     .voUrl = "DupVipVo",
     .ctrl = "DupVipController",
     .traceView = "DupVipTraceView",
     .funcId = DupVipFunOpenID,
     .onPass = OnPass::Prompt,
     .afterExit = AfterExit::Report,
     .panel = Panel::Vip,
     .makeVo = make<DupVipVo>,
     .controller = find<DupVipController>},
    {.type = PushType,
     .voUrl = "DupPushVo",
     .ctrl = "DupPushController",
     .traceView = "DupPushTraceView",
     .hookByCondition = true,
     .makeVo = make<DupPushVo>,
     .controller = find<DupPushController>},
    {.type = BountyType,
     .voUrl = "DupBountyVo",
     .ctrl = "DupBountyController",
     .traceView = "DupBountyTraceView",
     .onPass = OnPass::PromptAndExitTip,
     .exitTipSeconds = 15,
     .makeVo = make<DupBountyVo>,
     .controller = find<DupBountyController>},
    {.type = PressureType,
     .voUrl = "DupPressureVo",
     .ctrl = "DupPressureController",
     .traceView = "DupPressureTraceView",
     .funcId = DupPressureOpenID,
     .onPass = OnPass::ExitAndReportLater,
     .refreshTrace = fire<Event::UpdatePressureTraceView>,
     .makeVo = make<DupPressureVo>,
     .controller = find<DupPressureController>},
    {.type = BossFamilyGuideType,
     .voUrl = "DupBossFamilyVo",
     .ctrl = "DupBossFamilyController",
     .traceView = "DupBossFamilyTraceView",
     .begin = Begin::Nothing,
     .makeVo = make<DupBossFamilyVo>,
     .controller = find<DupBossFamilyController>},
    {.type = LimitType,
     .voUrl = "DupLimitVo",
     .ctrl = "DupLimitController",
     .traceView = "DupLimitTraceView",
     .onPass = OnPass::ExitAndAskPanel,
     .passPanel = Panel::Limit,
     .refreshTrace = fire<Event::UpdateLimitTraceView>,
     .makeVo = make<DupLimitVo>,
     .controller = find<DupLimitController>},
    {.type = RegionType,
     .voUrl = "DupRegionVo",
     .ctrl = "DupRegionController",
     .traceView = "DupPressureTraceView",
     .onPass = OnPass::Prompt,
     .afterExit = AfterExit::Report,
     .makeVo = make<DupRegionVo>,
     .controller = find<DupRegionController>},
    {.type = ExtraterritorialBoss,
     .voUrl = "DupExtraterritorialBossVo",
     .ctrl = "DupExtraterritorialBossController",
     .traceView = "DupExtraterritorialBossTraceView",
     .onPass = OnPass::PromptAndExitTip,
     .exitTipSeconds = 30,
     .afterExit = AfterExit::Report,
     .makeVo = make<DupExtraterritorialBossVo>,
     .controller = find<DupExtraterritorialBossController>},
    {.type = MultiType,
     .voUrl = "DupMultiVo",
     .ctrl = "DupMultiController",
     .traceView = "DupMultiTraceView",
     .funcId = DupMultiFunOpenID,
     .onPass = OnPass::PromptAndExitTip,
     .exitTipSeconds = 60,
     .afterExit = AfterExit::Report,
     .panel = Panel::Multi,
     .makeVo = make<DupMultiVo>,
     .controller = find<DupMultiController>},
};

// Looks up a value by a position that counts from 1. With the nine texts of `DupApplyErrorTips`,
// position 2 reads index 1 and gives 2180, while 0 and 10 give nothing.
template <std::size_t N>
std::optional<int> byPosition(const std::array<int, N>& values, int position) {
    // Negative positions are turned away here, before the conversion to `size_t` would make them
    // huge indices.
    if (position < 1 || position > static_cast<int>(N)) return std::nullopt;
    return values[static_cast<std::size_t>(position - 1)];
}

}  // namespace

// The views point at string literals, so they stay valid for the whole run of the program.
std::string_view DupResultIconUrl(int resultType) {
    switch (resultType) {
        case Success:
        case Sweep: return "plist:img_success02.png";
        case Fail: return "plist:img_defeat02.png";
        default: return {};
    }
}

// Codes outside the table, such as 0 or 12, give no text. The caller in `DupMainController`
// handles 3 and 12 itself before it asks here.
std::optional<int> DupApplyErrorTips(int code) {
    static constexpr std::array<int, 9> TEXTS{30, 2180, 1691, 2182, 2183, 2184, 10518, 2186, 2187};
    return byPosition(TEXTS, code);
}

// Relation 1 gives 18110 and 3 gives 18112; any other value gives nothing.
std::optional<int> SuccorRelation(int relation) {
    static constexpr std::array<int, 3> TEXTS{18110, 18111, 18112};
    return byPosition(TEXTS, relation);
}

// Searches by value instead of indexing, because the values have a gap: `MultiType` is 20 but
// stands at index 11. The pointer leads into the static table and stays valid. Type 0 finds the
// `TyroType` row, so a caller must tell "no dungeon entered" from the dungeon id.
Ptr<const DupTypeRow> typeRow(int type) {
    const auto found = std::ranges::find(TYPES, type, &DupTypeRow::type);
    return found == std::end(TYPES) ? nullptr : &*found;
}

std::span<const DupTypeRow> typeRows() {
    return TYPES;
}

// This and the two lookups below return an empty view for an unknown type, so callers need no null
// check.
std::string_view DupVoUrl(int type) {
    const auto row = typeRow(type);
    return row ? row->voUrl : std::string_view();
}

std::string_view DupCtrl(int type) {
    const auto row = typeRow(type);
    return row ? row->ctrl : std::string_view();
}

std::string_view DupTraceView(int type) {
    const auto row = typeRow(type);
    return row ? row->traceView : std::string_view();
}

}  // namespace DupDefine
