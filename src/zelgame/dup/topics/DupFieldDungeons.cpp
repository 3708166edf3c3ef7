/*
 * Sells tickets for region dungeons and stores what the server sends about region dungeons and the
 * boss dungeon. A purchase runs from buyRegionTicket through a confirm question to
 * requestBuyTicket, which takes a latch for that dungeon id in the model. The latch stays held
 * until a panel packet arrives, because the price depends on how many tickets are already bought.
 * The boss handlers write into one shared data object and skip that step when it does not exist.
 * The wave trace also opens the count-down window.
 */
#include "zelgame/dup/topics/DupFieldDungeons.h"

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "schema/item_data.h"
#include "schema/region_dup.h"
#include "texts/common.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupExtraterritorialBossVo.h"
#include "zelgame/dup/model/vo/DupRegionVo.h"
#include "zelgame/dup/subcontroller/DupExtraterritorialBossController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/tip/TipController.h"

namespace {

/// The wave count-down window's two forms.
constexpr int WAVE_TIPS = 1;
constexpr int FINAL_BOSS_TIPS = 2;
// The final boss counts as the wave right after the last normal one, so the two limits move
// together.
constexpr int FINAL_BOSS_WAVE = DupExtraterritorialBossVo::LAST_NORMAL_WAVE + 1;

// May be null, and every caller tests it: without the object a dungeon counts as not passed and
// with no tickets bought.
Ptr<DupRegionVo> region() {
    return DupFieldDungeons::getModel().getDupVoAs<DupRegionVo>(DupDefine::RegionType);
}

Ptr<DupExtraterritorialBossVo> boss() {
    return DupFieldDungeons::getModel().getDupVoAs<DupExtraterritorialBossVo>(DupDefine::ExtraterritorialBoss);
}

}  // namespace

void DupFieldDungeons::requestBuyTicket(int dupId) {
    // Taking the latch and sending belong together: of two confirmed questions for one dungeon,
    // only the first sends a message.
    if (!getModel().ticketLatches().take(dupId)) return;
    sendNetMsg(CS_DUP_REGION_BUY{.dup_id = dupId});
}

std::optional<RegionTicketPrice> DupFieldDungeons::getRegionTicketPrice(int dupId) const {
    const auto point = ConfigManager::getExtraterritorialDupPiontConfig(dupId);
    if (!point) return std::nullopt;
    const auto vo = region();
    const int bought = vo ? vo->getPassStateByDupId(dupId).times : 0;
    // The count already bought is the index of the next price. With three prices, 0 bought gives
    // the first and 2 bought the last, while 3 bought leaves no price, which means no purchase is
    // left. A negative count is refused before it is cast to an unsigned index.
    if (bought < 0 || bought >= static_cast<int>(point->buy_cost.size())) return std::nullopt;
    return point->buy_cost[static_cast<std::size_t>(bought)];
}

bool DupFieldDungeons::isBuyingTicket(int dupId) const {
    return getModel().ticketLatches().isHeld(dupId);
}

void DupFieldDungeons::buyRegionTicket(int dupId) {
    // Its price follows the purchase in flight.
    if (isBuyingTicket(dupId)) return;
    const auto price = getRegionTicketPrice(dupId);
    if (!price) return TipController::get().showMsgOnNode(lang(text::NoPurchasesLeft));
    // The row is used without a test because a price exists only if this same lookup found it. The
    // ticket's item row may be missing, and then the name is left empty.
    const auto point = ConfigManager::getExtraterritorialDupPiontConfig(dupId);
    const auto ticket = ConfigManager::getItemData(point->item_tid);
    const std::string ticketName = ticket ? ticket->name : std::string();
    const std::string text = lang(text::BuyTicketAsk, price->cost, ticketName, price->reset_time);
    const int cost = price->cost;
    TipController::get().showConfirm(lang(text::NoticeTitle), text,
                                     {this, [dupId, cost] {
                                          log_debug("buying a ticket of region dungeon {}", dupId);
                                          // Gold is compared when the player confirms, as it may
                                          // have changed while the question was open. The cost is
                                          // the one that was shown.
                                          if (MainPlayData::get().getGold() >= cost) {
                                              DupFieldDungeons::get().requestBuyTicket(dupId);
                                          } else {
                                              TipController::get().showMsgOnNode(lang(text::GoldShortForAction));
                                          }
                                      }});
}

