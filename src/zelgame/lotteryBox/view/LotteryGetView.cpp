#include "zelgame/lotteryBox/view/LotteryGetView.h"

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/WidgetEffects.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/lotteryBox/model/constData/LotteryBoxDefine.h"

void LotteryGetView::bindAllEvents() {
    bindEvent(_ui.btnConfirm, [this] { close(); });
}

void LotteryGetView::active(std::optional<RewardRecord> reward, bool lucky) {
    const int tid = reward ? reward->tid : LotteryBoxDefine::QINGYUAN_MATERIAL_TID;
    const std::int64_t count = reward ? reward->num : 0;
    const auto item = ConfigManager::getItemData(tid);
    AwardCells::showOne(_ui.conSkill.imgSkill, {.tid = tid, .num = count});
    WidgetEffects::addEffectRo(_ui.conSkill.itemEffect, ITEM_EFFECT, {.once = true, .remove = true});
    _ui.conSkill.imglogo->setVisible(tid == LotteryBoxDefine::QINGYUAN_MATERIAL_TID && lucky);
    _ui.conSkill.itemState->setIntParam("kind", reward ? 1 : 0);
    _ui.conSkill.itemState->setVisible(false);
    const std::string name = item ? item->name : std::string();
    const int quality = item ? item->defaultcolor : 0;
    _ui.lb_itemName->setText(fmt::format("<text align='center'><font color='{}'>{}</font></text>",
                                         nth(Quality::PropNameColor, quality + 1), name));
    WidgetEffects::addEffectRo(_ui.wtAnimate, TITLE_EFFECT);
    _countdown.start(
        SECONDS, [this](std::int64_t left) { _ui.lblTime->setText(std::to_string(left) + "秒后自动关闭"); },
        [this] { close(); });
    game().audio().playEffect(SOUND);
}

void LotteryGetView::deactive() {
    _countdown.stop();
    WidgetEffects::removeEffect(_ui.wtAnimate, TITLE_EFFECT);
    WidgetEffects::removeEffect(_ui.conSkill.itemEffect, ITEM_EFFECT);
}
