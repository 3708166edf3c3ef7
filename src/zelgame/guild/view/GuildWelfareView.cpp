/*
 * Fills the welfare window from the guild's level on each opening and sends the claim when its
 * button is pressed. The level picks a guild row, the row an award id, and the award's records
 * become item cells, once for the present level and once for the next. The claimed flag in the
 * model decides the look of the cells and what the button does, and a press closes the window
 * either way.
 */
#include "zelgame/guild/view/GuildWelfareView.h"

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "schema/award.h"
#include "schema/guild.h"
#include "texts/guild.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/props/PropsController.h"

namespace {

/// The gift of a level as item cells; none for a level without a row.
ItemList giftOf(int level) {
    ItemList items;
    const auto row = GuildModel::getGuildMaxMemberInfo(level);
    if (!row) return items;
    const auto award = ConfigManager::getAwardInfo(row->award_id);
    if (!award) return items;
    for (const RewardRecord& reward : award->index) {
        items.push_back(PropsController::createPropsVo(
            {.itemTid = reward.tid, .cnt = reward.num, .isBind = reward.bind, .step = reward.color}));
    }
    return items;
}

}  // namespace

void GuildWelfareView::onCreate() {
    _ui.panel.awardDescribe->setText(lang(text::GuildWelfareDescribe));
}

void GuildWelfareView::bindAllEvents() {
    bindEvent(_ui.panel.btn_getORclose, &GuildWelfareView::onClaimOrClose);
    bindEvent(_ui.panel.btn_close, &GuildWelfareView::close);
}

void GuildWelfareView::active() {
    const GuildModel& model = GuildController::getModel();
    const int level = model.getMyGuildLevel();
    const bool claimed = model.getIsGetedWelfare();
    _ui.panel.nowGuildLabel->setText(lang(text::GuildWelfareNowLevel, level));
    // Only the present level's cells carry the taken mark; the next level's gift below is an
    // outlook and stays unmarked.
    for (const PropItem& cell : AwardCells::show(_ui.panel.pgvWelfare1, giftOf(level))) cell.setAwardGetState(claimed);
    _ui.panel.btn_getORclose.detail->setText(lang(claimed ? text::GuildWelfareTaken : text::GuildWelfareTake));
    // Once claimed the button only closes the window: its grey face says there is nothing more to take.
    _ui.panel.btn_getORclose->setGrayEnabled(claimed);

    // The top level is known by its missing successor: if the rows ended at level 10, the look-up
    // of 11 would find nothing and the block would be hidden.
    const bool hasNext = static_cast<bool>(GuildModel::getGuildMaxMemberInfo(level + 1));
    _ui.panel.higherGuildWelfare->setVisible(hasNext);
    if (hasNext) {
        _ui.panel.higherGuildWelfare.higherLabel->setText(lang(text::GuildWelfareNextLevel));
        AwardCells::show(_ui.panel.higherGuildWelfare.pgvWelfare2, giftOf(level + 1));
    }
}

void GuildWelfareView::onClaimOrClose() {
    // The flag is read again at the press, so one handler serves both faces of the button.
    if (!GuildController::getModel().getIsGetedWelfare()) GuildController::get().sendGuildAward();
    close();
}
