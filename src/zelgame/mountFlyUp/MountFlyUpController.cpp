/*
 * Decides when a step-jump item is offered, confirmed or exchanged. Scene loading, a step change,
 * the mount view showing and a new bag item lead to the use prompt when an item's target step
 * equals the present step of its kind. Apart from these, checkNeedTips is asked before an advance
 * by hand and points to an award item, with _shownTips keeping each such prompt to one showing
 * until reStartGame clears the marks. Using an item ends in a confirmation or, once the step has
 * passed the item's target, in the exchange view.
 */
#include "zelgame/mountFlyUp/MountFlyUpController.h"

#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/mount.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/firstpay/FirstPayController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/MountEvents.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/mountFlyUp/model/constData/MountFlyUpDefine.h"
#include "zelgame/mountFlyUp/view/FlyUpItemExchangeView.h"
#include "zelgame/mountFlyUp/view/FlyUpItemUseTipsView.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/model/VipModel.h"

namespace {

using namespace MountFlyUpDefine;
namespace Kind = MountDefine::MOUNT_TYPE;

// The steps at which an item would help, and the VIP levels whose award holds the VIP items.
constexpr int FIRST_PAY_ITEM_STEP = 3;
constexpr int VIP3_ITEM_STEP = 6;
constexpr int VIP5_ITEM_STEP = 5;
constexpr int VIP3 = 3;
constexpr int VIP5 = 5;

bool isJumpItem(const PropsVo& item) {
    using namespace PropsDefine::PropEffect;
    return item.getEffect() == RideFly || item.getEffect() == FeatherFly;
}

// Stricter than the bag-add offer: an item with a time limit is passed over here even while its
// time still runs. The null test comes first, so a tid that is not held simply gives false.
bool isUsableNow(const Shared<PropsVo>& item) {
    return item && !item->getIsLimitTime() && !item->getIsExpired() &&
           MountFlyUpController::isOptimumUse(item->getTid());
}

}  // namespace

void MountFlyUpController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::LoadGameSceneComplete>(&MountFlyUpController::onGameSceneLoaded);
    addGlobalEventHandler<Event::AdvanceStepChange>(
        [this](const Event::AdvanceStepChange& change) { recommendFor(change.oldInfo.mountType); });
    addGlobalEventHandler<Event::UIShowMountView>(
        [this](const Event::UIShowMountView& shown) { recommendFor(shown.index); });
    addGlobalEventHandler(&MountFlyUpController::onBagAddItem);
}

void MountFlyUpController::openFlyUpItemExchangeView(const Shared<PropsVo>& item) {
    game().ui().open<FlyUpItemExchangeView>(item);
}

void MountFlyUpController::openFlyUpItemUseTipsView(const FlyUpTipArgs& args) {
    game().ui().open<FlyUpItemUseTipsView>(args.btnType, args.tid, args.step);
}

// Two mount items share the mount's step, the wing item reads the wings'. The step is read afresh
// on each call, so answers change as soon as MountController's do.
int MountFlyUpController::getStep(int tid) {
    if (tid == MOUINT_TID_1 || tid == MOUINT_TID_2) return MountController::get().getConsumeStep(Kind::TYPE_ZQ);
    if (tid == FEATHER_TID) return MountController::get().getConsumeStep(Kind::TYPE_XY);
    return 0;
}

// Effect parameter 1 is the target step. With a target of 4 the item fits at step 4, not at 3 or
// 5.
bool MountFlyUpController::isOptimumUse(int tid) {
    const ItemTemplate item(tid);
    return item.getEffectParam(1) == getStep(tid);
}

// List order decides between two fitting items: for the mount, MOUINT_TID_2 is tried before
// MOUINT_TID_1. An unknown kind gives an empty pointer, which recommendFor takes as nothing to
// offer.
Shared<PropsVo> MountFlyUpController::getItemVo(int type) {
    const auto search = [](const auto& list) -> Shared<PropsVo> {
        for (const int tid : list) {
            if (const auto item = BagModel::get().getItemByTid(tid); isUsableNow(item)) return item;
        }
        return {};
    };
    if (type == Kind::TYPE_ZQ) return search(MountTypeItemList);
    if (type == Kind::TYPE_XY) return search(FeatherTypeItemList);
    return {};
}

// Goes through mount and wing items alike and does not stop at the first fit, unlike getItemVo.
void MountFlyUpController::onGameSceneLoaded() {
    for (const int tid : flyUpTypeItemList) {
        const auto item = BagModel::get().getItemByTid(tid);
        if (isUsableNow(item)) openFlyUpItemUseTipsView({BTN_TYPE::QUICK_USE, tid, getStep(tid)});
    }
}

