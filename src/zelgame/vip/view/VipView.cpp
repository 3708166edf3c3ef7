/*
 * Shows two levels at once: the badge and the experience bar follow the player's own level, while
 * the privileges and the level award follow the page in _level. Opening and paging both go through
 * showLevel, which refreshes the window. A claim only sends a request; the buttons change once the
 * model fires RefreshVipRed.
 */
#include "zelgame/vip/view/VipView.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/GameHooks.h"
#include "platform/base/Numbers.h"
#include "schema/vip_data.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/VipDefine.h"
#include "zelgame/vip/model/VipModel.h"

void VipView::bindAllEvents() {
    bindEvent(_ui.btn_close, &VipView::close);
    bindEvent(_ui.btnPrevious, [this] { showLevel(_level - 1); });
    bindEvent(_ui.btnNext, [this] { showLevel(_level + 1); });
    bindEvent(_ui.btnOnce, [this] { VipController::get().requestOnceAward(_level); });
    bindEvent(_ui.btnWeek, [] { VipController::get().requestWeekAward(); });
    bindEvent(_ui.btnCharge, [this] {
        close();
        game().hooks().openCharge();
    });
}

void VipView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::RefreshVipRed>(&VipView::refresh);
}

void VipView::showLevel(int level) {
    // Pages start at 1, so a player at level 0 lands on page 1.
    _level = std::clamp(level, 1, VipDefine::VipMaxLv);
    refresh();
}

void VipView::refresh() {
    const VipModel& model = VipController::getModel();
    showProgress();
    showPrivileges();
    setWidgetEnabled(_ui.btnPrevious, _level > 1);
    setWidgetEnabled(_ui.btnNext, _level < VipDefine::VipMaxLv);
    setWidgetEnabled(_ui.btnWeek, model.isWeekAwardWaiting());
    // The award of page 3 can be claimed from level 3 on, until the model notes it as collected.
    setWidgetEnabled(_ui.btnOnce, _level <= model.getVipLv() && !model.isGotOnceAward(_level));
    _ui.btnOnce->setText(model.isGotOnceAward(_level) ? "已领取" : "等级礼包");
}

void VipView::showProgress() {
    const VipModel& model = VipController::getModel();
    // The bar aims at the next level's total; at level 12 it stays on that level's own.
    const auto needed = VipModel::getNeedExp(std::min(model.getVipLv() + 1, VipDefine::VipMaxLv));
    _ui.imgBadge->setPictureName(VipDefine::VipIcons(model.getVipLv()));
    _ui.pbExp->setValue(static_cast<double>(model.getVipExp()), static_cast<double>(needed));
    // Experience past the total is capped in the text: 1200 of 1000 reads 1000/1000.
    _ui.pbExp.labExp->setText(fmt::format("{}/{}", std::min(model.getVipExp(), needed), needed));
}

void VipView::showPrivileges() {
    const auto row = ConfigManager::getVipData(_level);
    _ui.labLevel->setText(fmt::format("VIP{} 特权", _level));
    _ui.labNeed->setText(fmt::format("累计获得 {} 点 VIP 经验", row->exp));
    // cover_add counts hundredths of a percent, so 1500 stands for 15%.
    _ui.labConvoy->setText(fmt::format("护送奖励提升 {}%", numberText(row->cover_add / 100.0)));
    _ui.labPetDungeon->setVisible(row->petdungeon_auto_free == 1);
}
