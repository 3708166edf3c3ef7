/*
 * Connects the pets' topics to the rest of the game: events and bag changes come in here and are
 * passed on to the checks of the model and of the topic base classes. Those checks are repeated
 * whenever something they depend on changes, such as a pet's state, its place or a material. The
 * constructor ties each latch to the requests that it guards. The game's start, a reconnect and a
 * return to login each have their own set of requests or resets.
 */
#include "zelgame/pet/PetController.h"

#include "protocol/PetProtocol.h"
#include "protocol/PetSavvyProtocol.h"
#include "protocol/StarPulseProtocol.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/topics/PetTopicTools.h"
#include "zelgame/petTactical/PetTacticalController.h"

namespace {

/// The materials of the god xinfa have the subtypes above this.
constexpr int LAST_ORDINARY_MATERIAL = 40;

// Either of two material subtypes counts; the type is tested as well, since a subtype alone does
// not identify a material.
bool isGiftMaterial(const ItemDataRow& item) {
    using namespace BagDefine;
    return item.type == ItemType::MATERIA &&
           (item.subtype == MateriaSubType::PetMaterial || item.subtype == MateriaSubType::ManuelUpgrade);
}

bool isPetCard(const ItemDataRow& item) {
    return item.type == BagDefine::ItemType::GirlCard;
}

// Matches a whole item type and, besides it, one subtype of the ordinary materials.
bool isForAwakening(const ItemDataRow& item) {
    using namespace BagDefine;
    return item.type == ItemType::Awaken || (item.type == ItemType::MATERIA && item.subtype == MateriaSubType::Awaken);
}

// The bound itself is excluded: subtype 40 does not count, 41 does.
bool isGodXinfaMaterial(const ItemDataRow& item) {
    return item.type == BagDefine::ItemType::MATERIA && item.subtype > LAST_ORDINARY_MATERIAL;
}

}  // namespace

// A refused request frees its latch again, as a resume and a return to login do.
PetController::PetController() {
    guardRequests(_fetches, {CS_FETCH_PET::ID});
    guardRequests(_giftAwards, {CS_PIC_GIFT_AWARD::ID});
    guardRequests(_giftLevelUps, {CS_PIC_GIFT_LVUP::ID});
    guardRequests(_skillClaims, {CS_SINGLE_SKILL_COLLECT::ID});
    guardRequests(_tierClaims, {CS_SKILL_COLLECT::ID});
    guardRequests(_tearingDown, {CS_DECOMPOSE_PET::ID});
    // Two requests share this latch, so a refusal of either one frees it. The medal, savvy and
    // rebirth latches below are shared in the same way.
    guardRequests(_starRises, {CS_UNLOCK_STAR_PULSE::ID, CS_UP_STAR_PULSE_LV::ID});
    guardRequests(_medalRises, {CS_MEDAL_UP_LV::ID, CS_MEDAL_UP_STAR_LV::ID});
    guardRequests(_savvyRise, {CS_PET_SAVVY_LVUP::ID, CS_PET_SAVVY_STEPUP::ID});
    guardRequests(_rebirthSteps, {CS_REINCARNATION::ID, CS_USE_PET_DAN::ID});
}

void PetController::addAllGlobalEventHandler() {
    using namespace Event;
    // The empty second argument stands where the experience book's index goes; the next handler
    // fills it and leaves out the slot.
    addGlobalEventHandler<FAST_USE_PET_EQUIP>(
        [this](const FAST_USE_PET_EQUIP& event) { openPetGrowUpView(event.index, {}, event.pos); });
    addGlobalEventHandler<FAST_USE_PET_EXP_BOOK>(
        [this](const FAST_USE_PET_EXP_BOOK& event) { openPetGrowUpView(event.index, event.expIndex); });
    addGlobalEventHandler<UpdatePetXFNimbus>([] { getModel().checkXFIsCanLvUp(); });
    addGlobalEventHandler<BagRefresh>([this](const BagRefresh& change) { onBagUpdate(change); });
    addGlobalEventHandler<PetInit, PetAwakenLv>([this] { checkAwakenPromotRed(); });
    addGlobalEventHandler<NewFuncOpen>([this](const NewFuncOpen& event) { onNewFuncOpen(event.funcId); });
    addGlobalEventHandler<PET_MERGE_SHOW_RESULT>(
        [this](const PET_MERGE_SHOW_RESULT& event) { onPetMergeShowResultHandler(event.isFastShow); });
    addGlobalEventHandler<PetGiftAwardGet>([] { getModel().judgeHaveGiftAward(); });
    addGlobalEventHandler<UpdateReincarnationSuccess>(&PetController::onCheckXFIsCanPromote);
    // Fitting a pet alters both what can be promoted and which pets are free, so both groups of
    // checks run.
    addGlobalEventHandler<PetCombine>([this] {
        onCheckXFIsCanPromote();
        sendPlaceNotices();
    });
    addGlobalEventHandler<EquipSkillExpUpdate>([this] { isAnySkillCanLevelUp(); });
    addGlobalEventHandler<PetNewGet>([this] { isCanMerge(); });
    addGlobalEventHandler<PetStateChange>([this](const PetStateChange& event) {
        // Promotion is checked again only when a pet enters or leaves the free state; a change
        // between two other states skips it. The place notices are renewed on every state change.
        if (event.value == PetConst::PetState::Free || event.preVal == PetConst::PetState::Free)
            onCheckXFIsCanPromote();
        sendPlaceNotices();
    });
    addGlobalEventHandler<PetMedalNotification>([this] { onPetMedalNotification(); });
    // One handler serves four events, as the check takes nothing from their payloads.
    addGlobalEventHandler<PetInfoInit, PetStateChange, UpdateReincarnationSuccess, PetEquipOperate>(
        [this] { checkIsCanWareRebornEquip(); });
}