void MountFlyUpController::recommendFor(int type) {
    if (const auto item = getItemVo(type))
        openFlyUpItemUseTipsView({BTN_TYPE::QUICK_USE, item->getTid(), getStep(item->getTid())});
}

// A new item is offered when it fits, whatever its time.
void MountFlyUpController::onBagAddItem(const Event::BagAddItem& added) {
    // The pointer is tested before it is dereferenced, and the effect before the step, so
    // unrelated items drop out before any step is looked up.
    if (!added.item || !isJumpItem(*added.item) || !isOptimumUse(added.item->getTid())) return;
    openFlyUpItemUseTipsView({BTN_TYPE::QUICK_USE, added.item->getTid(), getStep(added.item->getTid())});
}

// The mark is spent on showing, not on what the player then does. A second call with the same mark
// returns false, which lets the advance go ahead.
bool MountFlyUpController::showOnce(int mark, FlyUpTipArgs args) {
    if (_shownTips.contains(mark)) return false;
    openFlyUpItemUseTipsView(args);
    _shownTips.insert(mark);
    return true;
}

// The mark before qualifying sends the player to look; once qualified, to collect the award or to use its item.
bool MountFlyUpController::checkAwardStep(int step, int tid, int markBefore, int markAfter, bool hasQualified,
                                          bool hasCollected) {
    if (!hasQualified) return showOnce(markBefore, {BTN_TYPE::GO_CHECK, tid, step});
    if (_shownTips.contains(markAfter)) return false;
    if (!hasCollected) return showOnce(markAfter, {BTN_TYPE::GO_GET, tid, step});
    // An award that was collected but whose item is gone shows nothing and leaves the mark
    // unspent, so the prompt can still appear if the item is held later.
    if (BagModel::get().getCntByItemTId(tid) <= 0) return false;
    return showOnce(markAfter, {BTN_TYPE::QUICK_USE, tid, step});
}

// Each case has its own pair of marks, which must stay distinct across cases. Wings at step 5 with
// VIP 4 show the look prompt under mark 5 and return true; asked again, they return false. At VIP
// 5 with the award uncollected, mark 6 gives the collect prompt, and after that this case stays
// silent.
bool MountFlyUpController::checkNeedTips(int type) {
    const int step = MountController::get().getConsumeStep(type);
    const int vip = MainPlayData::get().getVip();
    const VipModel& vips = VipController::getModel();
    if (type == Kind::TYPE_ZQ && step == FIRST_PAY_ITEM_STEP) {
        const FirstPayController& firstPay = FirstPayController::get();
        return checkAwardStep(step, MOUINT_TID_2, 1, 2, firstPay.isFirstPay(), firstPay.isFirstPayAwardGot());
    }
    if (type == Kind::TYPE_ZQ && step == VIP3_ITEM_STEP)
        return checkAwardStep(step, MOUINT_TID_1, 3, 4, vip >= VIP3, vips.isGotOnceAward(VIP3));
    if (type == Kind::TYPE_XY && step == VIP5_ITEM_STEP)
        return checkAwardStep(step, FEATHER_TID, 5, 6, vip >= VIP5, vips.isGotOnceAward(VIP5));
    return false;
}

// The callback captures the shared pointer by value, so the item outlives the caller while the
// dialog waits. One unit is requested.
void MountFlyUpController::confirmUse(const Shared<PropsVo>& item, std::string message) {
    TipController::get().showConfirm(lang(text::PromptTitle), message, {},
                                     {*this, [item] { BagController::get().reqBagUseById(item->getId(), 1); }},
                                     {.sureText = "我再想想", .cancelText = "立即使用"});
}

void MountFlyUpController::useMountFlyUpItem(const Shared<PropsVo>& item) {
    const int step = getStep(item->getTid());
    // A missing target counts as 0, so any positive step leads to the exchange. With target 4,
    // step 5 opens the exchange, while step 4 or lower asks for confirmation.
    if (step > item->getEffectParam(1).value_or(0)) return openFlyUpItemExchangeView(item);
    confirmUse(item, getMsg(item->getTid(), step).value_or(""));
}

void MountFlyUpController::useFeatherFlyUpItem(const Shared<PropsVo>& item) {
    const int step = getStep(item->getTid());
    if (step > item->getEffectParam(1).value_or(0)) return openFlyUpItemExchangeView(item);
    // The wing text is built here because getMsg has none for the wing item.
    confirmUse(item, lang(text::WingJumpAsk, step));
}
