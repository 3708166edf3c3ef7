// The queue, its popup, and the tests of ordinary items.
#include "zelgame/moduleNotifi/prompts/ItemPrompts.h"

#include <algorithm>

#include "core/Audio.h"
#include "core/managers/TimerManager.h"
#include "core/mvc/BaseView.h"
#include "params/items.h"
#include "schema/dress.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/moduleNotifi/ModuleNotificationController.h"
#include "zelgame/moduleNotifi/model/ModuleNotificationModel.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/props/view/PropUse.h"

namespace {

// Exclusive: at level 20 there is no prompt yet, at 21 there is.
constexpr int STEP_PROMPTS_ABOVE_LEVEL = 20;
// Also exclusive: step 3 still prompts, step 4 no longer does.
constexpr int STEP_PROMPTS_BELOW_STEP = 4;
// Counted for each voice key on its own, in server time.
constexpr int VOICE_PAUSE_SECONDS = 4;

bool isPlayerOfLevelFor(const PropsVo& item) {
    return MainPlayData::get().getLevel() >= item.getMinlv();
}

// Filters its own copy of the list. The bag's type is coarser than the kind, so both are needed.
ItemList bagItemsOfKind(int type, PromptKind kind) {
    ItemList items = BagModel::get().getBagItemListByType(type);
    std::erase_if(items, [kind](const Item& item) { return promptKindOf(*item) != kind; });
    return items;
}

}  // namespace

// The way into the queue for every prompt in these checks. It drops what is expired and, for
// quick-use items that are not used all at once, what is not worth using, so callers need not
// repeat those tests.
void ItemPrompts::showPropsNotification(GetPropNotifiEntry entry) {
    const Item item = entry.data;
    if (item->getIsExpired()) return;
    const PromptKind kind = promptKindOf(*item);
    if (!item->getUseall() && item->getFastuse() && kind != PromptKind::PlayerEquip && kind != PromptKind::PetEquip) {
        if (!isWorthUsing(*item) || item->cnt <= 0) return;
        if (kind != PromptKind::Dress && kind != PromptKind::Appearance && kind != PromptKind::Gem) {
            // The entry stands for single uses: a stack of 5 becomes a card for 1 item with 5
            // repeats. The count of 1 is set on a clone, because the bag's own item must keep its
            // 5.
            entry.showCount = entry.repeats = item->cnt;
            entry.data = item->clone();
            entry.data->cnt = 1;
        }
    }
    _waitNotifiList.entries.push_back(std::move(entry));
    tryShowNotificationView();
}

// Drops all matching entries and tells whether there were any, which callers use to decide if a
// prompt should be renewed.
bool ItemPrompts::removeNotifi(const std::function<bool(const PropsVo&)>& matches) {
    if (std::erase_if(_waitNotifiList.entries,
                      [&matches](const GetPropNotifiEntry& entry) { return matches(*entry.data); }) == 0)
        return false;
    // Several removals in one frame leave a single pending refresh. Since it runs in the next
    // frame, the popup sees the queue after the caller has put new entries in.
    _delayShowNotifi.dropCallbacks();
    game().timerManager().delayToNextFrame({_delayShowNotifi, [this] { adjustViewShowData(); }});
    return true;
}

bool ItemPrompts::removeKind(PromptKind kind) {
    return removeNotifi([kind](const PropsVo& item) { return promptKindOf(item) == kind; });
}

bool ItemPrompts::removeTemplate(int tid) {
    return removeNotifi([tid](const PropsVo& item) { return item.getTid() == tid; });
}

void ItemPrompts::removeGemsWithoutBetterHole() {
    removeNotifi([](const PropsVo& item) { return promptKindOf(item) == PromptKind::Gem && !isWorthUsing(item); });
}

void ItemPrompts::removeAllNotifi() {
    _waitNotifiList.entries.clear();
    // Only a start and a return to login empty the queue; the next stay opens the card in view.
    _asideFor.clear();
    if (const auto popup = game().ui().findView(viewName<PropUse>())) popup->close();
}

