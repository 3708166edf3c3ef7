#include "zelgame/lotteryBox/view/LotteryBoxView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/GameScene.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/StateContainer.h"
#include "schema/item_data.h"
#include "schema/link_func_map.h"
#include "texts/common.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/bag/view/BagContentView.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/lotteryBox/LotteryBoxController.h"
#include "zelgame/lotteryBox/LotteryBoxEvents.h"
#include "zelgame/lotteryBox/model/BondNextBox.h"
#include "zelgame/lotteryBox/model/BondRing.h"
#include "zelgame/lotteryBox/model/LotteryBoxModel.h"
#include "zelgame/lotteryBox/model/constData/LotteryBoxDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/model/vo/ItemTemplate.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

using namespace LotteryBoxDefine;

namespace {

// Texts of the board.
constexpr int HELP = 19900;
constexpr int WISH_GAIN = 19901;
constexpr int ASK_GOLD = 19902;
constexpr int WISH_SHORT = 19903;
constexpr int MATERIAL_SHORT = 19904;
constexpr int TIME_LEFT = 19911;
constexpr int DRAWS_COUNT = 19915;
constexpr int ALL_DRAWN = 19918;
constexpr int ASK_BOUND_GOLD = 19919;
constexpr int NO_OTHER_BOX = 19920;
constexpr int NEXT_BOX = 19922;
constexpr int NO_BOX = 19923;
constexpr auto EXPIRED = "情缘宝盒已过期，不能抽奖";
// Pages of the board's state containers.
constexpr int DRAW_CONTROLS = 0;
constexpr int FINISHED = 1;
constexpr int NO_BOX_PAGE = 2;
constexpr int PAID_BUTTON = 0;
constexpr int FREE_BUTTON = 1;
constexpr int FREE_PRICE = 0;
constexpr int PAID_PRICE = 1;
constexpr int NO_PRICE = 2;
constexpr engine::Color AFFORDABLE = engine::Color::hex(0x00af11);
constexpr engine::Color UNAFFORDABLE = engine::Color::hex(0xff1e1e);

LotteryBoxModel& bond() {
    return LotteryBoxController::getModel();
}

std::string hms(std::int64_t seconds) {
    constexpr int HOUR = 3600;
    constexpr int MINUTE = 60;
    return fmt::format("{:02d}:{:02d}:{:02d}", seconds / HOUR, seconds % HOUR / MINUTE, seconds % MINUTE);
}

}  // namespace

void LotteryBoxView::onCreate() {
    _ui.pgvList.get();
    _wish = std::make_unique<BondWishBar>(_ui.wishWidget.imgLight, _ui.wishWidget.btnWish.imgGetWish,
                                          [this] { refreshWish(); });
}

void LotteryBoxView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
    bindEvent(_ui.drawState.stateBtn.btnDraw, &LotteryBoxView::onPaidDraw);
    bindEvent(_ui.drawState.stateBtn.btnFreeDraw, &LotteryBoxView::onFreeDraw);
    bindEvent(_ui.wtSkip, &LotteryBoxView::onSkip);
    bindEvent(_ui.wishWidget.btnWish, [] {
        if (bond().getTotalWish() >= wishLimit()) return LotteryBoxController::get().csTreasureBoxGetWishAward();
        TipController::get().showMsgOnNode(lang(WISH_SHORT));
    });
    bindEvent(_ui.wishWidget.btnExchange, [] {
        if (LotteryBoxController::getMaterialCount() >= exchangeMaterialCount())
            return LotteryBoxController::get().csTreasureBoxExchangePet();
        TipController::get().showMsgOnNode(lang(MATERIAL_SHORT));
    });
    bindEvent(_ui.btnTips, [this] { TipController::get().showHelp(lang(HELP), _ui.btnTips->getScreenCenter()); });
    bindEvent(_ui.btn_NextBox, &LotteryBoxView::onNextBox);
    bindEvent(_ui.wtModel.btnModelClick, [this] {
        if (const auto card = _showcase.shownCard()) TipController::get().showTipsWithEffectByItemid(*card);
    });
    bindEvent(_ui.wtGetBox.btnWaytoget, &LotteryBoxView::toggleWays);
    bindEvent(_ui.pgvList, zel::ItemAdd, &LotteryBoxView::onSlotAdd);
}

