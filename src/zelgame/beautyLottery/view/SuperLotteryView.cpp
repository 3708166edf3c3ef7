/*
 * Runs the super box window, from its board, girl, materials and costs to the draws made in it.
 * active() draws the whole window from the model and starts the count-down that closes it. A draw
 * goes out from onDraw(); its result event gathers the visible cells and opens the result window,
 * and closing that one sends the cells back and may send another draw. Such a repeated draw waits
 * in _drawAgain while it holds the model's superDrawLatch, so each path that clears a waiting draw
 * must either send it or release the latch. Changed material counts wait in _materialsChanged
 * until the result is closed.
 */
#include "zelgame/beautyLottery/view/SuperLotteryView.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "schema/pet_cfg.h"
#include "texts/beautyLottery.h"
#include "texts/common.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/beautyLottery/BeautyLotteryEvents.h"
#include "zelgame/beautyLottery/model/BeautyLotteryModel.h"
#include "zelgame/beautyLottery/view/DrawCosts.h"
#include "zelgame/beautyLottery/view/LotteryPrizeCells.h"
#include "zelgame/common/NotchFit.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/GodPetEvents.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr auto SUPER_BOX_BACKGROUND = "jpg/img_godArrival.jpg";
constexpr auto SUPER_RESULT_TITLE = "img_word09_dgb.png";
constexpr int SUPER_STARS = 5;
constexpr int SUPER_TEN_DRAWS = 10;
constexpr engine::Vec2 SUPER_MATERIAL_PLACE{28, 28};

// The box is fetched from the model on each call, so handlers that run later read its current
// state instead of a kept pointer.
Ptr<SuperLotteryVo> superBox() {
    return BeautyLotteryController::getModel().getSuperLotteryVo();
}

}  // namespace

void SuperLotteryView::onCreate() {
    _ui.btnOnce.lblOnceLottery->setText(lang(text::SuperBoxDrawOnce));
    _ui.btnTenTimes.lblTenTimesLottery->setText(lang(text::SuperBoxDrawTen));
    _ui.lblOnceFree->setText(lang(text::SuperBoxFreeOnce));
    _ui.btnRefresh.lblRefresh->setText(lang(text::SuperBoxChangeGirl));
    _ui.btnGoTo.lblGoTo->setText(lang(text::GoAndSee));
    // The cost rows stay hidden until showCosts() has figures to put in them.
    _ui.conOnceCost->setVisible(false);
    _ui.conTenTimesCost->setVisible(false);
    _ui.imgBg->setPictureName(SUPER_BOX_BACKGROUND);
    NotchFit::narrowWidth(*_ui.conTop);
    NotchFit::narrowWidth(*_ui.conBottom);
}

void SuperLotteryView::bindAllEvents() {
    bindEvent(_ui.conTop.btnClose, &SuperLotteryView::onClose);
    bindEvent(_ui.btnOnce, [this] { onDraw(LotteryBoxState::ONCE); });
    bindEvent(_ui.btnTenTimes, [this] { onDraw(LotteryBoxState::TEN_TIMES); });
    bindEvent(_ui.btnRefresh, &SuperLotteryView::onRefresh);
    bindEvent(_ui.btnGoTo, &SuperLotteryView::onGoTo);
    bindEvent(_ui.btnLog,
              [] { BeautyLotteryController::get().openBeautyLotteryLogView(BeautyLotteryController::SUPER_BOX); });
    bindEvent(_ui.conTop.btnRule, [this] {
        TipController::get().showHelp(lang(text::SuperBoxRules), _ui.conTop.btnRule->getScreenCenter());
    });
    bindEvent(_ui.conPet, [] {
        // A pet id without a row in the table opens no tip.
        if (const auto pet = conf(table::pet_cfg).find(superBox()->getPetId()))
            TipController::get().showTipsWithEffectByItemid(pet->item_id);
    });
    bindEvent(_ui.pgvAwardItemList, zel::ItemAdd, &SuperLotteryView::onItemAdd);
}

