// The guides of the character window: mount and wing advancement, and the starter dress.
#include "texts/guide.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/model/constData/GuideStepRecord.h"
#include "zelgame/mount/MountController.h"

namespace {

using namespace GuideActs;
namespace Id = GuideDefine::GUIDE_ID;
namespace Dir = GuideDefine::GUIDE_ARROW_DIR;
namespace CharacterTab = CharacterDefine::ViewIndex;

void openTab(int tab) {
    CharacterController::get().openSubView(tab);
}

void closeCharacter() {
    CharacterController::get().closeChaacterView();
}

// Step 2 of the mount guide and step 2 of the wing guide both run this, so a change here reaches
// both.
void growMount() {
    MountController::get().guideMountGrow();
}

}  // namespace

// A step's number is its place in the list, counted from 1. Inserting a step into the mount guide
// renumbers the ones after it, and the wing guide's recordAs acts, which name mount steps by
// number, must follow.
void GuideStepConfig::addCharacterGuides(GuideStepTable& table) {
    // The over marker comes first, so that the window is closed when no step of the guide is
    // current any more. End is last.
    const GuideStepRecord closing{.guideStr = text::GuideCloseWindow,
                                  .arrowDir = Dir::BOTTOM,
                                  .arrowPos = Dir::RIGHT,
                                  .callBack = {over, call(closeCharacter), GuideActs::end}};
    // Keeps the text and the action of the closing step and changes only how it is shown. The
    // arrow position goes back to 0 because it has a meaning only with TOP and BOTTOM.
    GuideStepRecord closingAtResult = closing;
    closingAtResult.arrowDir = Dir::LEFT;
    closingAtResult.arrowPos = 0;
    closingAtResult.isGray = false;

    // Steps 2 to 6 serve the wing too, which the mount tab shows as well.
    table[Id::MOUNT_GUIDE1] = {
        {.guideStr = text::GuideOpenMountTab, .arrowDir = Dir::LEFT, .callBack = {stateOn, record, call([] {
                                                                                      openTab(CharacterTab::Mount);
                                                                                  })}},
        {.guideStr = text::GuideGrowMount, .arrowDir = Dir::LEFT, .callBack = {record, stateOn, call(growMount)}},
        {.callBack = {record, stateOn}},
        {.callBack = {record, stateOn, nextStep}},
        closing,
        closingAtResult,
    };
    // Records itself under the mount guide's id, so whatever watches for mount steps answers to
    // the wing as well: wing step 2 is recorded as guide 2, step 2. Step 3 can also be passed by a
    // tap on the mask, and then its action, the recording included, does not run.
    table[Id::WING_ADVANCE_GUIDE] = {
        {.guideStr = text::GuideOpenWingTab,
         .arrowDir = Dir::LEFT,
         .callBack = {stateOn, recordAs(Id::MOUNT_GUIDE1, 1), call([] { openTab(CharacterTab::Wing); })}},
        {.guideStr = text::GuideGrowWing,
         .arrowDir = Dir::LEFT,
         .callBack = {recordAs(Id::MOUNT_GUIDE1, 2), stateOn, call(growMount)}},
        {.guideStr = text::GuideTapAnywhere,
         .arrowDir = Dir::LEFT,
         .NextStep = true,
         .isGray = false,
         .callBack = {recordAs(Id::MOUNT_GUIDE1, 3), stateOn}},
        closing,
    };
    // Step 1 has no text and so no arrow; its action presents the new dress. Steps 2 to 4 lead
    // through the dress tab, the choice and the wearing. Step 5 has no text either and holds just
    // the closing actions.
    table[Id::DRESS_OPEN_GUIDE] = {
        {.callBack = {stateOn, record, call([] { GuideController::get().onGetNewDress(); })}},
        {.guideStr = text::GuideOpenCharacter, .arrowDir = Dir::LEFT, .callBack = {stateOn, record, call([] {
                                                                                       openTab(CharacterTab::Dress);
                                                                                   })}},
        {.guideStr = text::GuideChooseDress,
         .arrowDir = Dir::LEFT,
         .callBack = {stateOn, record, call([] { CharacterController::get().guideSelectDress(); })}},
        {.guideStr = text::GuideWearDress,
         .arrowDir = Dir::TOP,
         .arrowPos = Dir::RIGHT,
         .callBack = {stateOn, record, call([] { CharacterController::get().guideWearDress(); })}},
        // The character window closes this guide with the mount guide's closing step.
        {.callBack = {over, GuideActs::end, call(closeCharacter), stateOff}},
    };
}
