/*
 * Draws the awakening goods as a grid of boxes and sells them one box at a time. Opening the view
 * and both shop events lead to refresh, which sets the number of list rows and the state of the
 * refresh button; the list then calls onRowAdd for a row, and showBox fills each box in use and
 * wires its buttons. The stock is read from the shop model on each of these steps, so the view
 * keeps no copy of it. Closing the view reopens the windows that depend on what was bought here.
 */
#include "zelgame/shop/view/PetAwakingShopView.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/shop.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/view/awaken/PetAwakenMeterialCombine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/ShopEvents.h"
#include "zelgame/shop/model/ShopModel.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/topCurrency/TopCurrencyController.h"

namespace {

using namespace ShopDefine;

constexpr int BOXES_A_ROW = 3;
constexpr engine::Color BOUGHT_TINT = engine::Color::rgb(80, 80, 80);
constexpr int FREE_REFRESH = 0;
constexpr int GOLD_REFRESH = 1;
constexpr int TOKEN_REFRESH = 2;
constexpr int BIND_GOLD_PRICE_AREA = 1;
constexpr int AWAKEN_BY_PET = 2;
constexpr const char* BUY_KEY = "petawakeshop";

ShopModel& awakenModel() {
    return ShopController::getModel();
}

std::int64_t tokensHeld() {
    return BagController::getModel().getCntByItemTId(PetAwakingShopView::REFRESH_TOKEN);
}

}  // namespace

// Codes other than 1 to 3 give 0, which showBox takes as a price without a currency: it hides the
// price icon and the buy button.
int PetAwakingShopView::payTypeOf(int priceType) {
    switch (priceType) {
        case 1: return PayType::Gold;
        case 2: return PayType::BindGold;
        case 3: return PayType::PetAwake;
        default: return 0;
    }
}

void PetAwakingShopView::bindAllEvents() {
    bindEvent(_ui.gdStock, zel::ItemAdd, &PetAwakingShopView::onRowAdd);
    // The token count is read at the press and not when the event is bound, so the request carries
    // the number held at that moment.
    bindEvent(_ui.btnRefresh, [] { ShopController::get().reqRefreshAwakenShop(tokensHeld()); });
}

void PetAwakingShopView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::AwakenShopInit, Event::AwakenShopRefresh>(&PetAwakingShopView::refresh);
}

void PetAwakingShopView::active(int) {
    TopCurrencyController::get().setExtraType(TopCurrencyConst::ExtraType::Soul);
    setTitle(lang(text::AwakenShopTitle));
    refresh();
}

void PetAwakingShopView::refresh() {
    const int count = countOf(awakenModel().getAwakenGoodsList());
    // Rounds up so that a part-filled last row is still listed: 7 goods give (7 + 2) / 3 = 3 rows,
    // and an empty stock gives 0.
    _ui.gdStock->reset((count + BOXES_A_ROW - 1) / BOXES_A_ROW);
    // The order is the order of spending: a free turn first, then a token, and gold when both have
    // run out. With 0 free turns and 2 tokens the button shows the token state.
    const int state = awakenModel().getPetAwakenFreeNum() > 0 ? FREE_REFRESH
                      : tokensHeld() > 0                      ? TOKEN_REFRESH
                                                              : GOLD_REFRESH;
    _ui.refresh->setState(state);
    _ui.refresh.labFree->setText(
        fmt::format("{}/{}", awakenModel().getPetAwakenFreeNum(), awakenModel().getPetAwakenFreeMaxNum()));
    _ui.refresh.labToken->setText(fmt::format("1/{}", tokensHeld()));
    _ui.refresh.labGold->setText(awakenModel().getPetAwakenRefreshGold());
}

void PetAwakingShopView::onRowAdd(const zel::ItemEvent& event) {
    const auto& stock = awakenModel().getAwakenGoodsList();
    const layout::PetAwakingMaterialShop::StockRow row{event.item};
    for (int column = 1; column <= BOXES_A_ROW; ++column) {
        const auto& box = nth(row.box, column);
        // Places count from 1 while row indexes count from 0: index 1, column 2 gives 3 * 1 + 2 =
        // 5, the fifth goods.
        const int place = BOXES_A_ROW * event.index + column;
        // With 7 goods the last row shows place 7 and hides 8 and 9. The same test below keeps the
        // read of the stock within its end.
        box->setVisible(place <= countOf(stock));
        if (place <= countOf(stock)) showBox(box, *nth(stock, place));
    }
}