void SuperLotteryView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateSuperLotteryView>(&SuperLotteryView::refreshAll);
    addGlobalEventHandler<Event::SuperLotteryCallBack>(&SuperLotteryView::onResult);
    addGlobalEventHandler<Event::UpdateSuperLotteryPet>(&SuperLotteryView::onPetChanged);
    addGlobalEventHandler(&SuperLotteryView::onResultClosed);
    addGlobalEventHandler(&SuperLotteryView::onBagRefresh);
    addGlobalEventHandler<Event::RefreshGodPetRedDoc>(&SuperLotteryView::refreshGoToRedDot);
}

void SuperLotteryView::active(const SuperLotteryViewArgs& args) {
    _returnsToGirlBox = args.openBeautyLotteryView;
    // Leftovers of an earlier opening are cleared before anything is drawn; refreshAll() reads the
    // material counts afresh, so no pending change is lost.
    _materialsChanged = false;
    _drawAgain.reset();
    refreshAll();
    _countdown.startUntil(
        superBox()->getOverTime(),
        [this](std::int64_t seconds) {
            _ui.conTop.lblTime->setText(
                lang(text::SuperBoxTimeLeft, Time::getRemainTime4(static_cast<double>(seconds))));
        },
        [this] {
            // This calls close() and not onClose(), so running out of time does not lead back to
            // the girl box.
            close();
            TipController::get().showMsgOnNode(lang(text::SuperBoxEnded));
        },
        {.lowersFirst = true});
}

void SuperLotteryView::deactive() {
    _countdown.stop();
    // Once the flight's callbacks are dropped, a waiting repeated draw can no longer be sent from
    // flyBack().
    _flight.stop();
    // The waiting draw had already taken the latch, so it is given back here, or it would stay
    // taken with no draw under way. The exchange empties _drawAgain at the same time, so a second
    // call releases nothing.
    if (std::exchange(_drawAgain, std::nullopt)) BeautyLotteryController::getModel().superDrawLatch().release();
}

void SuperLotteryView::refreshAll() {
    refreshList();
    showCosts();
    showGirl();
    showRefresh();
    showMaterials();
    DrawCosts::setTouchable(_ui, true);
}

void SuperLotteryView::refreshList() {
    // Only the number of cells is set here; their contents come from onItemAdd().
    _ui.pgvAwardItemList->reset(countOf(superBox()->getItemDataList()));
}

void SuperLotteryView::onItemAdd(const zel::ItemEvent& event) {
    // The list counts from 0 and the board from 1, so index 0 is position 1. The same number is
    // the cell's key in _flight, and visibleItems() must build it the same way.
    const int position = event.index + 1;
    const layout::SuperLotteryView::ConAwardItem cell{event.item};
    // The cell may still be hidden and shrunk from a gather, so it is restored before it is
    // filled, and even when the board has no entry for it.
    _flight.place(position, event.item);
    const SuperBoxBoardEntry* entry = superBox()->getItemDataList(position);
    if (!entry) return;
    cell.imgSpecial->setVisible(entry->is_special_show == 1);
    LotteryPrizeCells::show(cell.conItem, entry->item);
}

void SuperLotteryView::showCosts() {
    DrawCosts::show(_ui, *superBox(), DrawCosts::SUPER_CARD_PICTURE);
}

void SuperLotteryView::showGirl() {
    const auto pet = conf(table::pet_cfg).find(superBox()->getPetId());
    // An unknown pet leaves the girl shown before, with her effect and pictures, as she was.
    if (!pet) return;
    // The effect is removed by the id remembered from the last call, because the model already
    // names the new pet by now.
    if (_modelEffect != 0) WidgetEffects::removeEffect(_ui.conPet, _modelEffect);
    // Only the first model id is used; 0 stands for no effect, both here and before the first
    // call.
    _modelEffect = pet->model.empty() ? 0 : pet->model.front();
    if (_modelEffect != 0) WidgetEffects::addEffectRo(_ui.conPet, _modelEffect);
    _ui.pbStar->setValue(SUPER_STARS);
    _ui.conPetName.imgName->setPictureName(fmt::format("img_godArrivalNameText{}.png", pet->id));
    _ui.imgPetDesc->setPictureName(fmt::format("img_godPetNameEffectText{}.png", pet->id));
    refreshGoToRedDot();
}

