/*
 * Shows what the next exchange of a gift costs and sends the claim or offers a recharge. refresh
 * turns the entry's claim count into one of three offers, and onBuy works out the price by the
 * same rule and count, so the label and the gold check agree. A claim changes nothing here by
 * itself: its award event fetches the entry anew from the model and refreshes the window.
 */
#include "zelgame/pet/view/manual/TipPleasePayView.h"

#include "core/utils/Lang.h"
#include "schema/pet_tables.h"
#include "texts/common.h"
#include "texts/petManual.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetGiftCfg.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/manual/ManualRules.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/tip/TipController.h"

namespace {

using ManualRules::ExchangeOffer;

// Gives null when the entry has no gift skill; the callers take null to mean that there is nothing
// to offer.
Ptr<const PicGiftRow> priceListOf(const PetInfoVo& entry) {
    const auto gift = entry.getGiftSkillId();
    return gift ? ConfigManager::getPetGiftCfg(*gift, 1) : nullptr;
}

}  // namespace

void TipPleasePayView::bindAllEvents() {
    bindEvent(_ui.btnClose, [this] { close(); });
    bindEvent(_ui.btnBUY, &TipPleasePayView::onBuy);
}

void TipPleasePayView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PetGiftAwardGet>([this] {
        if (!_entry) return;
        // The held entry may be out of date after a claim, so it is replaced by the model's. If
        // the model has none for this type, the old entry stays.
        if (const auto collected = PetController::getModel().getPetPicByTid(_entry->getType())) _entry = collected;
        refresh();
    });
}

void TipPleasePayView::active(const Pet& entry) {
    _entry = entry;
    refresh();
}

void TipPleasePayView::refresh() {
    const auto first = _entry ? priceListOf(*_entry) : nullptr;
    // Without an entry or a price list there is nothing to sell, so the window closes itself
    // instead of showing blank.
    if (!first) return close();
    const int count = _entry->getGiftFetchTimes();
    switch (ManualRules::exchangeOffer(*first, count)) {
        case ExchangeOffer::First:
            _ui.rlabContent->setText(lang(text::ExchangeFirstOffer));
            _ui.btnBUY.lab1->setText(lang(text::ExchangeFirstButton));
            _ui.btnBUY->setVisible(true);
            break;
        case ExchangeOffer::NoneLeft:
            _ui.rlabContent->setText(lang(text::ExchangeNoneLeft));
            // The other two offers show the button again, because one open window can pass through
            // several offers.
            _ui.btnBUY->setVisible(false);
            break;
        case ExchangeOffer::Next:
            _ui.rlabContent->setText(lang(text::ExchangeNextOffer));
            _ui.btnBUY.lab1->setText(lang(text::ExchangeNextButton, ManualRules::exchangePrice(*first, count)));
            _ui.btnBUY->setVisible(true);
            break;
    }
}

void TipPleasePayView::onBuy() {
    const auto first = priceListOf(*_entry);
    if (!first) return;
    const std::int64_t price = ManualRules::exchangePrice(*first, _entry->getGiftFetchTimes());
    // Gold equal to the price is enough: 100 gold pays a price of 100. Only a shortfall leads on
    // to the recharge question.
    if (price <= MainPlayData::get().gold) return PetController::get().reqPicGiftAward(_entry->getType(), first->id);
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::RechargeAsk),
                                     {whileOpen(), [] { ChargeController::get().openEnter(); }});
}
