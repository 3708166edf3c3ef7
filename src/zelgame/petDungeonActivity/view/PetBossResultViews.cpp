/*
 * Fills the result windows of the pet boss activity from the controller and the model, which hold
 * the new stage, rewards and rank before a window opens. Buttons first close the battle screen and
 * the window, then start what comes next, such as another fight or a pet window. The stage window
 * serves both fights and sweeps and changes its buttons and title accordingly.
 */
#include "zelgame/petDungeonActivity/view/PetBossResultViews.h"

#include "core/managers/ConfigManager.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/petBoss.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/petDungeonActivity/PetDungeonActivityController.h"
#include "zelgame/petDungeonActivity/model/PetDungeonActivityModel.h"
#include "zelgame/petFight/PetFightController.h"

namespace {

// Kept as text because one window parses it into a colour and the other puts it into markup.
const char* const RANK_COLOUR = "#ff7e00";

std::string rankText() {
    // A rank the server has not sent yet is passed on as 0.
    const auto rank = PetDungeonActivityController::get().getMyRank();
    return RankMark::placeText(rank.value_or(0));
}

void closeBattle(BaseView& window) {
    PetFightController::get().closeFightView();
    window.close();
}

}  // namespace

void PetBossPVESuccess::bindAllEvents() {
    bindEvent(_ui.btnReceive, [this] { leave(); });
    bindEvent(_ui.btnExit, [this] { leave(); });
    bindEvent(_ui.btnContinue, [this] {
        leave();
        // The request goes through the controller's guard, so it is dropped if the last one was
        // sent less than RequestGuardSeconds ago.
        PetDungeonActivityController::get().requestFight();
    });
}

void PetBossPVESuccess::active(int successType, int sweptTo) {
    auto& controller = PetDungeonActivityController::get();
    const auto& model = PetDungeonActivityController::getModel();
    _ui.labTime->setVisible(false);
    _ui.labAuto->setVisible(false);
    const bool isFight = successType == PetDungeonActivityController::Fight;
    // The current stage is already the next to fight. With 20 stages, winning stage 19 leaves 20
    // and offers to continue; winning stage 20 leaves 21, so only the receive button shows. A
    // sweep shows just that button as well.
    const bool stagesLeft = isFight && model.getCurStage() <= controller.roundStageCount();
    _ui.btnContinue->setVisible(stagesLeft);
    _ui.btnExit->setVisible(stagesLeft);
    _ui.btnReceive->setVisible(!stagesLeft);
    if (isFight) {
        const int passed = model.getCurStage() - 1;
        // The win counts as a first pass unless a higher stage was reached before. With current
        // stage 8 the passed one is 7: a top stage of 7 gives the first pass title, a top stage of
        // 12 the ordinary one.
        const auto title = lang(passed < model.getTopStage() ? text::PassAward : text::FirstPassAward);
        _ui.rlabTips->setText("<text align='center'>" + title + " " + lang(text::BossStagePassed, passed) + "</text>");
    } else {
        _ui.rlabTips->setText("<text align='center'>" + lang(text::BossSweptTo, sweptTo) + "</text>");
    }
    // An award of a template that the tables lack is left out, as the server's list may name one.
    std::vector<RewardRecord> awards = controller.getNormalAwardList();
    // This works on a copy, so the controller's list stays as the server sent it.
    std::erase_if(awards, [](const RewardRecord& award) { return !ConfigManager::getItemData(award.tid); });
    AwardCells::showNamedRow(_ui.awardStrip, awards);
}

void PetBossPVESuccess::leave() {
    closeBattle(*this);
}

void PetBossPVPSuccess::bindAllEvents() {
    bindEvent(_ui.btnOk, [this] { closeBattle(*this); });
}

void PetBossPVPSuccess::active() {
    // The layout has parts for a shop, fame and tips that this result does not use, so they are
    // hidden.
    _ui.labTips->setVisible(false);
    _ui.btnShop->setVisible(false);
    _ui.wtFame->setVisible(false);
    _ui.scRank->setState(0);
    _ui.scRank.labChange->setText(lang(text::RankRoseTo));
    _ui.scRank.labRank->setText(rankText());
    _ui.scRank.labRank->setTextColor(Color::parseStr(RANK_COLOUR));
}

void PetBossPVPDefeat::bindAllEvents() {
    bindEvent(_ui.btnOk, [this] { leave(); });
    bindEvent(_ui.btnEquip, [this] {
        // Nothing after leave() touches this window; the pet controller opens the next one by
        // itself.
        leave();
        PetController::get().openPetEquipView();
    });
    bindEvent(_ui.btnSkill, [this] {
        leave();
        PetController::get().openPetSkillView();
    });
    bindEvent(_ui.btnMerge, [this] {
        leave();
        PetController::get().openPetGrowUpView({}, {}, {}, 1);
    });
}

void PetBossPVPDefeat::active() {
    _ui.btnShop->setVisible(false);
    _ui.wtFame->setVisible(false);
    // A lost challenge shows the same stored rank as a won one, here inside rich text that carries
    // its own size and colour.
    _ui.labTips->setText("<text align='center'><font size='24'>" + lang(text::BossRankStays) + " <font color='" +
                         RANK_COLOUR + "'>" + rankText() + "</font></font></text>");
}

void PetBossPVPDefeat::leave() {
    closeBattle(*this);
}