void PetAwakingShopView::showBox(const layout::PetAwakingMaterialShop::StockRow::Box& box, const ShopVo& goods) {
    const int payType = payTypeOf(goods.getPayType());
    const bool isBought = goods.getLimitRemainderNum() <= 0;
    // Emptied first, so that a box filled a second time does not keep the former item under the
    // new one.
    box.itemCell->removeAllChildren();
    PropItem::createItem(box.itemCell,
                         PropsController::createPropsVo({.itemTid = goods.getId(), .isBind = goods.getIsBind()}));
    box.labName->setText(goods.getName());
    UIUtil::setNameColorByStep(box.labName, std::clamp(goods.getColor(), 0, PropsDefine::MaxTypeNumber),
                               NameColors::ExceptBag);
    box.priceArea->setState(payType == PayType::BindGold ? BIND_GOLD_PRICE_AREA : 0);
    box.priceArea.labPrice->setText(goods.getPrePrice());
    box.priceArea.labBind->setVisible(payType == PayType::BindGold);
    box.priceArea.priceIcon->setVisible(payType != 0);
    box.priceArea.priceIcon->setPictureName(PayType2Icon(payType));
    // The tint is set in both cases, because white has to undo the grey of a box that showed
    // bought goods before.
    const engine::Color tint = isBought ? BOUGHT_TINT : engine::Color::white();
    const Ptr<zel::Widget> parts[] = {box.get(),           box.itemCell.get(),           box.priceArea.priceIcon.get(),
                                      box.priceArea.get(), box.priceArea.labPrice.get(), box.labName.get()};
    for (const Ptr<zel::Widget>& part : parts) {
        part->setColor(tint);
    }
    box.btnBuy->setVisible(!isBought && payType != 0);
    box.soldOut->setVisible(isBought);
    box.wearable->setVisible(!isBought && PetController::getModel().judgeEquipCanWear(goods.getId()));
    bindEvent(box.priceArea.priceIcon, [payType] { payIconLink(payType); });
    // The press keeps the goods id and not the reference, since the stock can be replaced between
    // painting and pressing. An id that is no longer listed buys nothing.
    bindEvent(box.btnBuy, [this, goodsId = goods.getGoodsId()] {
        for (const ShopGoods& entry : awakenModel().getAwakenGoodsList())
            if (entry->getGoodsId() == goodsId) return buy(*entry);
    });
}

// Soul jade buys at once, and bound gold that covers the price too; the others ask first.
void PetAwakingShopView::buy(const ShopVo& goods) {
    const int payType = payTypeOf(goods.getPayType());
    const int goodsId = goods.getGoodsId();
    // Captures the id by value: the confirmation can run this after buy has returned, when the
    // goods it was given may be gone.
    const auto send = [goodsId] { ShopController::get().reqAwakenShopBuy(goodsId); };
    if (payType == PayType::PetAwake) return send();
    std::int64_t amount = goods.getPrePrice();
    int question = text::AwakenShopGoldAsk;
    if (payType == PayType::BindGold) {
        // For bound gold the amount asked about is the shortfall: a price of 100 with 60 held asks
        // about 40, while 100 or more held leaves 0 or less and sends at once.
        amount = goods.getPrePrice() - ShopController::get().getGoldByType(PayType::BindGold);
        if (amount <= 0) return send();
        question = text::AwakenShopBindGoldAsk;
    }
    const auto color = PropsDefine::PropNameColor.at(std::clamp(goods.getColor(), 0, PropsDefine::MaxTypeNumber));
    const std::string name = fmt::format("<font color={}>{}</font>", color, goods.getName());
    TipController::get().showConfirmWithNomoreHint(
        BUY_KEY, lang(question, amount, PayType2Name(payType), name, goods.getShowNum()), {whileOpen(), send});
}

void PetAwakingShopView::deactive() {
    if (awakenModel().getReOpenAwakenViewFlag()) {
        // Cleared before the awakening window opens, so that one request reopens it once.
        awakenModel().setReOpenAwakenViewFlag(false);
        PetController::get().openPetAwaken(AWAKEN_BY_PET);
    }
    if (game().ui().isOpened("BagView")) {
        game().ui().close("BagView");
        BagController::get().openEnter(BagDefine::BagTab::AWAKEN);
    }
    // The material window comes back on top, for the same companion and item.
    if (const auto combine = game().ui().getOpenedUI<PetAwakenMeterialCombine>()) {
        // Both values are read before the close, as they belong to the window that is about to go.
        const Pet pet = combine->getPet();
        const int tid = combine->getRoot();
        game().ui().close<PetAwakenMeterialCombine>();
        game().ui().open<PetAwakenMeterialCombine>(pet, tid);
    }
}
