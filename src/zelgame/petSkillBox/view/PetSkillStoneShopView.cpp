/*
 * Draws the offers and the stone count, and buys an offer at once when it has free buys, or for
 * gold after a price check. A sent purchase leaves its offer id in the model; the next shop update
 * redraws the window, takes that id out again and plays the flight from that offer's cell. The
 * last drawn count is kept, so that a redraw can show how much was won. Gold changes only recolour
 * the prices.
 */
#include "zelgame/petSkillBox/view/PetSkillStoneShopView.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Label.h"
#include "texts/common.h"
#include "texts/petSkillBox.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/petSkillBox/PetSkillBoxEvents.h"
#include "zelgame/petSkillBox/model/PetSkillBoxModel.h"
#include "zelgame/petSkillBox/view/SkillBoxLooks.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/constData/SettingDefine.h"
#include "zelgame/tip/TipController.h"

using engine::Color;

using namespace SkillBoxLooks;

namespace {

constexpr int OFFER_COUNT = 3;
constexpr int DETAIL_PET = 504;
constexpr auto SHORT_COLOR = Color::hex(0xff5656);
constexpr auto PRICE_COLOR = Color::hex(0x333348);
constexpr std::int64_t TEN_THOUSAND = 10000;
constexpr std::int64_t THOUSAND = 1000;
constexpr std::int64_t TENTHS_LIMIT = 1000000;
constexpr int GAIN_FONT_SIZE = 22;
constexpr double GAIN_WAIT = 0.2;
constexpr double GAIN_SECONDS = 0.5;
constexpr float GAIN_RISE = 20;
constexpr int LOGO_COPIES = 5;
constexpr double LOGO_INTERVAL = 0.1;
constexpr double LOGO_FLIGHT = 0.4;
constexpr double LOGO_SHOWN = 0.5;

// The price colour and the check in buy both use this sum, so the two agree on what the player can
// pay.
std::int64_t goldHeld() {
    return MainPlayData::get().getGold() + MainPlayData::get().getBindGold();
}

}  // namespace

// Cuts and never rounds: 999 stays 999, 3500 becomes 3千, 10500 becomes 1万, and 15000 becomes 1.5万,
// as 15000 % 10000 / 1000 = 5. Above 1000000 the tenth is dropped, so 1015000 becomes 101万.
std::string PetSkillStoneShopView::titleOf(std::int64_t stones) {
    std::string count = std::to_string(stones);
    if (stones >= TEN_THOUSAND) {
        const std::int64_t thousands = stones % TEN_THOUSAND / THOUSAND;
        count = thousands > 0 && stones <= TENTHS_LIMIT ? fmt::format("{}.{}万", stones / TEN_THOUSAND, thousands)
                                                        : fmt::format("{}万", stones / TEN_THOUSAND);
    } else if (stones >= THOUSAND) {
        count = fmt::format("{}千", stones / THOUSAND);
    }
    return "灵玉x" + count;
}

void PetSkillStoneShopView::bindAllEvents() {
    for (int id = 1; id <= OFFER_COUNT; ++id) bindEvent(nth(_ui.conItem, id).btnGain, [this, id] { buy(id); });
    bindEvent(_ui.btnDetail, [this] {
        if (!FuncOpenController::get().isFuncOpen(FuncId::Pet_Tujian, true)) return;
        // The shop and the box window both close before the manual opens, but only once the
        // function check has passed.
        close();
        PetSkillBoxController::get().closePetSkillBoxView();
        PetController::get().openManualView(DETAIL_PET);
    });
    bindEvent(_ui.btn_close, [this] { close(); });
}

void PetSkillStoneShopView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateStoneShopView>(&PetSkillStoneShopView::onShopUpdate);
    addGlobalEventHandler<Event::UpdateGold>(&PetSkillStoneShopView::drawCosts);
}

// The count is stored before drawStones runs, so opening the window shows no rise; only later
// updates do.
void PetSkillStoneShopView::active() {
    _myStoneCnt = model().getStoneCnt();
    drawOffers();
    drawStones();
    _ui.labTips->setText(lang(text::StoneShopTips));
}

// Cancels what playPurchase still has waiting, as those callbacks use widgets of this window.
void PetSkillStoneShopView::deactive() {
    _purchase.dropCallbacks();
}