// Reuses an open popup instead of opening a second one. Where prompts would disturb, the popup
// closes but the queue is kept, so a later call can show it again.
void ItemPrompts::tryShowNotificationView() {
    if (GameData::get().isExamineCreateView()) return;
    const auto popup = game().ui().findView<PropUse>();
    if (!_waitNotifiList.entries.empty() && !ModuleNotificationController::getModel().checkInNotTipScene()) {
        const auto card = popup ? popup : game().ui().open<PropUse>();
        card->setNotifiQueue(_waitNotifiList);
        // Only a card just opened is hidden here; one already open keeps the visibility it has.
        if (!popup && isAside()) card->setVisible(false);
    } else if (popup) {
        popup->delayClose();
    }
}

// Passes the queue to an open popup and never opens one; an empty queue is passed on as well.
void ItemPrompts::adjustViewShowData() {
    if (const auto popup = game().ui().findView<PropUse>()) popup->setNotifiQueue(_waitNotifiList);
}

// The card returns only when no reason is left: with two in force, ending one keeps it hidden.
// Each call also looks afresh at the drama and the HUD through isAside.
void ItemPrompts::standAside(Aside reason, bool stands) {
    if (stands) {
        _asideFor.insert(reason);
    } else {
        _asideFor.erase(reason);
    }
    if (const auto popup = game().ui().findView<PropUse>()) popup->setVisible(!isAside());
}

bool ItemPrompts::isAside() const {
    // The card belongs to the HUD, and hides while the HUD is hidden, whatever hid it.
    const auto hud = game().ui().findView<HudView>();
    // A HUD that is not found does not count as hidden.
    return !_asideFor.empty() || DramaController::get().isInDrama() || (hud && !hud->isShow());
}

void ItemPrompts::setVoicesOn(bool areOn) {
    _hasInit = areOn;
    // Forgets the pauses too, so the first voice after switching on is not held back.
    _playAudioTimeDic.clear();
}

// A refused call does not extend the pause: a voice played at 100 is refused at 103 and plays
// again at 104.
void ItemPrompts::tryPlayAudio(const std::string& voice) {
    const std::int64_t now = GameData::get().getServerTime();
    if (!_hasInit || (_playAudioTimeDic.contains(voice) && now - _playAudioTimeDic[voice] < VOICE_PAUSE_SECONDS))
        return;
    _playAudioTimeDic[voice] = now;
    game().audio().playVoiceEffect(voice);
}

bool ItemPrompts::checkPropCanBatchUse(const PropsVo& item) {
    const PromptKind kind = promptKindOf(item);
    if (!item.getFastuse() || !isPlayerOfLevelFor(item)) return false;
    // These kinds have checks of their own that compare them with what is worn or held.
    if (kind == PromptKind::PlayerEquip || kind == PromptKind::PetEquip || kind == PromptKind::Artifact) return false;
    // The reserve after use must stay strictly below the share of the capacity. With a capacity of
    // 1000 and a share of 0.5, a reserve of 300 plus 100 gives a prompt, while 400 plus 100 does
    // not.
    const auto fitsPool = [&item](std::int64_t reserve, int capacity) {
        return static_cast<double>(reserve + item.getEffectParam(1).value_or(0)) <
               capacity * ConfigManager::getSystemParam(param::BloodPromptShare);
    };
    const MainPlayData& player = MainPlayData::get();
    switch (item.getEffect()) {
        case PropsDefine::PropEffect::PlayerBlood:
            return fitsPool(player.playerBloodRemainCapcity, ConfigManager::getSystemParam(param::PlayerBloodCapacity));
        case PropsDefine::PropEffect::PetBlood:
            return fitsPool(player.petBloodRemainCapcity, ConfigManager::getSystemParam(param::PetBloodCapacity));
        default: return kind != PromptKind::Card || checkCanUseGirlCard();
    }
}

bool ItemPrompts::checkPropCanAutoUse(const PropsVo& item) {
    return item.getIsAutoUse() && !item.getIsExpired() && isPlayerOfLevelFor(item);
}

