/*
 * Leads the player from an activity to the place where it is played. Two tables map a key to a
 * small function: DAILY_GO goes by daily kind and serves TurnToFunc, ACTIVITY_GO goes by activity
 * id and serves goToActivity. Each lookup runs the entry it finds. For an unknown key, TurnToFunc
 * shows a message, while goToActivity returns false and leaves the answer to its caller.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/petDreamland/PetDreamlandController.h"
#include "zelgame/petGuildWar/PetGuildWarController.h"
#include "zelgame/petPVP/PetPVPController.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/towerPVP/TowerPVPController.h"
#include "zelgame/trump/TrumpController.h"
#include "zelgame/worldBoss/WorldBossController.h"

namespace PlayHallDefine {
namespace {

using Go = void (*)(int id);

// Shown for a daily kind that has no entry in DAILY_GO, such as PeakCompetition or AreaWar.
constexpr auto STAY_TUNED = "敬请期待";

void closeHallAndTrump() {
    PlayHallController::get().closeEnter();
    TrumpController::get().closeEnter();
}

void showMessage(const std::string& text) {
    TipController::get().showMsgOnNode(text);
}

void goToEscort(int /*id*/) {
    // With no runs left, only the message appears and the windows stay open.
    if (!ConvoyController::get().isConvoyTimesLeft()) return showMessage(lang(text::NoEscortsLeft));
    // The closing function is handed over rather than called here, so when the windows close is up
    // to goToFindBeginNpc.
    ConvoyController::get().goToFindBeginNpc(closeHallAndTrump);
}

void goToQuiz(int id) {
    // The id is needed here, unlike in the other daily entries, to look up the live state. If the
    // quiz is not running, nothing is sent and the hall stays open.
    if (!PlayHallController::getModel().checkIsActivityIng(id)) return showMessage(lang(text::ActivityNotStarted));
    TowerPVPController::get().sendAnswerInfo();
    PlayHallController::get().closeEnter();
}

namespace Daily = RiChangActivityType;

// clang-format off
const std::array<std::pair<int, Go>, 10> DAILY_GO{{
    {Daily::JiangHuBang, [](int) { PetPVPController::get().openEnter(); }},
    {Daily::MeiRiRenWu, [](int) {
        TaskController::openDailyTaskView();
        TrumpController::get().closeEnter();
    }},
    {Daily::HuSongMeiRen, goToEscort},
    {Daily::GuildBoss, [](int) { GuildController::get().openEnterBossView(); }},
    {Daily::LingShouZhiLuan, [](int) {
        closeHallAndTrump();
        TaskController::gotoTaskTarget(TaskDefine::TeamTaskID);
    }},
    {Daily::TowerPVP, [](int) { TowerPVPController::get().openEnter(); }},
    {Daily::PetGuildWar, [](int) { PetGuildWarController::get().openEnter(); }},
    {Daily::Exam, goToQuiz},
    {Daily::WorldBoss, [](int) { WorldBossController::get().openEnter(); }},
    {Daily::XuanShangRenWu, [](int) {
        // The windows close only if gotoBountyMission reports success; otherwise the player stays
        // on the daily page.
        if (TaskController::gotoBountyMission()) closeHallAndTrump();
    }},
}};

namespace Id = ActivityIdList;

// The size must match the number of entries. A spare place would hold id 0 with a null function,
// which a lookup of 0 would find and call. The same holds for DAILY_GO.
const std::array<std::pair<int, void (*)()>, 13> ACTIVITY_GO{{
    {Id::TowerPVP, [] { TowerPVPController::get().openEnter(); }},
    {Id::PetGuildWar, [] { PetGuildWarController::get().openEnter(); }},
    {Id::PeakCompetition, [] { PeakCompetitionController::get().openEnter(); }},
    {Id::GuildBoss, [] { GuildController::get().openEnterBossView(); }},
    {Id::Exam, [] {
        // Outside its running time the quiz leads to its row on the daily page, where goToQuiz
        // only shows a message.
        if (PlayHallController::getModel().checkIsActivityIng(Id::Exam)) return TowerPVPController::get().sendAnswerInfo();
        PlayHallController::get().openEnter(RiChang, Daily::Exam);
    }},
    {Id::Convoy1, [] { ConvoyController::get().goToFindBeginNpc(); }},
    {Id::Convoy2, [] { ConvoyController::get().goToFindBeginNpc(); }},
    {Id::WorldBoss1, [] { WorldBossController::get().openEnter(); }},
    {Id::WorldBoss2, [] { WorldBossController::get().openEnter(); }},
    {Id::WorldBoss3, [] { WorldBossController::get().openEnter(); }},
    {Id::BossFamily, [] { BossFamilyController::get().openEnter(BossFamilyConst::ViewIndex::BossFamily); }},
    {Id::AreaWar, [] { AreaWarController::get().openEnter(); }},
    {Id::PetDreamland, [] { PetDreamlandController::get().openEnter(); }},
}};
// clang-format on

}  // namespace

// The type picks the entry and the id is passed on to it.
void TurnToFunc(int type, int id) {
    const auto found = std::ranges::find(DAILY_GO, type, &std::pair<int, Go>::first);
    if (found == DAILY_GO.end()) return showMessage(STAY_TUNED);
    found->second(id);
}

bool goToActivity(int id) {
    const auto found = std::ranges::find(ACTIVITY_GO, id, &std::pair<int, void (*)()>::first);
    // An id such as 101 has a daily entry by its kind but none here, so it gives false with no
    // message shown.
    if (found == ACTIVITY_GO.end()) return false;
    found->second();
    // True says that an entry was found and run, not that the player got in: the calls' own
    // results are not looked at.
    return true;
}

}  // namespace PlayHallDefine
