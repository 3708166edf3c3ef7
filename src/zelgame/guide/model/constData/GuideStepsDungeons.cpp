// The guides of the dungeons: experience, advance, boss challenge, tower and boss family.
#include "texts/guide.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/model/constData/GuideStepRecord.h"

namespace {

using namespace GuideActs;
namespace Id = GuideDefine::GUIDE_ID;
namespace Dir = GuideDefine::GUIDE_ARROW_DIR;

DupMainController& dups() {
    return DupMainController::get();
}

/// A ring team's member is asked to leave it for the dungeon: one who would not leaves the guide instead.
Callback<> leavesTheGuide() {
    // Built inside the steps' lambdas and not handed to them: GuideAct holds a plain function
    // pointer, so a lambda given to call can capture nothing.
    return {GuideController::get(), [] { GuideController::get().leaveGuide(); }};
}

// The first step of a guide that starts from a button with the bubble below it. It does not fire
// GuideNextStep; the tower and boss family guides need that, so they write their opening steps out
// in full.
GuideStepRecord opening(int text, void (*open)()) {
    return {
        .guideStr = text, .arrowDir = Dir::BOTTOM, .arrowPos = Dir::RIGHT, .callBack = {record, stateOn, call(open)}};
}

}  // namespace

void GuideStepConfig::addDungeonGuides(GuideStepTable& table) {
    // Step 2 asks to enter the dungeon and hands over the callback for a player who declines. In
    // step 3 the over marker and the state change come before the exit from the dungeon, and End
    // comes after it.
    table[Id::EXP_DUP_OPEN_GUIDE] = {
        opening(text::GuideOpenExpDup, [] { dups().openEnter(DupDefine::ExpType); }),
        {.guideStr = text::GuideStartChallenge,
         .arrowDir = Dir::LEFT,
         .callBack = {record, stateOn,
                      call([] { dups().requestEnterDup(DupDefine::ExpDupBeginID, 0, 0, leavesTheGuide()); })}},
        {.guideStr = text::GuideCloseWindow,
         .arrowDir = Dir::LEFT,
         .callBack = {over, stateOff, call([] { dups().guideExitExpDup(); }), end}},
    };
    // Leaving takes two steps here: step 3 exits the dungeon while the guide is still running, and
    // step 4 closes the dungeon window and ends the guide. Entering takes no leave callback,
    // unlike in the experience and boss challenge guides.
    table[Id::PUSH_DUP] = {
        opening(text::GuideOpenPushDup, [] { dups().openEnter(DupDefine::PushType); }),
        {.guideStr = text::GuideStartPushDup, .arrowDir = Dir::LEFT, .callBack = {record, stateOn, call([] {
                                                                                      dups().guideEnterPetDup();
                                                                                  })}},
        {.guideStr = text::GuideLeavePushDup, .arrowDir = Dir::LEFT, .callBack = {record, call([] {
                                                                                      dups().guideExitPushDup();
                                                                                  })}},
        {.guideStr = text::GuideCloseWindow,
         .arrowDir = Dir::BOTTOM,
         .arrowPos = Dir::RIGHT,
         .callBack = {over, stateOff, call([] { dups().closeDupView(); }), end}},
    };
    // Spans two features: step 1 opens the boss family window at its StressDup tab, while entering
    // and leaving in steps 2 and 3 go through the dungeon controller. The last step leaves the
    // mask clear and the bubble still.
    table[Id::PRIVATE_BOSS_GUIDE] = {
        opening(text::GuideOpenBossChallenge,
                [] { BossFamilyController::get().openEnter(BossFamilyConst::ViewIndex::StressDup); }),
        {.guideStr = text::GuideStartChallenge,
         .arrowDir = Dir::LEFT,
         .callBack = {record, stateOn, call([] { dups().guideEnterStressDup(leavesTheGuide()); })}},
        {.guideStr = text::GuideCloseWindow,
         .arrowDir = Dir::RIGHT,
         .isGray = false,
         .callBack = {over, stateOff, call([] { dups().guideExitStressDup(); }), end}},
    };
    // Steps 1 and 2 each fire GuideNextStep, so the guide runs on to step 3, which only records
    // itself. It stays there until something outside this list moves it on. Step 4 has no text and
    // closes no window; it just ends the guide.
    table[Id::DUP_PRESSURE] = {
        {.guideStr = text::GuideOpenTower,
         .arrowDir = Dir::BOTTOM,
         .arrowPos = Dir::RIGHT,
         .callBack = {stateOn, record, call([] { dups().openEnter(DupDefine::PressureType); }), nextStep}},
        {.guideStr = text::GuideTowerFight, .arrowDir = Dir::LEFT, .callBack = {record, nextStep}},
        {.callBack = {record}},
        {.callBack = {over, stateOff, end}},
    };
    // Step 2 requests the entry before it closes the window that its button stands in, and does
    // not fire GuideNextStep. Steps 4 and 7 only record themselves, so the guide rests there until
    // it is moved on from outside this list; steps 3, 5 and 6 pass on by themselves. Step 8 ends
    // the guide and closes nothing.
    table[Id::BOSS_FAMILY] = {
        {.guideStr = text::GuideOpenBossFamily,
         .arrowDir = Dir::BOTTOM,
         .arrowPos = Dir::RIGHT,
         .callBack = {stateOn, record,
                      call([] { BossFamilyController::get().openEnter(BossFamilyConst::ViewIndex::BossFamily); }),
                      nextStep}},
        {.guideStr = text::GuideGoBossFamily,
         .arrowDir = Dir::LEFT,
         .callBack = {record,
                      call([] { dups().requestEnterDup(GuideDefine::BossFamilyDupId, 0, 0, leavesTheGuide()); }),
                      call([] { BossFamilyController::get().closeEnter(); })}},
        {.guideStr = text::GuideChooseBoss, .arrowDir = Dir::RIGHT, .callBack = {record, nextStep}},
        {.callBack = {record}},
        {.guideStr = text::GuideViewBossDrops, .arrowDir = Dir::RIGHT, .callBack = {record, nextStep}},
        {.callBack = {record, nextStep}},
        {.guideStr = text::GuideBeatTheBoss, .arrowDir = Dir::RIGHT, .callBack = {record}},
        {.callBack = {over, stateOff, end}},
    };
}
