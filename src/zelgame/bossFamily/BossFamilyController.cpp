/*
 * Turns server packets into changes of the model, and the player's wishes into checks, dialogs and
 * requests. Requests leave the model alone; its numbers and lists change when the server's packets
 * arrive. An entry to a floor stores a callback first and then asks the server, and whoever
 * handles the arrival takes that callback out through takeEnterCallBack. Going to a boss on
 * another map relies on this to continue the walk there. Grabbing and the display of drops are
 * handed on to BossFamilyLoot, the check for a first follow to BossFamilyFollows.
 */
#include "zelgame/bossFamily/BossFamilyController.h"

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/BossFamilyProtocol.h"
#include "schema/boss_family_config.h"
#include "schema/function_open.h"
#include "schema/scene.h"
#include "texts/bossFamily.h"
#include "texts/common.h"
#include "zelgame/bossFamily/BossFamilyEvents.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/bossFamily/topics/BossFamilyFollows.h"
#include "zelgame/bossFamily/topics/BossFamilyLoot.h"
#include "zelgame/bossFamily/topics/BossFamilyMapWatch.h"
#include "zelgame/bossFamily/view/BossFamilyMainView.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipController.h"

namespace {

constexpr std::string_view ENTER_KEY = "BossFamilyEnterScene";
// Handed to the walk as its radius, so the player need not stand on the boss's exact point.
constexpr double BOSS_REACH = 100;
constexpr std::string_view FOLLOW_VIEW = "BossFamilyFollowView";
constexpr std::string_view TOTAL_GIFT_VIEW = "BossFamilyTotalGift";
constexpr std::string_view KILL_RECORD_VIEW = "BossFamilyKillRecord";

// A missing row gives 0, which keeps nobody out by level.
int openLevel() {
    const auto row = ConfigManager::getFunctionOpenCfg(BossFamilyConst::FunOpenID);
    return row ? row->open_level : 0;
}

}  // namespace

void BossFamilyController::addAllGlobalEventHandler() {
    BaseController::addAllGlobalEventHandler();
}

// The waiting callback goes too; otherwise an entry asked for before the logout could start a walk
// on the first arrival after it.
void BossFamilyController::backLogin() {
    getModel().clearData();
    _enterCallBack = nullptr;
}

void BossFamilyController::openEnter() {
    openEnter(BossFamilyConst::ViewIndex::StressDup);
}

// A page that tabOf doesn't know ends here without a message, since it has no function to ask
// about.
void BossFamilyController::openEnter(int page) {
    if (MapTypeUtil::isInDup()) return TipController::get().showMsgOnNode(lang(text::NotInsideDungeon));
    const auto tab = BossFamilyConst::tabOf(page);
    if (!tab) return;
    if (!FuncOpenController::get().isFuncOpen(tab->funcId, true)) return;
    game().ui().open<BossFamilyMainView>(page);
}

void BossFamilyController::closeEnter() {
    game().ui().close<BossFamilyMainView>();
}

bool BossFamilyController::isInActivityTime() const {
    return PlayHallController::getModel().checkIsActivityIng(PlayHallDefine::ActivityIdList::BossFamily);
}

bool BossFamilyController::isSuperBoss(int tid) const {
    return getModel().isSuperBoss(tid);
}

bool BossFamilyController::isBossFollow(int tid) const {
    return getModel().isFollowed(tid);
}

// Missing stamina doesn't forbid the entry: the level and the escort refuse it outright, while at
// 0 times the same steps merely wait for a confirmation.
void BossFamilyController::sendEnterBossFamily(int floor, std::function<void()> onArrival) {
    if (MainPlayData::get().level < openLevel()) {
        return TipController::get().showMsgOnNode(lang(text::FunctionOpensAtLevel, openLevel()));
    }
    // An escort goes its road on foot, and a floor is off it.
    if (ConvoyController::get().isInConvoying())
        return TipController::get().showMsgOnNode(lang(text::NotWhileEscorting));
    // Runs at once or later from the dialog, when the parameters are gone, so it holds its own
    // copies of them.
    const auto enter = [this, floor, onArrival = std::move(onArrival)] {
        // Set on each entry, even to an empty function, so that a callback left from an earlier
        // entry can't run on this arrival.
        _enterCallBack = onArrival;
        // Only the request waits for the team's check; the windows below close without looking at
        // its outcome.
        TeamController::get().checkChangeMapAsk({*this, [floor] { sendNetMsg(CS_ENTER_BOSS_FAMILY{.floor = floor}); }});
        closeEnter();
        closeFollowView();
    };
    if (getModel().getTimes() > 0) return enter();
    TipController::get().showConfirmWithNomoreHint(std::string(ENTER_KEY), lang(text::EnterWithoutStaminaAsk),
                                                   {*this, enter});
}

