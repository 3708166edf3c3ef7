/*
 * Sends challenge and purchase requests for the awakening dungeon and turns the server's answers
 * into model updates, views and events. A challenge answer is stored in the model first, because
 * the result views and the end of the replay read it from there. A sweep shows its result at once,
 * while a fought stage plays its replay and shows the result when that ends.
 */
#include "zelgame/petAwakenDup/PetAwakenDupController.h"

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/PetAwakenDupProtocol.h"
#include "texts/petAwakenDup.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/petAwakenDup/PetAwakenDupEvents.h"
#include "zelgame/petAwakenDup/model/PetAwakenDupConst.h"
#include "zelgame/petAwakenDup/model/PetAwakenDupModel.h"
#include "zelgame/petAwakenDup/view/PetAwakenDupResultViews.h"
#include "zelgame/petFight/PetFightController.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int WON = 1;
constexpr int BOUGHT = 0;
constexpr MusicDip::Depth SILENCE{.scale = 0, .seconds = 1, .sudden = true};
/// Every challenge and sweep shares one latch, whatever its stage.
constexpr std::int64_t ANY_STAGE = 0;

}  // namespace

PetAwakenDupController::PetAwakenDupController() : _musicDip(SILENCE) {
    // Ties the latch to the challenge request, the one csChallenge takes it for.
    guardRequests(_challenges, {CS_CHALLENGE::ID});
}

bool PetAwakenDupController::isCanChanllenge() const {
    return getModel().getRemainChallengeTimes() > 0 ||
           BagController::getModel().getCntByItemTId(PropsDefine::IDAwakenKey) > 0;
}

bool PetAwakenDupController::isCanChanllengeElite() const {
    return getModel().getMinEliteLevel().has_value();
}

bool PetAwakenDupController::isShowEliteRedDot() const {
    return isCanChanllengeElite() && !getModel().getForceHideEliteRedDot();
}

void PetAwakenDupController::csChallenge(int stageId) {
    // While an earlier challenge or sweep is still pending the call ends here and nothing is sent,
    // even for another stage.
    if (!_challenges.take(ANY_STAGE)) return;
    sendNetMsg(CS_CHALLENGE{stageId});
}

void PetAwakenDupController::csBuyChallengeTimes() {
    sendNetMsg(CS_BUY_CHALLENGE_TIMES{});
}

void PetAwakenDupController::openResultView(const PetBattleReport& report) {
    // Stage and pass number come from the stored fight, not from the report, so setFight must have
    // run before this.
    const SC_CHALLENGE_RES& fight = getModel().getFight();
    if (report.result == WON) {
        // The stage is copied into the callback, so a result stored before the timer fires can't
        // change which stage the view opens for.
        game().timer().delayCallback(
            0.01, {this, [stage = fight.dup_id] { game().ui().open<PetAwakenDupSuccessView>(stage); }});
        game().audio().playEffect("ui_fbsl");
    } else {
        game().ui().open<PetAwakenDupFailedView>(fight.dup_id, fight.pass_number);
        game().audio().playEffect("ui_fbsb");
    }
    _musicDip.play();
}

void PetAwakenDupController::closeResultView() {
    game().ui().close<PetAwakenDupSuccessView>();
    game().ui().close<PetAwakenDupFailedView>();
}

void PetAwakenDupController::backLogin() {
    // The next account's result must not open over the login screen.
    _replayWait.dropCallbacks();
    getModel().reset();
}

void PetAwakenDupController::reStartGame() {
    getModel().clearData();
}

void PetAwakenDupController::onSCPetAwakenDup(const SC_PET_AWAKEN_DUP& packet) {
    getModel().updateDupInfo(packet.remain_times, packet.top_stage, packet.elite_pass, packet.buy_times,
                             packet.can_buy_times);
    getModel().setDupInfos(packet.pass_counts);
}

void PetAwakenDupController::onSCChallengeRes(const SC_CHALLENGE_RES& packet) {
    // The latch is freed before anything else, so a new challenge can be sent from whatever the
    // steps below open.
    _challenges.releaseAll();
    // Any result still open belongs to the previous fight and would otherwise stay up beside the
    // new one.
    closeResultView();
    getModel().setFight(packet);
    if (packet.pass_type == PetAwakenDupConst::PassType::Sweep) {
        openResultView(packet.report);
        fireGlobalEvent(Event::PetAwakenDupSweepEnd{});
        return;
    }
    // Drops the callback of an earlier replay; it would open a result from the model, which by now
    // holds this fight.
    _replayWait.dropCallbacks();
    PetFightController::get().playPetBattleThen(packet.report, FightSetup::petAwaken(packet.dup_id),
                                                {&_replayWait, [this] { onTurnPlayerEnd(); }});
    fireGlobalEvent(Event::PetAwakenDupFightEnd{});
}

void PetAwakenDupController::onTurnPlayerEnd() {
    openResultView(getModel().getFightBattleInfo());
}

void PetAwakenDupController::onSCBuyChallengeTimes(const SC_BUY_CHALLENGE_TIMES& packet) {
    auto& model = getModel();
    // The counters are taken over whatever the result code says; only the message depends on a
    // successful purchase.
    model.setRemainChallengeTimes(packet.remain_times);
    model.setBuyTimes(packet.buy_times);
    model.setCanToBuyTimes(packet.can_buy_times);
    if (packet.result == BOUGHT) TipController::get().showMsgOnNode(lang(text::ChallengeBought));
}
