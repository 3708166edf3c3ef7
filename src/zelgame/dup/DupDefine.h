// Constants of the dungeons, and the table that says how each kind of dungeon runs.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/base/Ptr.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

class DupBaseVo;
class DupBaseController;

namespace DupDefine {

/// The `type` of a `dup_config` row. 0 is also the entered type while no dungeon is entered.
enum DupType : int {
    TyroType = 0,
    StressType = 1,
    ExpType = 2,
    VipType = 3,
    PushType = 4,
    BountyType = 5,
    PressureType = 6,
    BossFamilyGuideType = 7,
    LimitType = 8,
    RegionType = 9,
    ExtraterritorialBoss = 10,
    MultiType = 20,
};

/// The kind of a result window.
enum DupResultType : int { Success = 1, Fail = 2, Sweep = 3 };

/// The pages of the multi-player help window.
enum DupHelpViewType : int { Invite = 1, Agree = 2 };

constexpr int DupVipFunOpenID = FuncOpenDefine::FuncId::Dup_Vip;
constexpr int DupMultiFunOpenID = FuncOpenDefine::FuncId::MultiDup;
constexpr int DupPushFunOpenID = FuncOpenDefine::FuncId::Dup_Advance;
constexpr int DupExpFunOpenID = FuncOpenDefine::FuncId::Dup_Exp;
constexpr int DupPressureOpenID = FuncOpenDefine::FuncId::Dup_Pressure;

/// Seconds a result window counts down before it acts on its own.
constexpr int ResultViewTime = 10;
/// Seconds after which the room panel joins a room on its own.
constexpr int AutoJoinMultiDupTime = 30;
/// Seconds after which a full room whose members are all ready starts on its own.
constexpr int AutoBeginMultiDupTime = 10;
/// Seconds of the begin count-down when the server names none.
constexpr int BeginCountDownTime = 3;

/// The first boss challenge and the first exp dungeon, which the tutorial enters.
constexpr int StressDupBeginId = 1001;
constexpr int ExpDupBeginID = 6001;
/// The story dungeon of the first tasks.
constexpr int TyroDupID = 201;
/// The award of helping in the exp dungeon when the server names none.
constexpr int DupExpHelerAwardId = 25600;

/// The banner of a result window; a sweep shows the success banner. Empty for an unknown kind.
std::string_view DupResultIconUrl(int resultType);
/// The text of a refused entry, by the server's result code 1 to 9.
std::optional<int> DupApplyErrorTips(int code);
/// The text of a helper's relation to the player, 1 to 3.
std::optional<int> SuccorRelation(int relation);

/// A tab of the dungeon lobby.
struct DupTab {
    std::string_view pageName;
    int tabName = 0;  // a text id, 0 for `tabTitle`
    std::string_view tabTitle;
    DupType tabType = ExpType;
    int funcId = 0;  // locked while this function is closed
};
inline constexpr DupTab TabList[] = {
    {"DupExpView", 1882, {}, ExpType, DupExpFunOpenID},
    {"DupPressureView", 1908, {}, PressureType, DupPressureOpenID},
    {"DupVipView", 0, "VIP副本", VipType, DupVipFunOpenID},
};

/// What the shared flow does when the player arrives in the dungeon's first map from another kind of map.
enum class Begin {
    CountDown,  // the begin count-down, then the run begins
    AtOnce,     // begins unless a story is playing
    Nothing,    // the dungeon's own trace starts it
};

/// What a pass notice does.
enum class OnPass {
    Prompt,              // pass mark, auto-battle stops, `PromptDup`
    PromptAndExitTip,    // as Prompt, then auto-battle again and the exit count-down window
    ExitAndReportLater,  // pass mark, `ExitDup`, the trace refreshed, the report a second later
    ExitAndAskPanel,     // pass mark, `ExitDup`, the trace refreshed, the panel and the report asked at once
    ExitAtOnce,          // leaves at once
    ReportAndCountDown,  // the report is asked; the result window counts down from the notice's seconds
};

/// The lobby data that may be asked again.
enum class Panel { None, Exp, Multi, Stress, Vip, Push, Stress2, Limit };

/// What is asked for after leaving the dungeon's map.
enum class AfterExit {
    Report,             // the report, after `panel` when one is named
    SubControllerAsks,  // the sub-controller's `requestViewDataWhenExitDup`
};

/// One kind of dungeon. A new kind is one row here and one sub-controller.
struct DupTypeRow {
    DupType type = TyroType;
    std::string_view voUrl;        // its value object's class
    std::string_view ctrl;         // its sub-controller's class
    std::string_view traceView;    // its trace panel in the HUD's trace slot
    int funcId = DupExpFunOpenID;  // must be open, with the exp dungeon's, for the lobby to open at the kind
    Begin begin = Begin::CountDown;
    bool hookByCondition = false;  // the run begins with auto-battle by condition rather than plain
    OnPass onPass = OnPass::ReportAndCountDown;
    int exitTipSeconds = 0;  // of the exit count-down window that a pass opens
    AfterExit afterExit = AfterExit::SubControllerAsks;
    Panel panel = Panel::None;         // asked before the report after leaving
    Panel passPanel = Panel::None;     // asked with the report when a pass leaves at once
    void (*refreshTrace)() = nullptr;  // tells the trace panel of a pass that leaves at once
    std::unique_ptr<DupBaseVo> (*makeVo)() = nullptr;
    Ptr<DupBaseController> (*controller)() = nullptr;
};

/// The row of a kind; empty for a value without one.
Ptr<const DupTypeRow> typeRow(int type);
/// Every kind, in the order of their values.
std::span<const DupTypeRow> typeRows();

/// `DupVoUrl`, `DupCtrl` and `DupTraceView`: the names of a kind's parts; empty for a value without a row.
std::string_view DupVoUrl(int type);
std::string_view DupCtrl(int type);
std::string_view DupTraceView(int type);

}  // namespace DupDefine
