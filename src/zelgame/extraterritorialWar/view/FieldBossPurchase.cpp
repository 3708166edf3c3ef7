/*
 * Sells one boss ticket in two stages: buy() checks that a purchase is possible and asks with its
 * price, and the confirmed answer checks again before the request goes out. The second round is
 * needed because gold and the purchase count can change while the question is open.
 */
#include "zelgame/extraterritorialWar/view/FieldBossPurchase.h"

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "schema/region_boss.h"
#include "texts/common.h"
#include "zelgame/dup/topics/DupFieldDungeons.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/tip/TipController.h"

namespace {

const ExtraterritorialBossVo& bosses() {
    return ExtraterritorialWarController::getModel().getBossVo();
}

}  // namespace

void FieldBossPurchase::buy(Owner& owner, int dupId, int usedUpText) {
    const auto row = ConfigManager::getExtraterritorialBossConfig(dupId);
    // Its price follows the purchase in flight.
    if (!row || DupFieldDungeons::get().isBuyingTicket(dupId)) return;
    if (bosses().getIsBossTicketCountBoughtFull(dupId)) return TipController::get().showMsgOnNode(lang(usedUpText));
    // Prices are listed by purchase number, counted from 1: with two tickets bought, the third
    // price applies. A list shorter than that number counts as used up.
    const int number = bosses().getBossTicketBoughtCount(dupId) + 1;
    const auto price = findNth(row->price, number);
    if (!price) return TipController::get().showMsgOnNode(lang(usedUpText));
    // Copied out so that the answer compares the gold with the very price the player was shown.
    const int cost = price->cost;
    const auto ticket = ConfigManager::getItemData(row->boss_key);
    const std::string text = lang(text::BuyTicketAsk, cost, ticket ? ticket->name : std::string(), number);
    TipController::get().showConfirm(lang(text::PromptTitle), text,
                                     {owner, [dupId, cost] {
                                          if (MainPlayData::get().getGold() < cost)
                                              return UIUtil::openGoldNotEnoughTipsView();
                                          // Another purchase may have used up the limit since the
                                          // question was asked.
                                          if (bosses().getIsBossTicketCountBoughtFull(dupId))
                                              return TipController::get().showMsgOnNode(lang(text::NoPurchasesLeft));
                                          DupFieldDungeons::get().requestBuyTicket(dupId);
                                      }});
}