void LotteryBoxView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&LotteryBoxView::onDrawBack);
    addGlobalEventHandler<Event::LotteryBoxGetWishAwardBack>([this] {
        refreshWish();
        refreshMaterial();
    });
    addGlobalEventHandler<Event::BagRefresh>(&LotteryBoxView::refreshMaterial);
    addGlobalEventHandler<Event::LotteryBoxDrawFreed>([this] { _draw.free(); });
    addGlobalEventHandler<Event::Reconnect>(&LotteryBoxView::resume);
    addGlobalEventHandler<Event::EnterGameEnd>(&LotteryBoxView::resume);
}

void LotteryBoxView::active() {
    _draw.end();
    _isSkipping = true;
    _drawsPerBox = drawsPerBox();
    _bagPosition = LotteryBoxController::get().getBoxIndexInBag();
    _nextBoxPlace = 0;
    PropItem::createRewardItem(_ui.wishWidget.imgMetiral, {.tid = QINGYUAN_MATERIAL_TID, .num = 1});
    refreshWish();
    refreshDrawView();
    refreshMaterial();
    onSkip();
    _showcase.start(bond().getModelTidList());
    _ui.wtGetBox.wtWay->setVisible(false);
    enableUpdate(true);
}

void LotteryBoxView::deactive() {
    _expiry.stop();
    _draw.stop();
    _wish->stop();
    _showcase.stop();
    enableUpdate(false);
}

void LotteryBoxView::onUpdate(double /*seconds*/) {
    _wish->step();
}

void LotteryBoxView::refreshDrawView() {
    _ui.rlblGetWish->setText("<text align='center'>" + lang(WISH_GAIN, bond().getAddWish()) + "</text>");
    refreshDrawState();
    _ui.pgvList->jumpToTop();
    _ui.pgvList->reset(countOf(bond().getTreasureItem()));
    const auto box = BagController::getModel().getItemById(bond().getBoxId());
    _boxEndTime = box ? box->getLimitTime() : 0;
    startExpiry();
}

void LotteryBoxView::refreshDrawState() {
    const auto undrawn = bond().undrawn();
    auto ring = BondRing::ringOf(undrawn);
    const int start = BondRing::startOf(ring, bond().getLastIndex());
    _draw.setRing(std::move(ring), start);
    _drawsDone = countOf(bond().getTreasureItem()) - countOf(undrawn);
    const bool hasBox = bond().getBoxId() != 0;
    const auto& state = _ui.drawState;
    _ui.imgGrayBg->setVisible(!hasBox);
    _ui.btn_NextBox->setVisible(hasBox);
    _ui.wtGetBox->setVisible(true);
    if (!hasBox) {
        state->setState(NO_BOX_PAGE);
        state.wt10->setState(NO_PRICE);
        return;
    }
    if (undrawn.empty() || _drawsDone >= _drawsPerBox) {
        state->setState(FINISHED);
        state.wt10->setState(NO_PRICE);
        _ui.wtGetBox->setVisible(_drawsDone >= _drawsPerBox);
        return;
    }
    _ui.wtGetBox->setVisible(false);
    state->setState(DRAW_CONTROLS);
    const std::int64_t price = bond().getGoldCost();
    if (price == 0) {
        state.stateBtn->setState(FREE_BUTTON);
        state.wt10->setState(FREE_PRICE);
        state.lbl_times->setText("<text align='center'>" + lang(DRAWS_COUNT, _drawsPerBox, _drawsPerBox) + "</text>");
        return;
    }
    state.stateBtn->setState(PAID_BUTTON);
    state.wt10->setState(PAID_PRICE);
    state.lbl_times->setText("<text align='center'>" + lang(DRAWS_COUNT, _drawsPerBox - _drawsDone, _drawsPerBox) +
                             "</text>");
    const MainPlayData& player = MainPlayData::get();
    const auto& cost = state.wt10.lab_goldInfo.glodCost;
    cost->setText(price);
    cost->setTextColor(player.bindGold >= price || player.gold >= price ? AFFORDABLE : UNAFFORDABLE);
}

