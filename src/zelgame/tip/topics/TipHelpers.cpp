/*
 * Gives callers small helpers that open, fill or close tip windows through the game's UI, and a
 * test of whether the player can pay. The class keeps no state: windows are found by their view
 * type, and balances are read afresh from MainPlayData. Both number pad calls end in the one that
 * takes a point.
 */
#include "zelgame/tip/topics/TipHelpers.h"

#include "zelgame/global/MainPlayData.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/model/constData/TipDefine.h"
#include "zelgame/tip/view/TipAttributeView.h"
#include "zelgame/tip/view/TipInstructionView.h"
#include "zelgame/tip/view/TipNumPadView.h"
#include "zelgame/tip/view/TipOpening.h"

namespace {

std::int64_t heldAmount(TipDefine::GoldCostType holding) {
    const MainPlayData& player = MainPlayData::get();
    switch (holding) {
        case TipDefine::GoldCostType::Gold: return player.gold;
        case TipDefine::GoldCostType::BindGold: return player.bindGold;
        case TipDefine::GoldCostType::AllGold: return player.gold + player.bindGold;
    }
    // Reached only by a value outside the three cases; it counts as holding nothing, so a price
    // above zero is not met.
    return 0;
}

}  // namespace

void TipHelpers::showHelp(const std::string& text, engine::Vec2 point, const std::string& title) {
    const auto bubble = openUnlessOpen<TipInstructionView>();
    bubble->setTitle(title);
    bubble->setContentAndPosition("<text>" + text + "</text>", point);
}

void TipHelpers::closeHelp() {
    game().ui().close<TipInstructionView>();
}

void TipHelpers::showAttributeHelp(const std::string& text, const std::optional<std::string>& title) {
    game().ui().open<TipAttributeView>(text, title);
}

void TipHelpers::showNumPad(Ptr<zel::TextWidget> label, engine::Vec2 point, NumPadOptions options) {
    openUnlessOpen<TipNumPadView>()->setData(label, point, std::move(options));
}

// The label must not be null here, since its own position is read before the pad opens.
void TipHelpers::showNumPad(Ptr<zel::TextWidget> label, NumPadOptions options) {
    showNumPad(label, label->getDerivedPosition(), std::move(options));
}

void TipHelpers::closeNumPad() {
    game().ui().close<TipNumPadView>();
}

void TipHelpers::numPadRefreshData() {
    if (const auto pad = game().ui().findView<TipNumPadView>()) pad->refreshViewToData();
}

bool TipHelpers::isGoldEnough(std::int64_t amount, TipDefine::GoldCostType holding, bool opensLackWindow) {
    // An exact match is enough: a price of 100 passes with 100 held and fails with 99.
    const bool isEnough = amount <= heldAmount(holding);
    if (!isEnough && opensLackWindow) TipController::get().showGoldNoEnough();
    return isEnough;
}
