/*
 * Shows the player's present figure beside the one after the change, with the item held and the
 * wait left. Opening fills both figures once, then a timer repeats only the cost and wait display
 * until the wait is over. Closing clears the timer and removes the figures.
 */
#include "zelgame/changeSex/view/ChangeSexView.h"

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "schema/dress.h"
#include "texts/changeSex.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/changeSex/ChangeSexController.h"
#include "zelgame/changeSex/model/ChangeSexModel.h"
#include "zelgame/changeSex/model/constData/ChangeSexDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

void ChangeSexView::bindAllEvents() {
    bindEvent(_ui.btnChange, [] { ChangeSexController::get().reqChangeSex(); });
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::ChangeSexHelp), _ui.btnHelp->getDerivedPosition()); });
}

void ChangeSexView::active() {
    const MainPlayData& player = MainPlayData::get();
    const bool isMan = player.sex == GameConsts::SEX_MAN;
    _ui.wtSexLeft->setState(isMan ? 1 : 0);
    _ui.wtSexRight->setState(isMan ? 0 : 1);
    PropItem::createItem(_ui.picItem, PropsVo::createByData({.itemTid = ChangeSexDefine::ItemTid}));
    _before.updateFigure(player.dress);
    // The dress worn must have a row in the dress table; its partner is the dress shown after the
    // change.
    _after.updateFigure(confById(table::dress, player.dress)->partner);
    refreshCost();
    // refreshCost has just set the label's visibility, which tells whether a wait is running, so
    // it must come before this test.
    if (_ui.rlab1->isVisible()) setTimer(1, &ChangeSexView::refreshCost);
}

void ChangeSexView::deactive() {
    clearTimer();
    _before.removeFigure();
    _after.removeFigure();
}

void ChangeSexView::refreshCost() {
    const double seconds = ChangeSexController::getModel().getRemainderTime();
    const std::int64_t held = BagModel::get().getCntByItemTId(ChangeSexDefine::ItemTid);
    _ui.rlab1->setText(lang(text::ChangeSexCoolingDown, Time::getHMSByTime(seconds)));
    _ui.rlab1->setVisible(seconds > 0);
    _ui.lab_itemNum->setText(fmt::format("{}/1", held));
    _ui.lab_itemNum->setTextColor(held > 0 ? "white" : "bad");
    // Either a running wait or the lack of the item is enough to grey the button.
    _ui.btnChange->setGrayEnabled(seconds > 0 || held == 0);
    // The call that finds the wait over stops the timer that made it.
    if (seconds <= 0) clearTimer();
}