void LotteryBoxView::onSlotAdd(const zel::ItemEvent& event) {
    const auto& slots = bond().getTreasureItem();
    if (event.index >= countOf(slots)) return;
    const TreasureItemVo& slot = slots.at(static_cast<std::size_t>(event.index));
    const layout::LottryBox::Item cell{event.item};
    cell.imgLucky->setVisible(slot.getIndex() == QINGYUAN_MATERIAL_POS);
    const auto item = ConfigManager::getItemData(slot.getRewardItem().tid);
    cell.lblName->setText(item ? item->name : "");
    if (item)
        QualityLooks::setNameColorByStep(cell.lblName, std::clamp(item->defaultcolor, 0, Quality::MaxTypeNumber),
                                         NameColors::ExceptBag);
    AwardCells::showOne(cell.imgIcon, {.tid = slot.getRewardItem().tid, .num = slot.getRewardItem().num});
    cell.isGetWidget->setVisible(slot.isGet());
    cell.imgSelect->setVisible(slot.getIndex() == bond().getLastIndex());
}

void LotteryBoxView::refreshWish() {
    const int total = bond().getTotalWish();
    const int limit = wishLimit();
    const auto& wish = _ui.wishWidget;
    wish.lblWish->setText(std::to_string(total) + "/" + std::to_string(limit));
    wish.pbWishBar->setValue(limit > 0 ? std::min(100.0, 100.0 * total / limit) : 100);
    _wish->showFull(total >= limit);
}

void LotteryBoxView::refreshMaterial() {
    const std::int64_t owned = LotteryBoxController::getMaterialCount();
    const int needed = exchangeMaterialCount();
    const bool isEnough = owned >= needed;
    _ui.wishWidget.rlblMaterial->setText(
        fmt::format("<text align='center'><font color='{}'>{}</font><font color='#ffffff'>（拥有{}）</font></text>",
                    isEnough ? "#37ff9f" : "#ff5656", needed, owned));
    _ui.wishWidget.btnExchange->setGrayEnabled(!isEnough);
}

void LotteryBoxView::onPaidDraw() {
    if (_isTimedOut) return TipController::get().showMsgOnNode(EXPIRED);
    if (_drawsDone >= _drawsPerBox) return TipController::get().showMsgOnNode(lang(ALL_DRAWN));
    const std::int64_t price = bond().getGoldCost();
    const MainPlayData& player = MainPlayData::get();
    if (bond().isShowGoldDrawTips() && (player.bindGold >= price || player.gold >= price)) {
        const int text = player.bindGold >= price ? ASK_BOUND_GOLD : ASK_GOLD;
        TipController::get().showConfirmWithNomoreHintInGame(
            lang(text, price, bond().getAddWish()), {whileOpen(), [this] { drawWithCurrency(); }}, {},
            {whileOpen(), [](bool) { bond().setGoldDrawTips(false); }}, {.checkBoxText = lang(text::DoNotAskAgain)});
        return;
    }
    drawWithCurrency();
}

void LotteryBoxView::drawWithCurrency() {
    const std::int64_t price = bond().getGoldCost();
    const MainPlayData& player = MainPlayData::get();
    if (player.bindGold < price && player.gold < price) return UIUtil::openGoldNotEnoughTipsView();
    _draw.draw(_isSkipping);
}

void LotteryBoxView::onFreeDraw() {
    if (_isTimedOut) return TipController::get().showMsgOnNode(EXPIRED);
    _draw.draw(_isSkipping);
}

void LotteryBoxView::onDrawBack(const Event::LotteryBoxDrawBack& event) {
    // A slot that is not on the board asks for the board again and ends the drawing.
    if (!bond().slotOf(event.index)) {
        _draw.free();
        return LotteryBoxController::get().csTresureBoxInfo(bond().getBoxId());
    }
    _draw.onResult(event.index, _isSkipping);
}

void LotteryBoxView::finishPresent(int slot) {
    refreshDrawState();
    _ui.rlblGetWish->setText("<text align='center'>" + lang(WISH_GAIN, bond().getAddWish()) + "</text>");
    const TreasureItemVo* drawn = bond().slotOf(slot);
    const auto cell = _draw.cellOf(slot);
    const auto layer = game().scene().uiEffectLayer.get();
    if (cell && layer) {
        _wish->fly(layer, cell->getDerivedPosition(), _ui.wishWidget.pbWishBar->getDerivedPosition(),
                   [this] { _draw.end(); });
    } else {
        refreshWish();
        _draw.end();
    }
    if (drawn) LotteryBoxController::get().openMaterialGetView(drawn->getRewardItem(), true);
}