// Two levels count: the scene's own here, and the one that opens the whole function in
// sendEnterBossFamily. A map without a scene row passes this first check with 0, and one without a
// floor number ends silently.
void BossFamilyController::enterBossFamilyScene(int mapId, std::function<void()> onArrival) {
    const auto scene = ConfigManager::getScene().find(mapId);
    const int minLevel = scene ? scene->min_level : 0;
    if (MainPlayData::get().level < minLevel) {
        return TipController::get().showMsgOnNode(lang(text::EntryNeedsLevel, minLevel));
    }
    if (const auto floor = getModel().getFloorByMapId(mapId)) sendEnterBossFamily(*floor, std::move(onArrival));
}

void BossFamilyController::sendLeaveBossFamily() {
    sendNetMsg(CS_LEAVE_BOSS_FAMILY{});
}

void BossFamilyController::goToBoss(int tid) {
    const int index = getModel().getCfgByTid(tid);
    const auto boss = getModel().getBossByIndex(index);
    if (!boss) return;
    if (boss->row->map_id == MainPlayData::get().mapId) return walkToBoss(index);
    // The closure carries the index and not the boss found above; walkToBoss looks it up again
    // after the map has changed.
    if (const auto floor = getModel().getFloorByMapId(boss->row->map_id))
        sendEnterBossFamily(*floor, [this, index] { walkToBoss(index); });
}

// Serves both a boss on the present map and the callback after an entry. The fight isn't started
// here but at the end of the walk.
void BossFamilyController::walkToBoss(int index) {
    const auto boss = getModel().getBossByIndex(index);
    if (!boss) return;
    const engine::Vec2 point{static_cast<float>(boss->row->pos_x), static_cast<float>(boss->row->pos_y)};
    SceneController::get().mainPlayerMoveTo(
        boss->row->map_id, point,
        {.onArrival = {*this, [] { OnHookController::get().startHookByCondition(); }}, .radius = BOSS_REACH});
}

// Takes one snapshot of the offer and copies it into the closure, so the price checked on
// confirming is the price the dialog showed, even if the model has changed meanwhile.
void BossFamilyController::addTimerLogic() {
    const StaminaOffer offer = getModel().staminaOffer(VipController::get().getVipLv());
    // The hint's pair is the VIP level, then the number of purchases that goes with it.
    const std::string hint = offer.hint ? lang(text::BuyStaminaVipHint, offer.hint->first, offer.hint->second) : "";
    const auto buy = [this, offer] {
        // Gold is looked at before the purchases left, so a player short of both hears only of the
        // gold. The dialog opens even with 0 left, and the refusal comes on confirming.
        if (!TipController::get().isGoldEnough(offer.price, TipDefine::GoldCostType::Gold, true)) return;
        if (offer.left == 0) return TipController::get().showMsgOnNode(lang(text::NoStaminaPurchasesLeft));
        sendBuyAwardPhysical();
    };
    TipController::get().showBossFamilyConfirm(lang(text::PromptTitle),
                                               lang(text::BuyStaminaAsk, offer.price, offer.left), hint, {*this, buy});
}

void BossFamilyController::sendBuyAwardPhysical() {
    sendNetMsg(CS_BUY_AWARD_PHYSICAL{});
}

// The list of follows stays as it is until onSCFollowBoss brings the server's answer.
void BossFamilyController::sendFollowBossTid(int tid, int operation) {
    sendNetMsg(CS_FOLLOW_BOSS{.tid = tid, .operation = operation});
}

void BossFamilyController::openFollowView(int reliveBossId) {
    game().ui().open(FOLLOW_VIEW, {}, {reliveBossId});
}

// Every entry to a floor calls this, whether the window is open or not, hence the test.
void BossFamilyController::closeFollowView() {
    if (game().ui().isOpened(FOLLOW_VIEW)) game().ui().close(FOLLOW_VIEW);
}

void BossFamilyController::openBossFamilyTotalGift() {
    game().ui().open(TOTAL_GIFT_VIEW);
}

void BossFamilyController::openBossFamilyKillRecord(int tid) {
    game().ui().open(KILL_RECORD_VIEW, {}, {tid});
}

void BossFamilyController::openBossFamilyRareGetView(const std::vector<std::int64_t>& itemIds) {
    BossFamilyLoot::get().openRareGetView(itemIds);
}

void BossFamilyController::showGetAward(std::int64_t itemId) {
    BossFamilyLoot::get().showGetAward(itemId);
}

bool BossFamilyController::isGrabBossBtn() const {
    return BossFamilyLoot::get().isGrabBossBtn();
}

