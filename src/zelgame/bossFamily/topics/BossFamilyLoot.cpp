/*
 * Sorts what enters the bag on a boss family map into rare-item cards and boss drops, and works
 * out whom to attack for a boss that another player owns. Bag additions go through onBagAdd, which
 * shows a card at once and passes the drops on to a delayed window. The grab button and the grab
 * itself both rely on targetOwner, so the button shows under the same conditions that let the grab
 * act.
 */
#include "zelgame/bossFamily/topics/BossFamilyLoot.h"

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "platform/base/Log.h"
#include "schema/item_data.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/bossFamily/view/BossFamilyRareGetView.h"
#include "zelgame/bossFamily/view/BossFamilyResultView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

constexpr double DROPS_DELAY_SECONDS = 2;
/// Which of a dropped item's source parameters names the boss.
constexpr std::size_t BOSS_PARAM = 3;
constexpr std::string_view NOBODY = "0";

Ptr<ActorSo> mainTarget() {
    const auto player = SceneController::getMainPlayerSo();
    return player ? player->getTarget() : nullptr;
}

}  // namespace

void BossFamilyLoot::addAllGlobalEventHandler() {
    addGlobalEventHandler(&BossFamilyLoot::onBagAdd);
}

void BossFamilyLoot::onBagAdd(const Event::BagAdd& added) {
    if (!MapTypeUtil::isInBossFamily()) return;
    std::vector<Shared<PropsVo>> drops;
    for (const std::int64_t id : added.ids) {
        const auto item = BagController::getModel().getItemById(id);
        // The item may no longer be in the bag under that id.
        if (!item) continue;
        if (item->configData && item->configData->is_tip == 1) showGetAward(id);
        const auto& params = item->getParams();
        // The size test must come first: index 3 needs at least four parameters. A row number of 0
        // means that the template is no boss of the table, so the item came from elsewhere.
        if (params.size() > BOSS_PARAM && getModel().getCfgByTid(static_cast<int>(params.at(BOSS_PARAM))) != 0)
            drops.push_back(item);
    }
    if (!drops.empty()) onDrop(std::move(drops));
}

void BossFamilyLoot::showGetAward(std::int64_t itemId) {
    if (itemId == 0) return;
    auto view = game().ui().findView<BossFamilyRareGetView>();
    // Reuses an open card, so several rare items of one addition gather in the same view.
    if (!view) view = game().ui().open<BossFamilyRareGetView>();
    if (view) view->addItemData(itemId);
}

void BossFamilyLoot::openRareGetView(const std::vector<std::int64_t>& itemIds) {
    if (const auto view = game().ui().findView<BossFamilyRareGetView>()) return view->refreshView(itemIds);
    game().ui().open<BossFamilyRareGetView>(itemIds);
}

void BossFamilyLoot::onDrop(std::vector<Shared<PropsVo>> items) {
    // The callback holds shared ownership of the items, so they outlive the wait even if the bag
    // lets go of them.
    game().timer().delayCallback(DROPS_DELAY_SECONDS, {this, [this, items = std::move(items)] { showDrops(items); }});
}

void BossFamilyLoot::showDrops(const std::vector<Shared<PropsVo>>& items) {
    if (items.empty()) return;
    const auto& params = items.front()->getParams();
    // onDrop is public and takes items that onBagAdd hasn't filtered, so the parameter is checked
    // again here.
    if (params.size() <= BOSS_PARAM) {
        log_warn("A boss's drops came without the boss among their source parameters ({} of them)", params.size());
        return;
    }
    // The first item speaks for the whole batch: all the items are shown under its boss.
    const int bossTid = static_cast<int>(params.at(BOSS_PARAM));
    if (const auto view = game().ui().findView<BossFamilyResultView>()) return view->initView(bossTid, items);
    game().ui().open<BossFamilyResultView>(bossTid, items);
}

std::pair<bool, std::string> BossFamilyLoot::targetOwner() const {
    const auto target = mainTarget();
    // A target that is no monster, such as a player, leaves this null and so has no owner.
    const auto monster = target ? Ptr(target->getVo()).as<MonsterVo>() : nullptr;
    if (!monster) return {false, {}};
    const int tid = monster->getConfigID();
    const auto owner = getModel().getOwner(tid);
    if (!owner || !getModel().isInBossRangeByBossId(tid)) return {false, {}};
    const std::string& id = owner->award_owner;
    // An empty id or "0" means that nobody owns the award, and the player's own claim leaves
    // nothing to grab.
    if (id.empty() || id == NOBODY || id == MainPlayData::get().getPlayerId()) return {false, {}};
    return {true, id};
}

bool BossFamilyLoot::isGrabBossBtn() const {
    return MapTypeUtil::isInBossFamily() && targetOwner().first;
}

void BossFamilyLoot::grabBossLogic() {
    if (!MapTypeUtil::isInBossFamily()) return;
    const auto [found, ownerId] = targetOwner();
    if (!found) return;
    // Attacks the owner while he is present in the scene; otherwise the attack goes to the
    // targeted boss.
    if (SceneController::getActorSo(ownerId)) return SceneController::get().playerClickAttack(ownerId);
    if (const auto target = mainTarget()) SceneController::get().playerClickAttack(target->getVo()->getId());
}