void PetController::gameStartCallback() {
    csGetDecomposePet();
    sendNotificationTips();
    sendNotificationTips_2();
    reqPetSavvy();
}

void PetController::openEnter() {
    // Without a pet the player gets the tip only, and the window is not opened.
    if (getModel().getPetCount() == 0) return PetTools::showTip("当前无美人");
    openSubView(PetConst::ViewTab::Attr);
}

// The model is constructed anew before its star part is marked and before the requests go out, so
// their answers meet the new state. Unlike the game's start, this sends no notification tips but
// does ask for the experience pool.
void PetController::reconnect() {
    PetModel& model = getModel();
    model.construct();
    MainPetData::get().initBuffList();
    csGetDecomposePet();
    model.getPetStarVo().setReconnect(true);
    reqPetSavvy();
    // The pool's countdown has stopped, and only a new report starts it.
    reqPetSkillExpPoolInfo();
}

// Besides the model's player data, the merge gate, the release question and the replay are reset
// here, so that nothing of them carries over to the next login.
void PetController::backLogin() {
    getModel().forgetPlayer();
    closeMergeGate();
    forgetReleaseQuestion();
    forgetReplay();
}

void PetController::onSCError(int packetId, const std::vector<std::string>& /*args*/) {
    // Only the packet id goes on to the listeners; the error's arguments are not passed along.
    fireGlobalEvent(Event::PetRequestRefused{.packetId = packetId});
}

void PetController::reStartGame() {
    getModel().clearData();
}

void PetController::reqFetterActive(int fetterId) {
    sendNetMsg(CS_FETTER_ACTIVE{fetterId});
}

bool PetController::isShowSpellRed() {
    return PetTacticalController::get().isShowSpellRed();
}

// The topic checks receive the whole change and pick out what concerns them. The conditions in
// between count matching items first, so a change with nothing but a pet card triggers
// csGetDecomposePet and none of the other three. They are separate tests, not alternatives: an
// awakening material can also pass the subtype test for god xinfa.
void PetController::onBagUpdate(const BagRefreshInfo& change) {
    updateBagPetDanItem(change);
    updateBagZhuanshengNeedItem(change);
    checkPetStarRedDoc(&change);
    checkPetAptitudeDoc(change);
    checkPetMedalCanUpLvl(change);
    if (PetTools::countChanged(change, isGiftMaterial) > 0) getModel().judgeHaveGiftCanLvUp();
    if (PetTools::countChanged(change, isPetCard) > 0) csGetDecomposePet();
    if (PetTools::countChanged(change, isForAwakening) > 0) checkAwakenPromotRed();
    if (PetTools::countChanged(change, isGodXinfaMaterial) > 0) getModel().checkXFIsCanLvUp();
    onBagRefreshForRebornEquip(change);
}

// Covers functions that open during play: what they need is asked for at that moment. Other
// function ids do nothing here.
void PetController::onNewFuncOpen(int funcId) {
    if (funcId == FuncId::PetSkillExpPool) reqPetSkillExpPoolInfo();
    if (funcId == FuncId::Pet_Combine) isCanMerge(true);
}

void PetController::sendPlaceNotices() const {
    // Only a free pet can be fitted, and only one with a place raises its talents.
    isAnyPetCanBeCombine();
    isAnySkillCanLevelUp();
}

// Keeps the awakening mark in step with the promotion check, so callers need only this one call.
void PetController::onCheckXFIsCanPromote() {
    getModel().checkXFIsCanPromote();
    checkAwakenPromotRed();
}
