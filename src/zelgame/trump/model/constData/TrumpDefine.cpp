/*
 * Takes the number of a way to the controller that opens its activity. Apart from the quiz, each
 * known way is a single call; several share a controller and differ only in the page or type they
 * pass. Nothing is returned, so the caller can't tell whether a window has opened.
 */
#include "zelgame/trump/model/constData/TrumpDefine.h"

#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/model/constData/PetDungeonConst.h"
#include "zelgame/petGuildWar/PetGuildWarController.h"
#include "zelgame/petPVP/PetPVPController.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/towerPVP/TowerPVPController.h"
#include "zelgame/worldBoss/WorldBossController.h"

namespace TrumpDefine {
namespace {

namespace Daily = PlayHallDefine::RiChangActivityType;

void openDaily(int activity) {
    PlayHallController::get().openEnter(PlayHallDefine::RiChang, activity);
}

void goToQuiz() {
    // While the quiz isn't running, way 14 ends on its daily page, like the other daily
    // activities. While it runs, that page is skipped and sendAnswerInfo is called instead.
    if (!PlayHallController::getModel().checkIsActivityIngByType(Daily::Exam)) return openDaily(Daily::Exam);
    TowerPVPController::get().sendAnswerInfo();
}

}  // namespace

void TurnToFunc(int kind) {
    using namespace WayType;
    namespace BossPage = BossFamilyConst::ViewIndex;
    // The enum counts up from 1, so Convoy is 5 and DFJJ is 20, and these numbers have to match
    // the way column of the config rows. A new way belongs at the end of the enum: put in the
    // middle, it would shift the later ones to other activities. It also needs a case here, or its
    // button does nothing.
    switch (kind) {
        case DailTask: openDaily(Daily::XuanShangRenWu); break;
        case GuildTask: TaskController::get().openDailyTaskView(); break;
        case DupDaBao: DupMainController::get().openEnter(DupDefine::ExpType); break;
        case Boss: WorldBossController::get().openEnter(); break;
        case Convoy: openDaily(Daily::HuSongMeiRen); break;
        case LoopTask: TaskController::get().doTeamTask(); break;
        // This way, GRBoss and SGMoKu go to the same controller; only the page index tells them
        // apart.
        case DupTeam: BossFamilyController::get().openEnter(BossPage::DupMultiPlayer); break;
        case VMTanXian: ExploreController::get().openEnter(); break;
        case BPWaBao: GuildController::get().openGuildBoxView(); break;
        case GRBoss: BossFamilyController::get().openEnter(BossPage::StressDup); break;
        case SGMoKu: BossFamilyController::get().openEnter(BossPage::BossFamily); break;
        case VMChuangGuan: PetDungeonController::get().openEnter(PetDungeonConst::ViewIndex::PetDungeon); break;
        case VMJingJi: PetPVPController::get().openEnter(); break;
        case TJDDT: goToQuiz(); break;
        case BPBoss: GuildController::get().openEnterBossView(); break;
        case WDZHD: TowerPVPController::get().openEnter(); break;
        case VMWar: PetGuildWarController::get().openEnter(); break;
        case FMT: DupMainController::get().openEnter(DupDefine::PressureType); break;
        case LDZH: AreaWarController::get().openEnter(); break;
        case DFJJ: PeakCompetitionController::get().openEnter(); break;
        default: break;
    }
}

}  // namespace TrumpDefine
