/*
 * Fills the window about the next function from the notice the task model prepares, and the pet
 * reincarnation window from its row in the function table. The first is filled anew by active(),
 * the second once, on creation.
 */
#include "zelgame/task/view/ModuleNoticeView.h"

#include "core/ui/UIUtil.h"
#include "schema/function_open.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/task/topics/TaskAccess.h"

void ModuleNoticeView::active() {
    constexpr float PET_PICTURE_LIFT = 20;
    const auto notice = task::model().getModuleNoticeUINeededData();
    if (!notice) {
        task::tell(lang(text::NoFunctionNotice));
        return close();
    }
    const auto& tips = _ui.wtTips;
    tips.funcName->setText(notice->name);
    tips.opensAt->setText(notice->openStr);
    tips.desc->setText(notice->desc);
    tips.picture->setVisible(!notice->icon.empty());
    if (!notice->icon.empty()) {
        tips.picture->setPictureName(notice->icon);
        tips.picture->sizeToPicture();
        // The offset is set in both cases, so that the lift of the pet picture does not stay on
        // the picture after it.
        tips.picture->setOffset({0, notice->icon == "jpg/announce/img_Announce_pet.png" ? PET_PICTURE_LIFT : 0});
    }
    // The exchange stores the new id and hands back the old one, so the old effect goes before the
    // new one comes. An id of 0 stands for no effect.
    UIUtil::removeEffect(tips.stage, std::exchange(_effectId, notice->effectId));
    if (_effectId != 0) UIUtil::addEffect(tips.stage, _effectId);
}

void ReBornNoticeView::onCreate() {
    if (const auto row = ConfigManager::getFunctionOpenCfg(FuncId::Pet_Reincarnation))
        _ui.opensAt->setText(lang(text::ReincarnationOpensAt, row->open_level));
}