// A missing effect parameter counts as 0. Kinds without a case are worth using, so this test alone
// does not check the level or the expiry.
bool ItemPrompts::isWorthUsing(const PropsVo& item) {
    const int first = item.getEffectParam(1).value_or(0);
    switch (promptKindOf(item)) {
        case PromptKind::Dress: {
            // The other sex's dress of a pair is of no use to the character.
            const auto dress = ConfigManager::getDress(first);
            // A dress with sex 0 suits either character.
            if (dress && dress->sex != 0 && dress->sex != MainPlayData::get().sex) return false;
            // Without a limit time on record the dress is worth using at any count; otherwise the
            // stack must cover the number still needed.
            const CharacterModel& character = CharacterController::getModel();
            return !character.getDressLimitTimeByTid(first) || character.getDressNeedItemNum(first).count <= item.cnt;
        }
        case PromptKind::Appearance:
            return ChangeAppearanceController::getModel().getLevelUpNeedNumber(
                       first, item.getEffectParam(2).value_or(0)) <= item.cnt;
        // Before the gems' function opens the server inlays nothing, so the card's button would only refuse.
        case PromptKind::Gem:
            return FuncOpenController::get().isFuncOpen(FuncOpenDefine::FuncId::Gem) &&
                   EquipGemController::getModel().getOneGemCanInlayBetter(item.getTid()) > 0;
        case PromptKind::Card: return PetController::getModel().isCommendUsePetCard(item.getTid());
        default: return true;
    }
}

// Looks at the current step's needs, so the item offered may differ from the one that changed.
void ItemPrompts::offerStepMaterial(PromptKind kind, bool withVoice) {
    if (MainPlayData::get().getLevel() <= STEP_PROMPTS_ABOVE_LEVEL) return;
    // Withdrawn before the remaining checks, so that a failing one leaves no outdated prompt
    // behind. The result also keeps the voice silent when a prompt is merely renewed.
    const bool wasWaiting = removeKind(kind);
    const bool isMount = kind == PromptKind::MountMaterial;
    const int type = isMount ? MountDefine::MOUNT_TYPE::TYPE_ZQ : MountDefine::MOUNT_TYPE::TYPE_XY;
    MountController& mounts = MountController::get();
    if (!mounts.isMaterialEnough(type) || mounts.getConsumeStep(type) >= STEP_PROMPTS_BELOW_STEP) return;
    const auto [tid, needed] = mounts.getFitCurStepMateriaTid(type);
    // A need of 0 means there is nothing to offer; without this test any count would satisfy the
    // comparison.
    if (needed == 0 || BagModel::get().getCntByItemTId(tid) < needed) return;
    if (withVoice && !wasWaiting) tryPlayAudio(isMount ? "tx_zqjj" : "tx_xyjj");
    showPropsNotification({BagModel::get().getItemByTid(tid)});
}

// Leaves out templates that are already waiting, so calling it again does not queue them twice.
void ItemPrompts::checkNotifiUse() {
    std::set<int> waiting;
    for (const GetPropNotifiEntry& entry : _waitNotifiList.entries) waiting.insert(entry.data->getTid());
    for (const auto& [slot, item] : BagModel::get().getBagByType(BagModel::BAG)) {
        if (!waiting.contains(item->getTid()) && checkPropCanBatchUse(*item)) showPropsNotification({item});
    }
}

void ItemPrompts::checkGrowthFunc() {
    for (const PromptKind kind : {PromptKind::MountMaterial, PromptKind::WingMaterial}) {
        // The materials only decide whether the kind is checked; one call covers all of them.
        if (!bagItemsOfKind(BagDefine::ItemType::MATERIA, kind).empty()) offerStepMaterial(kind, true);
    }
}

// Keeps the popup and the notification list in step: a fitting pill goes to both, and without one
// the list's line is withdrawn. The result tells whether a pill was found.
bool ItemPrompts::checkLvUpProp() {
    // A pill is for one level: one waiting from another level is offered no more.
    removeKind(PromptKind::LevelUp);
    for (const Item& item : bagItemsOfKind(BagDefine::ItemType::NumberChange, PromptKind::LevelUp)) {
        // The level must match exactly: a pill for 50 is passed over at 49 and at 51, as is one
        // without the parameter.
        if (item->getEffectParam(1) != MainPlayData::get().getLevel()) continue;
        fireGlobalEvent(
            Event::MODULE_OPRATE_NOTIFICATION{.funId = FuncId::PLayerLvUpProp, .show = true, .params = {.item = item}});
        showPropsNotification({item});
        return true;
    }
    fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{.funId = FuncId::PLayerLvUpProp, .show = false});
    return false;
}

void ItemPrompts::checkDress() {
    for (const Item& item : BagModel::get().getDressList()) {
        removeNotifi([&item](const PropsVo& waiting) { return waiting.getId() == item->getId(); });
        // Ends at the first dress worth using, so one call queues at most one; dresses further
        // down the list keep the prompts they had.
        if (isWorthUsing(*item)) return showPropsNotification({item});
    }
}
