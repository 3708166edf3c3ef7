/*
 * Fills the guild boss's stage-up window and runs its chest count-down. The stage-up window takes
 * the current boss id from the guild model and looks up two tables with it: the boss row gives the
 * stage and the two award ids, the monster row the name and the figure. The count-down window
 * takes its end time from the same model, writes the time left and closes itself at the end.
 */
#include "zelgame/guild/view/boss/GuildBossPopups.h"

#include "core/managers/ConfigManager.h"
#include "core/ui/UIEffect.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/award.h"
#include "schema/guild_boss_config.h"
#include "schema/monster.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/boss/GuildBossRules.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/scene/view/WindowModel.h"

namespace {

constexpr double LIGHT_TURN_SECONDS = 5;
/// The boss fills the bright middle of the light that turns behind it, whose middle stands this high in its stage.
constexpr float LIGHT_CORE = 190;
constexpr float LIGHT_MIDDLE_Y = 160;
constexpr float STAGE_UP_MOST_SCALE = 1.2F;

}  // namespace

void GuildBossLvUpView::bindAllEvents() {
    bindEvent(_ui.close, &GuildBossLvUpView::close);
    bindEvent(_ui.btn_close, &GuildBossLvUpView::close);
}

void GuildBossLvUpView::active() {
    UIEffect::runTurn(_ui.imgLight, LIGHT_TURN_SECONDS);
    const int tid = GuildController::getModel().getCurBossId();
    const auto row = conf(table::guild_boss_config).find(tid);
    const auto monster = conf(table::monster).find(tid);
    _ui.blabClasssNum->setText(row ? GuildBossRules::downwards(GuildBossRules::stageText(row->lv)) : "");
    _ui.imgMountName->setText(monster ? GuildBossRules::downwards(monster->name) : "");
    // The stage is emptied even without a monster row, so a later opening never shows the figure
    // of an earlier one.
    _ui.showBody->removeAllChildren();
    if (monster) {
        const auto model = WindowModel::ofBody(monster->res_id);
        _ui.showBody->addChild(model);
        model->playInUI(WindowModel::STAND, Directions::Down);
        const float middle = _ui.showBody->getWidth() / 2;
        // The box is a square of 190 about the light's middle. In a stage 300 wide it starts at x
        // 150 - 95 = 55 and y 160 - 95 = 65.
        model->fitInto({middle - LIGHT_CORE / 2, LIGHT_MIDDLE_Y - LIGHT_CORE / 2, LIGHT_CORE, LIGHT_CORE},
                       STAGE_UP_MOST_SCALE);
    }
    showAwards(_ui.wtKillGift, row ? row->kill_award : 0);
    showAwards(_ui.wtChestGift, row ? row->drop_award : 0);
}

template <class Block>
void GuildBossLvUpView::showAwards(const Block& block, int awardId) {
    const auto award = ConfigManager::getAwardInfo(awardId);
    // An id without an award gives an empty list, so the block is still filled anew.
    AwardCells::fillList(block.lvCallAward, award ? award->index : std::vector<RewardRecord>{});
}

void GuildBossCutDownView::active() {
    _countdown.start(
        GuildController::getModel().disappearTime, [this](std::int64_t left) { _ui.panel.blabNum->setText(left); },
        [this] { close(); }, {.stepAtOnce = true, .overrun = 1});
}
