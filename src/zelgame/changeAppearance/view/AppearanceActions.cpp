/*
 * Fills the action area for the selected row and carries out what its buttons ask.
 * refreshRightGetWayShow() resets the area and hands over to showActNeed() or showStepNeed(),
 * which choose the state of `strenState`; the button handlers read the page's selection again when
 * tapped. Separately, refreshLimitTime() shows the time left and starts a timer, whose ticks in
 * onLimitTick() count down from the shared `expTime`. When the time is up, the last tick refreshes
 * the cells, this area and the stage, then stops the timer.
 */
#include "zelgame/changeAppearance/view/AppearanceActions.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "schema/figure_level.h"
#include "texts/common.h"
#include "texts/mount.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"
#include "zelgame/changeAppearance/model/constData/ChangeAppearanceDefine.h"
#include "zelgame/changeAppearance/view/ChangeAppearanceView.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

namespace Kind = ChangeAppearanceDefine::MOUNT_TYPE;

constexpr auto ENOUGH_COLOR = engine::Color::rgb(47, 161, 47);
// The states of `strenState`; they have to match the order of the states in the layout, as
// setState() gets the bare number.
constexpr int STATE_GO_UP = 0;
constexpr int STATE_GET = 1;
constexpr int STATE_STRENGTHEN = 2;
constexpr int STATE_ACTIVATE = 3;
// The states of `wtMaterial`: the row with the item and its count, or the line that tells at which
// step a figure is reached.
constexpr int MATERIAL_ROW = 0;
constexpr int MATERIAL_HINT = 1;
constexpr double LIMIT_TICK = 1;

}  // namespace

// The handlers take no row with them, so one binding serves every later selection.
void AppearanceActions::bind() {
    const auto& got = _page.ui().wtGot;
    got.strenState.btnActive->subscribeEvent(zel::Clicked, {this, &AppearanceActions::onActivate});
    got.strenState.btn_Levelup->subscribeEvent(zel::Clicked, {this, &AppearanceActions::onStrengthen});
    got.strenState.btn_Gotoget->subscribeEvent(zel::Clicked, {this, &AppearanceActions::openGetPath});
    got.strenState.btn_gotoup->subscribeEvent(zel::Clicked, {this, &AppearanceActions::onGoUp});
}

// Undoes what the previous selection hid before the new one is judged. Without this, `wtGoToGet`
// and `strenState`, which showActNeed() hides for a look at its highest level, would stay hidden
// for the next look. With nothing selected, the area stays in this reset form.
void AppearanceActions::refreshRightGetWayShow() {
    const auto& ui = _page.ui();
    ui.wtGot.wtMaterial.wtGoToGet->setVisible(true);
    ui.wtGot.strenState->setVisible(true);
    ui.wtGot.wtMax->setVisible(false);
    ui.wtGot.wtAlready->setVisible(false);
    const auto row = _page.selectedRow();
    if (!row) return;
    _page.isActList() ? showActNeed(*row) : showStepNeed(*row);
}

