/*
 * Sends the requests that raise a medal's level or star, and shows the player what the answer
 * gained. Both kinds share one latch per medal id, taken before sending and released by the
 * answer's handler, so a level and a star request for the same medal cannot overlap. The gains are
 * the difference between the medal's current row and the one just below it, so they are right only
 * if the model already holds the raised medal when the answer is handled. Bag changes that touch
 * medals or their material are passed on as events.
 */
#include "zelgame/pet/topics/PetMedalControl.h"

#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/topics/PetTopicTools.h"
#include "zelgame/pet/view/PetViews.h"
#include "zelgame/pet/view/nature/PetNatureView.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int MEDAL_SUBTYPE = 1;
constexpr int MEDAL_MATERIAL_SUBTYPE = 30;

/// What the medal gives over what it gave so many levels and stars lower; nothing when a row is missing.
std::optional<MedalGains> medalGainsOver(int medalId, int levels, int stars) {
    const PetModel& model = PetTools::model();
    const auto medal = model.getArtifactVo(medalId);
    if (!medal) return std::nullopt;
    const auto now = model.getMedalAttrs(medalId, medal->getArtifactUpLv(), medal->getStarLv());
    // With `levels` 1 and `stars` 0, a medal at level 5 and star 2 is compared with the row of
    // level 4 and star 2. The result is not const because the [] below may add an entry to it.
    auto before = model.getMedalAttrs(medalId, medal->getArtifactUpLv() - levels, medal->getStarLv() - stars);
    if (!now || !before) return std::nullopt;
    // A type that the lower row lacks counts as 0 there, so 30 now is a gain of 30. A type that
    // the current row lacks gives 0, not a loss.
    const auto gainOf = [&](int type) { return now->contains(type) ? now->at(type) - (*before)[type] : 0; };
    using namespace AttributeConsts;
    return MedalGains{gainOf(UPDATE_ATTACK), gainOf(UPDATE_DEFENSE), gainOf(UPDATE_MAX_HP)};
}

bool isForMedals(const ItemDataRow& item) {
    using namespace BagDefine;
    return (item.type == ItemType::Artifact && item.subtype == MEDAL_SUBTYPE) ||
           (item.type == ItemType::MATERIA && item.subtype == MEDAL_MATERIAL_SUBTYPE);
}

}  // namespace

void PetMedalControl::onSCPetMedalList(const SC_PET_MEDAL_LIST& packet) {
    PetTools::model().updateArtifact(packet.medals);
}

void PetMedalControl::onSCUseMedalFightUpdate(const SC_USE_MEDAL_FIGHT_UPDATE& packet) {
    if (game().ui().findView<PetNatureView>())
        TipController::get().showArtifactWearSuccess(packet.player_fight, packet.pet_fight);
}

void PetMedalControl::reqMedalUpLv(int medalId, int flag) {
    // A second tap before the answer would pay for the next level, whose cost the panel has not shown yet.
    if (!_medalRises.take(medalId)) return;
    sendNetMsg(CS_MEDAL_UP_LV{medalId, flag});
}

void PetMedalControl::onSCReturnMedalUpLv(const SC_RETURN_MEDAL_UP_LV& packet) {
    // Released before the gains are looked up, so a missing row costs only the tip and the medal
    // can still be raised again.
    _medalRises.release(packet.medal_id);
    if (const auto gains = medalGainsOver(packet.medal_id, 1, 0)) TipController::get().petMedalUpLvlTips(*gains);
}

void PetMedalControl::reqMedalUpStarLv(int medalId) {
    if (!_medalRises.take(medalId)) return;
    sendNetMsg(CS_MEDAL_UP_STAR_LV{medalId});
}

void PetMedalControl::onSCReturnMedalUpStarLv(const SC_RETURN_MEDAL_UP_STAR_LV& packet) {
    _medalRises.release(packet.medal_id);
    if (const auto gains = medalGainsOver(packet.medal_id, 0, 1))
        TipController::get().petMedalUpStarLvTips(*gains, packet.star_lv);
}

void PetMedalControl::openArtifactUpLvlView(const ArtifactPanelRequest& request, std::optional<int> petIndex,
                                            bool noPanel) {
    const auto tab = PetTools::controller().openSubView(PetConst::ViewTab::Attr, petIndex);
    // An empty `tab` means that openSubView refused, and the view is not looked up then.
    if (tab && !noPanel) game().ui().findView<PetNatureView>()->showArtifactUpLvlView(request);
}

bool PetMedalControl::isCanAllMedalUpLvl() const {
    return PetTools::model().isCanAllMedalUpLvl();
}

bool PetMedalControl::isCanOnePetMedalUpLvl(const PetInfoVo& pet) const {
    return PetTools::model().isCanOnePetMedalUpLvl(pet);
}

void PetMedalControl::onPetMedalNotification() const {
    // Notices whose `show` is false are sent as well, not only those that light something up.
    for (const MedalNotice& notice : PetTools::model().getAllMedalIsCanUpLvlID()) {
        PetTools::notify(FuncId::Pet_Medal, notice.show, {.petIndex = notice.petIndex, .medalID = notice.medalID},
                         notice.type);
    }
}

void PetMedalControl::checkPetMedalCanUpLvl(const BagRefreshInfo& change) const {
    // Each counted change fires the pair once: three matching items give three rounds, none gives
    // no event.
    for (int left = PetTools::countChanged(change, isForMedals); left > 0; --left) {
        fireGlobalEvent(Event::PetArtifactUpdateRed{});
        fireGlobalEvent(Event::PetMedalNotification{});
    }
}
