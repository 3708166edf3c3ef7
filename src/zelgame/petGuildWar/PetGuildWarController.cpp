/*
 * Carries the guild war between the server, the model and the windows. Requests go out through the
 * `send` methods, and the `onSC` handlers write the replies into the model; a few also show a tip,
 * open a window or ask for more reports. The war's state in the model decides which window
 * `tryOpenEnter` opens and whether signing up is allowed. The model is emptied when a new war
 * starts and on the way back to login.
 */
#include "zelgame/petGuildWar/PetGuildWarController.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/PetGuildWarProtocol.h"
#include "texts/petGuildWar.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petGuildWar/model/PetGuildWarModel.h"
#include "zelgame/petGuildWar/view/PetGuildWarViews.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int WAR_FORMATION = PetConst::FormationType::GuildWar;
constexpr int JOIN = 1;
constexpr int LEAVE = 0;

}  // namespace

void PetGuildWarController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::EnterGameEnd>(&PetGuildWarController::sendPetGuildWarView);
    // Leaving the guild drops just the list of signed members; the rest of the model stays.
    addGlobalEventHandler<Event::QuitGuild>([] { getModel().clearSignMember(); });
    addGlobalEventHandler(&PetGuildWarController::onActivityNotice);
}

// Notices of other activities, and other states of this one, leave the model alone.
void PetGuildWarController::onActivityNotice(const Event::UpdateActivityNotice& event) {
    if (event.notice.id == PetGuildWarConst::ActivityID &&
        event.notice.state == PlayHallDefine::ActivityNoticeState::Start)
        getModel().clear();
}

void PetGuildWarController::backLogin() {
    getModel().clear();
}

// Returns false, with no window opened, while the function is closed to the player. After the
// war's end the first call shows the reports and later calls show the result, with `_hasSeenEnd`
// telling them apart.
bool PetGuildWarController::tryOpenEnter() {
    if (!FuncOpenController::get().isFuncOpen(FuncId::PetGuildWar, true)) return false;
    switch (getModel().getState()) {
        case PetGuildWarConst::State::Ing: openReportView(); break;
        case PetGuildWarConst::State::End:
            if (_hasSeenEnd) {
                openResultView();
            } else {
                _hasSeenEnd = true;
                openReportView();
            }
            break;
        // Taken in the sign-up state and in any state not listed above. The formation is requested
        // before the window opens, and its reply is not waited for.
        default: PetController::get().sendFormationInfo(WAR_FORMATION); openSignUpView();
    }
    return true;
}

void PetGuildWarController::openSignUpView() {
    game().ui().open<PetGuildWarSignUpView>();
}

void PetGuildWarController::openAwardView() {
    game().ui().open<PetGuildWarAwardView>();
}

void PetGuildWarController::openRankView() {
    game().ui().open<PetGuildWarRankView>();
}

void PetGuildWarController::openReportView() {
    game().ui().open<PetGuildWarReportView>();
}

void PetGuildWarController::openResultView() {
    game().ui().open<PetGuildWarResultView>();
}

void PetGuildWarController::openLuckyView() {
    game().ui().open<PetGuildWarLuckyView>();
}

// Outside the sign-up state the player gets a tip and nothing is sent. The model's sign state is
// not touched here: it changes when the server answers, in `onSCPetGuildWarJoin`.
void PetGuildWarController::sendJoin(int flag) {
    if (getModel().getState() != PetGuildWarConst::State::Sign)
        return TipController::get().showMsgOnNode(lang(text::WarSignUpClosed));
    sendNetMsg(CS_PET_GUILD_WAR_JOIN{flag});
}

void PetGuildWarController::signUp() {
    sendJoin(JOIN);
}

void PetGuildWarController::cancelSignUp() {
    sendJoin(LEAVE);
}

// All four must hold: the player has a guild, has not signed up yet, has a pet in the war
// formation, and sign-up is open. Signing up therefore puts the mark out.
bool PetGuildWarController::isShowRed() const {
    return GuildController::getModel().getHasGuild() && !getModel().getSignState() &&
           PetController::get().isHasPet(WAR_FORMATION) && getModel().getState() == PetGuildWarConst::State::Sign;
}

// The model picks the pages, and each one is a request of its own; with none to fetch nothing is
// sent.
void PetGuildWarController::getNextReport() {
    for (const int page : getModel().nextPages()) sendRoundReport(page);
}

void PetGuildWarController::sendPetGuildWarView() {
    sendNetMsg(CS_PET_GUILD_WAR_VIEW{});
}

void PetGuildWarController::sendRealtimeUpdatePetWarJoin() {
    sendNetMsg(CS_REALTIME_UPDATE_PET_WAR_JOIN{});
}

