/*
 * Shows three currencies from MainPlayData and rewrites all three when one of their update events
 * comes. The constructor only binds clicks and listeners, so the first figures appear with a call
 * of refresh or the first such event. Clicks lead to the recharge window or to a tip placed by the
 * button.
 */
#include "zelgame/common/CurrencyBoxes.h"

#include "core/base/EventBus.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/topCurrency/model/constData/TopCurrencyConst.h"

CurrencyBoxes::CurrencyBoxes(Ptr<zel::Widget> bar, Ways ways, bool showsBindGold) : _ui(bar), _ways(ways) {
    _ui.boxGold_3->setVisible(showsBindGold);
    _ui.boxGold_1.btn_addgold_1->subscribeEvent(zel::Clicked, {this, [] { ChargeController::get().openEnter(); }});
    // The box numbers do not follow the usual order: box 3 is bound gold and box 2 is copper.
    _ui.boxGold_3.btn_addgold_3->subscribeEvent(
        zel::Clicked, {this, [this] { showWays(_ways.bindGold, _ui.boxGold_3.btn_addgold_3); }});
    _ui.boxGold_2.btn_addgold_2->subscribeEvent(
        zel::Clicked, {this, [this] { showWays(_ways.copper, _ui.boxGold_2.btn_addgold_2); }});
    EventBus& bus = EventBus::get();
    bus.addEventListener<Event::UpdateGold>(this, &CurrencyBoxes::refresh);
    bus.addEventListener<Event::UpdateBindGold>(this, &CurrencyBoxes::refresh);
    bus.addEventListener<Event::UpdateCopper>(this, &CurrencyBoxes::refresh);
}

void CurrencyBoxes::refresh() {
    // An event can arrive when the bar's widgets are already gone.
    if (!_ui) return;
    const MainPlayData& player = MainPlayData::get();
    _ui.boxGold_1.labGold_1->setText(player.gold);
    _ui.boxGold_3.labGold_3->setText(player.bindGold);
    _ui.boxGold_2.labGold_2->setText(player.copper);
}

void CurrencyBoxes::showWays(TipDefine::GoldType kind, Ptr<zel::Widget> button) const {
    TipController::get().showHowToBeRich(kind, TopCurrencyConst::GetWay(kind), button->getDerivedPosition());
}