void SuperLotteryView::refreshGoToRedDot() {
    // The red dot needs both the open function and the pet's own check, since onGoTo() turns the
    // player away while the function is closed.
    const int petId = superBox()->getPetId();
    UIUtil::setRedDocVisible(_ui.btnGoTo, FuncOpenController::get().isFuncOpen(FuncId::GodPetInherit) &&
                                              GodPetController::get().checkRedDocByPetTid(petId));
}

void SuperLotteryView::showRefresh() {
    const bool canRefresh = superBox()->getCanRefresh();
    _ui.btnRefresh->setVisible(canRefresh);
    // The button has one place beside the refresh button and another for when that one is hidden.
    _ui.btnGoTo->setPositionX(canRefresh ? GO_TO_WITH_REFRESH : GO_TO_ALONE);
    if (!canRefresh) return;
    const std::int64_t cost = superBox()->getRefreshGoldCost();
    _ui.btnRefresh.lblRefreshCost->setText(cost);
    _ui.btnRefresh.lblRefreshCost->setTextColor(cost <= MainPlayData::get().getGold() ? DrawCosts::ONCE_COLOUR
                                                                                      : DrawCosts::SHORT_COLOUR);
}

void SuperLotteryView::showMaterials() {
    const auto [first, second] = superBox()->getPetItemTid();
    // If either id is 0, neither material is redrawn and both holders keep what they show.
    if (first == 0 || second == 0) return;
    for (const auto& [holder, label, tid] :
         {std::tuple{_ui.conMaterialItem1.get(), _ui.lblMaterialCount1.get(), first},
          std::tuple{_ui.conMaterialItem2.get(), _ui.lblMaterialCount2.get(), second}}) {
        // The icon needs a row in the item table, but the count beneath is set either way.
        if (conf(table::item_data).find(tid))
            PropItem::createRewardItem(holder, {.tid = tid, .num = 1},
                                       {.pos = SUPER_MATERIAL_PLACE, .scale = MATERIAL_SCALE});
        label->setText(BagController::getModel().getCntByItemTId(tid));
    }
}

void SuperLotteryView::onDraw(int drawKind) {
    if (!superBox()->checkLotteryEnable(drawKind)) return UIUtil::openGoldNotEnoughTipsView();
    // The request takes a number of draws, not a kind: ONCE becomes 1 and the other kind becomes
    // 10.
    BeautyLotteryController::get().requestDrawSuperLottery(drawKind == LotteryBoxState::ONCE ? 1 : SUPER_TEN_DRAWS);
}

void SuperLotteryView::onRefresh() {
    const std::int64_t cost = superBox()->getRefreshGoldCost();
    // Gold is checked before the stored choice not to be asked, so skipping the question does not
    // skip the check.
    if (cost > MainPlayData::get().getGold()) return UIUtil::openGoldNotEnoughTipsView();
    if (superBox()->getRefreshTipsNotShowState())
        return void(BeautyLotteryController::get().requestSuperLotteryPetRefresh());
    TipController::get().showConfirmWithNomoreHintInGame(
        lang(text::SuperBoxChangeAsk, cost),
        {whileOpen(), [] { BeautyLotteryController::get().requestSuperLotteryPetRefresh(); }}, {},
        {whileOpen(), [](bool isTicked) { superBox()->setRefreshTipsNotShowState(isTicked); }},
        {.checkBoxText = lang(text::DoNotAskAgain)});
}