void PetGuildWarController::sendCloseRealtimeUpdatePetWarJoin() {
    sendNetMsg(CS_CLOSE_REALTIME_UPDATE_PET_WAR_JOIN{});
}

void PetGuildWarController::sendPersonRankList() {
    sendNetMsg(CS_PERSON_RANK_LIST{});
}

void PetGuildWarController::sendGuildRankList() {
    sendNetMsg(CS_GUILD_RANK_LIST{});
}

void PetGuildWarController::sendMyRankInfo() {
    sendNetMsg(CS_MY_RANK_INFO{});
}

void PetGuildWarController::sendSelfGuildMemberRank() {
    sendNetMsg(CS_SELF_GUILD_MEMBER_RANK{});
}

void PetGuildWarController::sendRoundReport(int page) {
    sendNetMsg(CS_ROUND_REPORT{page});
}

void PetGuildWarController::sendSelfGuildReport() {
    sendNetMsg(CS_SELF_GUILD_REPORT{});
}

// Sets both lists from the full picture, which the two update handlers below then change piece by
// piece.
void PetGuildWarController::onSCPetGuildWarView(const SC_PET_GUILD_WAR_VIEW& packet) {
    getModel().setSignGuild(packet.guilds);
    getModel().setSignMember(packet.members);
    getModel().setSignState(packet.sign == JOIN);
}

// Removals are applied last, so they have the final word on a guild that is named in both lists.
void PetGuildWarController::onSCPetGuildWarGuildUpdate(const SC_PET_GUILD_WAR_GUILD_UPDATE& packet) {
    getModel().updateSignGuild(packet.changed);
    getModel().delSignGuild(packet.removed);
}

void PetGuildWarController::onSCPetGuildWarPlayerUpdate(const SC_PET_GUILD_WAR_PLAYER_UPDATE& packet) {
    getModel().updateSignMember(packet.changed);
    getModel().delSignMember(packet.removed);
}

void PetGuildWarController::onSCPetGuildWarJoin(const SC_PET_GUILD_WAR_JOIN& packet) {
    // Any value other than `JOIN` counts as not signed up.
    const bool isSigned = packet.sign == JOIN;
    getModel().setSignState(isSigned);
    TipController::get().showMsgOnNode(lang(isSigned ? text::WarSignedUp : text::WarSignUpCancelled));
}

// The new state, round and page limit are stored before `getNextReport` asks the model for pages,
// so that the choice can rest on them. Pages are fetched here only while the report window is
// open.
void PetGuildWarController::onSCRoundInfo(const SC_ROUND_INFO& packet) {
    getModel().setState(packet.state);
    getModel().setRound(packet.round);
    getModel().setPageMax(packet.page_max);
    if (game().ui().isOpened<PetGuildWarReportView>()) getNextReport();
}

// The packet names its page, so replies to several requests sent together need not be matched by
// their order.
void PetGuildWarController::onSCRoundReport(const SC_ROUND_REPORT& packet) {
    getModel().setRoundReport(packet.page, packet.reports);
}

void PetGuildWarController::onSCNewPetGuildWarReport(const SC_NEW_PET_GUILD_WAR_REPORT& packet) {
    getModel().addReport(packet.report);
}

void PetGuildWarController::onSCSelfGuildReport(const SC_SELF_GUILD_REPORT& packet) {
    getModel().setSelfGuildReport(packet.reports);
}

void PetGuildWarController::onSCPersonRankList(const SC_PERSON_RANK_LIST& packet) {
    getModel().setPersonalRankList(packet.ranks);
}

void PetGuildWarController::onSCGuildRankList(const SC_GUILD_RANK_LIST& packet) {
    getModel().setGuildRankList(packet.ranks);
}

// One reply carries the player's own rank and the guild's, so both are set together.
void PetGuildWarController::onSCMyRankInfo(const SC_MY_RANK_INFO& packet) {
    getModel().setMyPersonalRank(packet.personal);
    getModel().setMyGuildRank(packet.guild);
}

void PetGuildWarController::onSCSelfGuildMemberRank(const SC_SELF_GUILD_MEMBER_RANK& packet) {
    getModel().setSelfGuildMemberRank(packet.ranks);
}

// The window opens by itself when the packet arrives, and only after the winner, the previous
// winner and the candidates are in the model, so that it finds them there.
void PetGuildWarController::onSCPetWarLuckyAward(const SC_PET_WAR_LUCKY_AWARD& packet) {
    getModel().setLuckyPlayer(packet.lucky_player_id, packet.lucky_player_name);
    getModel().setLastLuckyPlayer(packet.last_lucky_player_id, packet.last_lucky_player_name);
    getModel().setCandidateList(packet.candidates);
    openLuckyView();
}
