#include "zelgame/dup/view/resultView/DupTyroSuccessView.h"

#include <algorithm>

#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/utils/Lang.h"
#include "texts/dupView.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/topics/TaskAutoDo.h"

namespace {

/// The kind of award group that a story result features above the others.
constexpr int FEATURED_KIND = 3;

}  // namespace

void DupTyroSuccessView::onCreate() {
    _ui.wt2.lblTips->setVisible(false);
}

void DupTyroSuccessView::bindAllEvents() {
    bindEvent(_ui.wt2.btnClose, &DupTyroSuccessView::onClose);
}

void DupTyroSuccessView::active() {
    const auto vo = DupMainController::getModel().getDupVo(DupDefine::TyroType);
    const std::vector<DupAwardEntry> none;
    const std::vector<DupAwardEntry>& awards = vo ? vo->getResultAwardData() : none;
    const auto featured = std::ranges::find(awards, FEATURED_KIND, &DupAwardEntry::awardType);
    const bool hasFeatured = featured != awards.end();
    _ui.wt2.wt3->setVisible(hasFeatured);
    _ui.wt2.wt4->setVisible(!hasFeatured);
    _ui.wt2.wt3.img11->setVisible(hasFeatured);
    std::vector<RewardRecord> rest;
    for (auto award = awards.begin(); award != awards.end(); ++award) {
        if (award != featured) rest.push_back(award->reward);
    }
    if (hasFeatured) {
        _ui.wt2.wt3.imgIcon->destroyAllChildren();
        // Named as the rest are: a lone picture would leave the chapter's best award a riddle.
        AwardCells::fill({{.cell = _ui.wt2.wt3.imgIcon, .name = _ui.wt2.wt3.rlabFeatured}}, {featured->reward});
        AwardCells::showNamedRow(_ui.wt2.wt3.pgAwardList, rest);
    } else {
        AwardCells::showNamedRow(_ui.wt2.wt4.awardNode, rest);
    }
    // Past the story's last chapter, as a story dungeon entered again is, the button only takes the player out.
    const bool storyGoesOn = TaskController::get().getMainTaskID() != 0;
    _ui.wt2.btnClose->setText(lang(storyGoesOn ? text::StoryGoesOn : text::StoryDungeonLeave));
}

void DupTyroSuccessView::onClose() {
    DupMainController::get().requestExitDup();
    close();
}

void DupTyroSuccessView::deactive() {
    // A review build shows no task flow.
    const auto& isExamined = game().hooks().isExamineCreateView;
    if (isExamined && isExamined()) return;
    TaskAutoDo::continueDoTask();
}