std::vector<std::pair<int, Ptr<zel::Widget>>> SuperLotteryView::visibleItems() const {
    std::vector<std::pair<int, Ptr<zel::Widget>>> items;
    const int length = countOf(superBox()->getItemDataList());
    for (const auto& [index, item] : _ui.pgvAwardItemList->getVisitItems())
        if (index < length) items.emplace_back(index + 1, item);
    return items;
}

void SuperLotteryView::onResult() {
    showCosts();
    // The draw buttons stay off from here until onResultClosed(), so no new draw starts from them
    // during the gather or behind the result.
    DrawCosts::setTouchable(_ui, false);
    const auto items = visibleItems();
    std::vector<Ptr<zel::Widget>> widgets;
    for (const auto& [position, widget] : items) widgets.push_back(widget);
    // The cells gather at the visible one numbered GATHER_POSITION, or at the last if there are
    // fewer: were it 5 with 3 cells visible, min gives 3 and the index is 2. The empty case is
    // split off because 0 − 1 would become a huge index and at() would throw.
    const engine::Vec2 point =
        widgets.empty()
            ? engine::Vec2{}
            : widgets.at(static_cast<std::size_t>(std::min(GATHER_POSITION, countOf(widgets)) - 1))->getPosition();
    // The prizes are read when the burst ends, not when the gather begins.
    _flight.gather(widgets, point, _ui.conLotteryEffect, {}, [] {
        BeautyLotteryController::get().openDrawAwardView({.awardDataList = superBox()->getAwardDataList(),
                                                          .titleUrl = SUPER_RESULT_TITLE,
                                                          .voType = BeautyLotteryController::SUPER_BOX});
    });
}

void SuperLotteryView::onResultClosed(const Event::CloseBeautyLotteryDrawView& event) {
    DrawCosts::setTouchable(_ui, true);
    // The latch is tried only when the event carries a draw kind, so a plain close does not take
    // it. If it cannot be taken, no repeated draw is kept. This must come before flyBack(), which
    // runs its callback at once when no cell is visible.
    if (event.drawType && BeautyLotteryController::getModel().superDrawLatch().take()) _drawAgain = event.drawType;
    _flight.flyBack(visibleItems(), [this] {
        // _drawAgain is emptied before the draw is sent, so that a later deactive() does not
        // release the latch of a draw already under way.
        if (const auto kind = std::exchange(_drawAgain, std::nullopt))
            BeautyLotteryController::get().sendDrawSuperLottery(*kind == LotteryBoxState::ONCE ? 1 : SUPER_TEN_DRAWS);
    });
    // onBagRefresh() only marks a change, and the new counts appear here, after the result window
    // has closed.
    if (std::exchange(_materialsChanged, false)) showMaterials();
}

// Unlike refreshAll(), this leaves the draw buttons' touch state alone, so a new girl arriving
// during a gather does not switch them back on.
void SuperLotteryView::onPetChanged() {
    refreshList();
    showGirl();
    showRefresh();
    showCosts();
    showMaterials();
    TipController::get().showMsgOnNode(lang(text::SuperBoxGirlChanged));
}

void SuperLotteryView::onBagRefresh(const Event::BagRefresh& event) {
    const auto [first, second] = superBox()->getPetItemTid();
    if (BagModel::isItemCountChangedInBag(event, first) || BagModel::isItemCountChangedInBag(event, second))
        _materialsChanged = true;
}

void SuperLotteryView::onGoTo() {
    // The check comes before close(), so a player who is turned away stays in this window.
    if (!FuncOpenController::get().isFuncOpen(FuncId::GodPetInherit))
        return TipController::get().showMsgOnNode(lang(text::GodPetClosed));
    close();
    GodPetController::get().openEnter();
}

void SuperLotteryView::onClose() {
    close();
    // The way back belongs to the close button alone; onGoTo() and the end of the count-down call
    // close() directly and skip it.
    if (_returnsToGirlBox) BeautyLotteryController::get().openBeautyLotteryView();
}