// Weighs three things: whether the look is owned, how many of the needed item are held, and
// whether the look has run out. A look not owned is treated as level 1 for the item's tip.
void AppearanceActions::showActNeed(const AppearanceRow& row) {
    const auto& got = _page.ui().wtGot;
    const int kind = _page.kind();
    const auto owned = ChangeAppearanceController::getModel().getActFigureInfoByModelId(kind, row.modelId);
    const ItemNeed need = ChangeAppearanceController::getModel().getNeedCntAndNumber(kind, row.modelId);
    const std::int64_t held = BagModel::get().getCntByItemTId(need.tid);
    // A `tid` of 0 means that no item is needed, and must not count as enough: a need of 0 would
    // otherwise be met by holding 0.
    const bool isEnough = need.tid != 0 && held >= need.count;
    const int level = owned ? owned->stren_lv : 1;
    if (need.tid != 0) {
        const auto item = PropsController::createPropsVo({.itemTid = need.tid});
        const auto cell = PropItem::createItem(got.wtMaterial.wtGoToGet.iconItem, item, {.notShowCnt = true});
        // The id and level are captured by value, because the locals of this call are gone when
        // the cell is touched.
        cell.bindTouchEvent({*this, [tid = need.tid, level] { TipController::get().showDressTips(tid, level); }});
        got.wtMaterial.wtGoToGet.needNum->setText(fmt::format("{}/{}", held, need.count));
        got.wtMaterial.wtGoToGet.needNum->setTextColor(isEnough ? ENOUGH_COLOR : Color::RED);
        got.wtMaterial.wtGoToGet.itemName->setText(item->getName());
        UIUtil::setNameColorByStep(got.wtMaterial.wtGoToGet.itemName, item->getDefaultcolor());
    }
    got.wtMaterial->setState(MATERIAL_ROW);
    const bool isHighest = ChangeAppearanceController::getModel().judgeHasHighestLevel(kind, row.modelId);
    // A time-limited look is kept out of this branch even at its highest level, so that it can
    // still be activated again.
    if (owned && isHighest && row.type_time == 0) {
        got.wtMaterial.wtGoToGet->setVisible(false);
        got.strenState->setVisible(false);
        got.wtMax->setVisible(true);
    } else if (owned && held >= 1) {
        // One held item is enough to get here, not the full count. With 2 of 5 held, a permanent
        // look shows the strengthen button beside a red "2/5", and onStrengthen() answers the tap
        // with the lack of material. A look that has run out needs the full count before
        // activation is offered.
        if (ChangeAppearanceModel::isRunOut(*owned)) {
            got.strenState->setState(isEnough ? STATE_ACTIVATE : STATE_GET);
        } else {
            // The test here is for exactly 1, while onStrengthen() treats every `type_time` above
            // 0 as time-limited. A look with a value of 2 thus shows the strengthen button, but
            // the tap uses an item.
            got.strenState->setState(row.type_time == 1 ? STATE_ACTIVATE : STATE_STRENGTHEN);
        }
    } else if (owned) {
        got.strenState->setState(STATE_GET);
    } else {
        got.strenState->setState(isEnough ? STATE_ACTIVATE : STATE_GET);
    }
    // At the highest level the dot stays off however many items are held, which also covers
    // time-limited looks that keep their button.
    UIUtil::setRedDocVisible(got.wtMaterial.wtGoToGet, isEnough && !isHighest);
}

// Compares the selected position, counted from 1, with the one the player has reached. With 4
// reached, entry 4 shows `wtAlready`, and entry 5 shows the button that leads to advancing.
void AppearanceActions::showStepNeed(const AppearanceRow& /*row*/) {
    const auto& ui = _page.ui();
    const int kind = _page.kind();
    const int index = _page.selectedIndex();
    if (index <= ChangeAppearanceModel::getShowIndexByType(kind)) {
        ui.wtGot.wtAlready->setVisible(true);
        ui.wtGot.wtMaterial.wtGoToGet->setVisible(false);
        // A figure already reached has nothing left to advance to, and a button of the last state shown would lie.
        ui.wtGot.strenState->setVisible(false);
    } else {
        // Weapons are raised by forging and the other kinds by advancing, so the button's title
        // follows the page that onGoUp() will open.
        ui.wtGot.strenState->setState(STATE_GO_UP);
        ui.wtGot.strenState.btn_gotoup.lblTitle->setText(
            lang(text::WordGoTo) + lang(kind == Kind::TYPE_SB ? text::ForgingName : text::WordAdvance));
    }
    ui.wtGot.wtMaterial->setState(MATERIAL_HINT);
    ui.wtGot.wtMaterial.labIip->setText(lang(ChangeAppearanceDefine::kindNameText(kind)) +
                                        lang(text::ReachedAtStep, UIUtil::toChineseNumber(index)));
    // The node is shared with showActNeed(), whose red dot would otherwise remain after a change
    // to this list.
    UIUtil::setRedDocVisible(ui.wtGot.wtMaterial.wtGoToGet, false);
}

// Asks to use one piece of the row's own item. The count needed is not tested here, since
// showActNeed() has already chosen whether the button is offered.
void AppearanceActions::onActivate() {
    if (const auto row = _page.selectedRow()) BagController::get().reqBagUseByTid(row->item_id, 1);
}

// The count is tested on the tap, so that strengthening is offered once one item is held.
void AppearanceActions::onStrengthen() {
    const auto row = _page.selectedRow();
    const auto owned =
        row ? ChangeAppearanceController::getModel().getActFigureInfoByModelId(_page.kind(), row->modelId) : nullptr;
    // Covers both an empty selection and a look that is not owned, so `row` can be used freely
    // below.
    if (!owned) return;
    // A time-limited look does not go up a level: one piece of its material is used instead. The
    // item is read from level 1, whatever level the look has.
    if (row->type_time > 0) {
        if (const auto first = row->level(1)) BagController::get().reqBagUseByTid(first->stren_cost_item, 1);
        return;
    }
    // The cost stands in the entry of the current level: going from level 3 to 4 takes the item
    // and count of level 3. If that entry does not exist, the tap ends in the message below.
    const auto level = row->level(owned->stren_lv);
    if (level && BagModel::get().getCntByItemTId(level->stren_cost_item) >= level->stren_cost_num)
        return ChangeAppearanceController::get().sendStepActFigure(_page.kind(), owned->figure_id);
    TipController::get().showMsgOnNode(lang(text::NotEnoughMaterial));
}