bool DupFieldDungeons::isRegionPass(int dupId) const {
    const auto vo = region();
    return vo && vo->getPassState(dupId);
}

void DupFieldDungeons::onSCDupRegionPanel(const SC_DUP_REGION_PANEL& packet) {
    if (const auto vo = region()) vo->parseInfo(packet.pass_list, packet.ticket_list);
    // The new counts are stored before the latches open, and the event comes last, so a listener
    // that asks for the price gets the new one and finds no purchase in flight.
    getModel().ticketLatches().releaseAll();
    fireGlobalEvent(Event::ExtraterritorialDupRefresh{});
}

void DupFieldDungeons::onSCDupRegionTrace(const SC_DUP_REGION_TRACE& packet) {
    getModel().updateRegionTraceData(packet);
    fireGlobalEvent(Event::UpdatePressureTraceView{});
}

void DupFieldDungeons::onSCDupRegionBuy(const SC_DUP_REGION_BUY& packet) {
    log_debug("region ticket bought: {}", packet.value);
    // The latch is not released here, since this answer does not update the counts that the price
    // is read from.
    fireGlobalEvent(Event::BuyRegionTicket{packet.value});
}

void DupFieldDungeons::onSCDupRegionMultiTrace(const SC_DUP_REGION_MULTI_TRACE& packet) {
    if (const auto vo = boss()) vo->updateTraceData(packet);
    showWaveCountDown(packet.wave_index, packet.wave_cd);
}

void DupFieldDungeons::showWaveCountDown(int waveIndex, int seconds) {
    if (seconds <= 0 || waveIndex > FINAL_BOSS_WAVE) return;
    DupExtraterritorialBossController& controller = DupExtraterritorialBossController::get();
    // Waves up to the last normal one pass their index to the window, and the next one opens the
    // final form without an index. Later waves, or a time of 0 or less, open nothing.
    if (waveIndex == FINAL_BOSS_WAVE) {
        return controller.openWaveCountDownView({.tipsType = FINAL_BOSS_TIPS, .timeCount = seconds});
    }
    controller.openWaveCountDownView({.tipsType = WAVE_TIPS, .timeCount = seconds, .waveIndex = waveIndex});
}

void DupFieldDungeons::onSCRegionPlayerHurtrank(const SC_REGION_PLAYER_HURTRANK& packet) {
    if (const auto vo = boss()) vo->updatePersonHurtRankData(packet.total, packet.list);
}

void DupFieldDungeons::onSCRegionGuildHurtrank(const SC_REGION_GUILD_HURTRANK& packet) {
    if (const auto vo = boss()) vo->updateGuildHurtRankData(packet.total, packet.list);
}

void DupFieldDungeons::onSCBossHp(const SC_BOSS_HP& packet) {
    if (const auto vo = boss()) vo->updateFinalBossHp(packet.hp, packet.max_hp);
}

void DupFieldDungeons::onSCRegionAddMons(const SC_REGION_ADD_MONS& packet) {
    if (const auto vo = boss()) vo->addBossPositionData(packet.list);
}

void DupFieldDungeons::onSCRegionRemoveMons(const SC_REGION_REMOVE_MONS& packet) {
    if (const auto vo = boss()) vo->removeBossPositionData(packet.list);
}

void DupFieldDungeons::onSCDupMultiRegionPanel(const SC_DUP_MULTI_REGION_PANEL& packet) {
    ExtraterritorialWarController::get().onSCDupMultiRegionPanel(packet);
    // The boss tickets' prices count by its purchases.
    getModel().ticketLatches().releaseAll();
}