void LotteryBoxView::onSkip() {
    if (_draw.isDrawing()) return TipController::get().showMsgOnNode(lang(BondDrawLight::STILL_DRAWING));
    _isSkipping = !_isSkipping;
    _ui.wtSkip.check->setVisible(_isSkipping);
}

void LotteryBoxView::onNextBox() {
    _ui.wtGetBox.wtWay->setVisible(false);
    const auto list = BagController::getModel().getItemByTab(BagDefine::BagType::BAG, 0);
    std::vector<int> candidates;
    for (std::size_t position = 0; position < list.size(); ++position) {
        const auto& item = list[position];
        if (item->getType() == BagDefine::ItemType::QingYuanBox && item->getTreasureBoxFlag() != BoxState::EMPTY)
            candidates.push_back(static_cast<int>(position) + 1);
    }
    if (_draw.isDrawing()) return TipController::get().showMsgOnNode(lang(BondDrawLight::STILL_DRAWING));
    const bool hasDrawsLeft = !bond().undrawn().empty() && _drawsDone < _drawsPerBox;
    const auto choice = BondNextBox::choose(candidates, _bagPosition, _nextBoxPlace, hasDrawsLeft);
    _nextBoxPlace = choice.place;
    if (choice.outcome == BondNextBox::Outcome::NoBox) return TipController::get().showMsgOnNode(lang(NO_BOX));
    if (choice.outcome == BondNextBox::Outcome::NoOtherBox)
        return TipController::get().showMsgOnNode(lang(NO_OTHER_BOX));
    const auto& box = list.at(static_cast<std::size_t>(choice.position - 1));
    LotteryBoxController::get().csTresureBoxInfo(box->getId());
    TipController::get().showMsgOnNode(lang(NEXT_BOX));
    _bagPosition = choice.position;
    if (const auto bagPage = game().ui().getOpenedUI<BagContentView>()) bagPage->showItem(box->getId());
}

void LotteryBoxView::toggleWays() {
    const auto& ways = _ui.wtGetBox.wtWay;
    if (ways->isVisible()) return ways->setVisible(false);
    if (!ConfigManager::getItemData(QINGYUAN_BOX_TID)) return;
    for (const auto& row : _wayRows)
        if (const auto alive = row.get()) alive->removeSelf();
    _wayRows.clear();
    for (const GetWay& way : ItemTemplate(QINGYUAN_BOX_TID).getGetWays()) {
        const Shared<zel::Widget> made = ways.btnWayToGet->clone();
        ways->addChild(made);
        const Ptr<zel::Widget> button = made;
        button->setVisible(true);
        _wayRows.emplace_back(button);
        layout::LottryBox::WtGetBox::WtWay::BtnWayToGet{button}.labPlayName->setText(way.caption);
        bindEvent(button, [this, link = way.link] {
            _ui.wtGetBox.wtWay->setVisible(false);
            const auto function = conf(table::link_func_map).find(link);
            if (!function || function->function_id == 0) return;
            if (FuncOpenController::get().isFuncOpen(function->function_id, true))
                PropsController::get().openGetWayLink({.id = link, .itemTid = QINGYUAN_BOX_TID});
        });
    }
    ways->setVisible(true);
}

void LotteryBoxView::startExpiry() {
    _isTimedOut = false;
    const auto& label = _ui.lblTime;
    if (_boxEndTime == 0) {
        _expiry.stop();
        return label->setVisible(false);
    }
    label->setVisible(true);
    _expiry.startUntil(
        _boxEndTime,
        [this](std::int64_t left) {
            _ui.lblTime->setVisible(left > 0);
            if (left > 0) _ui.lblTime->setText(lang(TIME_LEFT, hms(left)));
        },
        [this] { _isTimedOut = true; });
}

// The board asks for its own box again: the box's place in the bag moves as draws bring items in front of it.
void LotteryBoxView::resume() {
    _draw.end();
    LotteryBoxController::get().csTresureBoxInfo(bond().getBoxId());
}