// Lists the ways to get the material of the look's first level. The item is created with a count
// of 0, as it serves here for its get ways and id.
void AppearanceActions::openGetPath() {
    const auto row = _page.selectedRow();
    const auto first = row ? row->level(1) : nullptr;
    if (!first) return;
    const auto item = PropsController::createPropsVo({.itemTid = first->stren_cost_item, .cnt = 0});
    const auto& panel = _page.ui().getPathPanel;
    // The list keeps its buttons between openings, so the old ones go first; otherwise the ways of
    // the last look would be listed too.
    panel.pgvWayToGetList->clearItems();
    int number = 0;
    for (const GetWay& way : item->getGetWays()) {
        const auto button = panel.pgvWayToGetList->addItem<layout::Transform::GetPathPanel::BtnWayToGet>();
        button->setName(fmt::format("item{}", ++number));
        button.labPlayName->setText(way.caption);
        button->setIntParam("ItemlinkId", way.link);
        // `way` is copied into the handler, because the reference of the loop belongs to the item
        // created above, which need not outlive this call.
        button->subscribeEvent(zel::Clicked, {*this, [way, tid = item->getTid()] {
                                                  PropsController::get().onGetWayClick(
                                                      {.id = way.link, .itemTid = tid, .argument = way.argument});
                                              }});
    }
    _page.showPropPanel(panel);
}

void AppearanceActions::onGoUp() {
    namespace Tab = CharacterDefine::ViewIndex;
    switch (_page.kind()) {
        case Kind::TYPE_ZQ: CharacterController::get().openSubView(Tab::Mount); break;
        case Kind::TYPE_XY: CharacterController::get().openSubView(Tab::Wing); break;
        // Reached by weapons; the selected index goes along to the forging page.
        default: ForgingController::get().openStrengView(true, _page.selectedIndex());
    }
}

// May be called with no timer running. The id is dropped after the kill, so that a second call
// does not kill it again.
void AppearanceActions::stopLimitTimer() {
    if (_limitTimer) game().timer().killTimer(*_limitTimer);
    _limitTimer.reset();
}

// Starts from a hidden line, no timer and an `expTime` of 0, so each early return leaves nothing
// of the previous look. Stopping before starting also keeps it to one timer at a time.
void AppearanceActions::refreshLimitTime() {
    const auto& line = _page.ui().wtBottom.wtLimitTime;
    line->setVisible(false);
    stopLimitTimer();
    expTime = 0;
    const auto row = _page.selectedRow();
    const auto owned = row && _page.isActList() ? ChangeAppearanceController::getModel().getActFigureInfoByModelId(
                                                      _page.kind(), row->modelId)
                                                : nullptr;
    // An `expire_time` of 0 or below means that there is no limit to show.
    if (!owned || owned->expire_time <= 0) return;
    expTime = owned->expire_time;
    // The remaining time is measured against the server's clock. A look that expires at 1000 has 0
    // left at 1000 and already counts as expired here, so no timer is started for it.
    const std::int64_t left = expTime - GameData::get().getServerTime();
    if (left > 0) {
        line.labLimitTime->setText(lang(text::TimeLeftPrefix) + Time::getRemainTime3(static_cast<double>(left)));
        _limitTimer = game().timer().setTimer(LIMIT_TICK, {this, &AppearanceActions::onLimitTick});
    } else {
        line.labLimitTime->setText(lang(text::ItemExpired));
    }
    line->setVisible(true);
}

// Works out the remaining time anew from `expTime` on each tick instead of counting down, so a
// late or skipped tick does no harm.
void AppearanceActions::onLimitTick() {
    const auto& line = _page.ui().wtBottom.wtLimitTime;
    const std::int64_t left = expTime - GameData::get().getServerTime();
    if (left > 0)
        return line.labLimitTime->setText(lang(text::TimeLeftPrefix) + Time::getRemainTime3(static_cast<double>(left)));
    line.labLimitTime->setText(expTime == 0 ? "" : lang(text::ItemExpired));
    // Reached when the time is up. Expiry changes which button fits and whether the look can be
    // chosen, so the cells, the action area and the stage's state are refreshed once, and then the
    // ticking ends.
    _page.refreshAllCells();
    refreshRightGetWayShow();
    _page.stage().updateFigureState(_page.selectedIndex());
    stopLimitTimer();
}