std::pair<bool, std::string> BossFamilyController::getMainPlayerTargetOwnerId() const {
    return BossFamilyLoot::get().targetOwner();
}

void BossFamilyController::grabBossLogic() {
    BossFamilyLoot::get().grabBossLogic();
}

void BossFamilyController::onDrop(std::vector<Shared<PropsVo>> items) {
    BossFamilyLoot::get().onDrop(std::move(items));
}

// The list must be set before the sort, which reads the kill times out of these records. Kills
// that came earlier with the player info get their order here.
void BossFamilyController::onSCBossFamilyBossList(const SC_BOSS_FAMILY_BOSS_LIST& packet) {
    getModel().setBossList(packet.list);
    getModel().sortAllKillBoss();
    BossFamilyFollows::get().checkFirstFollow(false);
}

// The old awards must go before the loop, because setAllKillBossAward adds to what is held: an
// item with a count of 3 would show 6 after the same packet came twice.
void BossFamilyController::onSCBossFamilyPlayerInfo(const SC_BOSS_FAMILY_PLAYER_INFO& packet) {
    BossFamilyModel& model = getModel();
    model.setDieCount(packet.die_count);
    model.setTimes(packet.times);
    model.setBuyTimes(packet.buy_times);
    model.setFollowBossList(packet.follow_list);
    model.clearAllKillBossAwardRecord();
    // These are awards already on record, so they are passed as not new and leave the red point
    // off.
    for (const BossKillAwardRecord& award : packet.award_list)
        model.setAllKillBossAward(award.mon_id, award.mon_tid, award.items, false);
    BossFamilyFollows::get().checkFirstFollow(true);
    // Needed when award_list is empty: the loop then reports nothing, and the clearing reports
    // only the red point.
    fireGlobalEvent(Event::UpdateAllKillBossAward{});
}

void BossFamilyController::onSCBossFamilyBossUpdate(const SC_BOSS_FAMILY_BOSS_UPDATE& packet) {
    getModel().updateBoss(packet.boss);
}

// Both numbers are totals from the server, so they replace the old ones and nothing is added up
// here.
void BossFamilyController::onSCBuyAwardPhysical(const SC_BUY_AWARD_PHYSICAL& packet) {
    getModel().setTimes(packet.times);
    getModel().setBuyTimes(packet.buy_times);
    TipController::get().showMsgOnNode(lang(text::StaminaBought));
}

void BossFamilyController::onSCBossFamilyPhysicalUpdate(const SC_BOSS_FAMILY_PHYSICAL_UPDATE& packet) {
    getModel().setTimes(packet.times);
}

void BossFamilyController::onSCBossFamilyBossHpUpdate(const SC_BOSS_FAMILY_BOSS_HP_UPDATE& packet) {
    getModel().setBossHpList(packet.list);
}

// The owned bosses are kept on the player's own object in the scene; an id that gives no player
// there is passed over.
void BossFamilyController::onSCBossFamilyAwardOwnerUpdate(const SC_BOSS_FAMILY_AWARD_OWNER_UPDATE& packet) {
    if (const auto player = Ptr(SceneController::getActorVo(packet.player_id)).as<PlayerVo>())
        player->setBossOwnList(packet.boss_list);
}

void BossFamilyController::onSCBossFamilyAwardOwnerRemove(const SC_BOSS_FAMILY_AWARD_OWNER_REMOVE& packet) {
    if (const auto player = Ptr(SceneController::getActorVo(packet.player_id)).as<PlayerVo>())
        player->removeBossOwnId(packet.tid);
}

void BossFamilyController::onSCBossAwardOwner(const SC_BOSS_AWARD_OWNER& packet) {
    getModel().setOwnerList(packet.list);
}

// Any operation other than Cancel is taken as a follow.
void BossFamilyController::onSCFollowBoss(const SC_FOLLOW_BOSS& packet) {
    if (packet.operation == BossFamilyConst::FollowType::Cancel) {
        getModel().cancelFollow(packet.tid);
        TipController::get().showMsgOnNode(lang(text::FollowCancelled));
    } else {
        getModel().follow(packet.tid);
        TipController::get().showMsgOnNode(lang(text::FollowDone));
    }
}

// Passed as new, which lets the red point light, unlike the awards that come with the player info.
void BossFamilyController::onSCKillBossAward(const SC_KILL_BOSS_AWARD& packet) {
    getModel().setAllKillBossAward(packet.award.mon_id, packet.award.mon_tid, packet.award.items, true);
}

void BossFamilyController::onSCClearKillRecord(const SC_CLEAR_KILL_RECORD& /*packet*/) {
    getModel().clearKillRecord();
}