void PetSkillStoneShopView::drawOffers() {
    // A cell without an offer is hidden. An offer's id is also its cell number, counted from 1.
    for (int id = 1; id <= OFFER_COUNT; ++id) nth(_ui.conItem, id)->setVisible(model().findOffer(id) != nullptr);
    for (const StoneShopOffer& offer : model().getStoneShopDataList()) drawOffer(offer);
}

void PetSkillStoneShopView::drawOffer(const StoneShopOffer& offer) {
    const auto& cell = nth(_ui.conItem, offer.id);
    const bool isFree = offer.free_times > 0;
    cell.labTitle->setText(titleOf(offer.stone_count));
    cell.imgFree->setVisible(isFree);
    cell.cost->setVisible(!isFree);
    cell.cost.labCost->setText(offer.cost_gold);
    cell.cost.labCost->setTextColor(goldHeld() < offer.cost_gold ? SHORT_COLOR : PRICE_COLOR);
    UIUtil::setRedDocVisible(cell.btnGain, isFree);
}

void PetSkillStoneShopView::drawCosts() {
    for (const StoneShopOffer& offer : model().getStoneShopDataList()) {
        nth(_ui.conItem, offer.id).cost.labCost->setTextColor(goldHeld() < offer.cost_gold ? SHORT_COLOR : PRICE_COLOR);
    }
}

void PetSkillStoneShopView::drawStones() {
    // The rise must be taken before _myStoneCnt is overwritten. With 120 shown and 150 in the
    // model, a +30 floats up and removes itself; a spend or no change leaves no label.
    const std::int64_t rise = model().getStoneCnt() - _myStoneCnt;
    _myStoneCnt = model().getStoneCnt();
    _ui.conStone.labStone->setText(_myStoneCnt);
    if (rise <= 0) return;
    const auto label = _ui.conStone->createChild<zel::Label>("rise");
    label->setText("+" + std::to_string(rise));
    label->setFontSize(GAIN_FONT_SIZE);
    label->setTextColor(Color::hex(0x00de2b));
    label->setTextEffect(zel::TextEffect::Outline, 2, Color::hex(0x1a1a1a));
    label->setPosition({_ui.conStone->getSize().width, _ui.conStone->getSize().height / 2});
    using namespace engine::action;
    label->runAction(sequence({delay(GAIN_WAIT), moveBy(GAIN_SECONDS, {0, GAIN_RISE}), removeSelf()}));
}

void PetSkillStoneShopView::buy(int offerId) {
    const auto offer = model().findOffer(offerId);
    if (!offer) return;
    const auto send = [offerId] {
        if (PetSkillBoxController::get().requestBuyStoneItem(offerId)) model()._itemIndex = offerId;
    };
    // Free buys come before the gold check, so they need no gold and skip the safety lock.
    if (offer->free_times > 0) return send();
    if (goldHeld() < offer->cost_gold) {
        TipController::get().showConfirm(lang(text::PromptTitle), lang(text::RechargeAsk),
                                         {whileOpen(), [] { ChargeController::get().openEnter(); }});
        return;
    }
    // The callback carries the offer id and a weak pointer to the window, and sends nothing once
    // the window is gone.
    SettingController::get().operationLockView(SettingDefine::ShopBuy, [send, open = Weak<BaseView>(this)] {
        if (open.get()) send();
    });
}

void PetSkillStoneShopView::onShopUpdate() {
    drawOffers();
    drawStones();
    fireGlobalEvent(Event::UpdateStoneShopRedDot{});
    // Reading and clearing in one step lets a purchase play once: a later update that follows no
    // purchase finds 0.
    const int offerId = std::exchange(model()._itemIndex, 0);
    if (model().findOffer(offerId)) playPurchase(offerId);
}

// The flights start at 0, 0.1, 0.2, 0.3 and 0.4 seconds, and the logo hides at 0.5, after the last
// start. All of them wait under _purchase, so deactive can cancel them together.
void PetSkillStoneShopView::playPurchase(int offerId) {
    const auto logo = nth(_ui.conItem, offerId).icon.imgLogo;
    logo->setVisible(true);
    for (int copy = 0; copy < LOGO_COPIES; ++copy) {
        game().timer().delayCallback(
            LOGO_INTERVAL * copy,
            {_purchase, [this, logo] { PropItem::moveTo(logo, _ui.conStone.imgStone, {}, {}, LOGO_FLIGHT); }});
    }
    game().timer().delayCallback(LOGO_SHOWN, {_purchase, [logo] { logo->setVisible(false); }});
}
