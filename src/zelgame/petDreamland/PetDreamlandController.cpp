/*
 * Runs the attack on the dreamland boss from the server's packets to the windows. Incoming packets
 * are stored in the model, and formation edits are sent as whole lists that take effect once the
 * server returns them. An attack answer starts a chain in which playNextReport replays one report
 * per call, with a break window after each replay and the result window after the last. _noFight
 * holds back new attacks meanwhile, for a limited time. The final award waits until the battle
 * screen has closed, and backLogin drops whatever is still pending.
 */
#include "zelgame/petDreamland/PetDreamlandController.h"

#include <algorithm>
#include <utility>

#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "core/mvc/BaseView.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "protocol/PetDreamlandProtocol.h"
#include "texts/common.h"
#include "zelgame/common/frames/FrameEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/petDreamland/PetDreamlandEvents.h"
#include "zelgame/petDreamland/model/PetDreamlandConst.h"
#include "zelgame/petDreamland/model/PetDreamlandModel.h"
#include "zelgame/petDreamland/view/PetDreamlandFightViews.h"
#include "zelgame/petDreamland/view/PetDreamlandFormationView.h"
#include "zelgame/petDreamland/view/PetDreamlandListViews.h"
#include "zelgame/petDreamland/view/PetDreamlandView.h"
#include "zelgame/petFight/PetFightController.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

using PetDreamlandConst::FIGHT_NUM;

// Values compared with different packet fields: WON with a report's result, TOP_TEN with the kind
// of a rank list, BOSS_HP and FIGHT_CD with the type of an immediate value, CLEARED with the
// answer to a cool-down request. Equal numbers here have nothing to do with one another.
constexpr int WON = 1;
constexpr int TOP_TEN = 1;
constexpr int BOSS_HP = 1;
constexpr int FIGHT_CD = 2;
constexpr int CLEARED = 0;

UI& dreamUi() {
    return game().ui();
}

}  // namespace

// The activity notice, the boss's health and the forced hiding each feed isShowRedDot, so a change
// of one of them announces both the dreamland dot and the frame's small dots.
void PetDreamlandController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateActivityNotice, Event::UpdatePetDreamlandBossHp,
                          Event::PetDreamlandForceHideRedDot>([] {
        fireGlobalEvent(Event::UpdatePetDreamlandRedDot{});
        fireGlobalEvent(Event::UpdateFrameSmallRedDot{});
    });
    addGlobalEventHandler(&PetDreamlandController::onUIClose);
}

void PetDreamlandController::openEnter() {
    dreamUi().open<PetDreamlandView>();
}

void PetDreamlandController::openFormationView() {
    dreamUi().open<PetDreamlandFormationView>();
}

void PetDreamlandController::openRankView() {
    dreamUi().open<PetDreamlandRankView>();
}

void PetDreamlandController::openAwardView() {
    dreamUi().open<PetDreamlandAwardView>();
}

// reportNumber counts from 1; playNextReport passes its current _fightIndex.
void PetDreamlandController::openBreakView(bool killed, int reportNumber) {
    dreamUi().open<PetDreamlandBreakView>(killed, reportNumber);
}

void PetDreamlandController::openDamageView() {
    dreamUi().open<PetDreamlandDamageListView>();
}

void PetDreamlandController::openFightResultView() {
    dreamUi().open<PetDreamlandFightResultView>();
}

void PetDreamlandController::openOverResultView(bool isKill) {
    dreamUi().open<PetDreamlandOverResultView>(isKill);
}

// A press during the hold is dropped without a message, while an empty formation is explained to
// the player and not sent.
void PetDreamlandController::sendStartFight() {
    if (_noFight) return;
    if (getModel().getFormation().empty()) return TipController::get().showMsgOnNode(lang(text::FormationIsEmpty));
    sendNetMsg(CS_DREAMLAND_START_FIGHT{});
}

// Sends the complete list and leaves the model untouched; onSCDreamlandFormationUpdate stores what
// the server answers. Code that reads the formation right after this call still sees the old one.
void PetDreamlandController::sendFormationUpdate(const std::vector<DreamlandFormationEntry>& formation) {
    sendNetMsg(CS_DREAMLAND_FORMATION_UPDATE{formation});
}

void PetDreamlandController::sendGetDamageRank() {
    sendNetMsg(CS_GET_DAMAGE_RANK{});
}

void PetDreamlandController::sendClearCd() {
    sendNetMsg(CS_CLEAR_CD{});
}

// Holds or releases the attack. A hold ends by itself after FightGuardSeconds, so a chain that is
// never finished can't block attacks for good.
void PetDreamlandController::setNoFight(bool held) {
    // The earlier timer goes first, or it would end a newer hold too soon: held at second 0 and
    // again at second 3, the attack is free at second 8, not 5.
    if (_guardTimer != TimerId{}) game().timerManager().removeTimer(_guardTimer);
    _guardTimer = {};
    if (held) {
        _guardTimer = game().timerManager().delayToTime({this,
                                                         [this](double) {
                                                             // The timer has fired, so its id is cleared; the
                                                             // next setNoFight then doesn't try to remove a timer
                                                             // that is gone.
                                                             _guardTimer = {};
                                                             _noFight = false;
                                                         }},
                                                        FightGuardSeconds);
    }
    _noFight = held;
}

// Flattens the attacking pets of the reports into one list and notes for each report the one-based
// place of its first pet. If the first report has a front pet and two substitutes, they take
// places 1 to 3 and the second report starts at 4, giving the index list 1, 4. Both lists are
// cleared first, so nothing of the previous attack remains.
void PetDreamlandController::parseReports() {
    _fightPetList.clear();
    _fightIndexList.clear();
    int count = 0;
    for (const PetBattleReport& report : getModel().getReportList()) {
        _fightIndexList.push_back(++count);
        if (!report.attack_camp.members.empty()) _fightPetList.push_back(report.attack_camp.members.front());
        for (const BattleMember& substitute : report.attack_camp.substitutes) {
            ++count;
            _fightPetList.push_back(substitute);
        }
    }
}

// Advances the chain by one step. With 3 reports, calls one to three replay them and the fourth
// opens the result window and releases the attack. The end of a replay opens just the break
// window; going on takes another call of this method.
void PetDreamlandController::playNextReport() {
    const auto& reports = getModel().getReportList();
    // Raised before use, because _fightIndex is one-based and onSCFightInfo sets it to 0; hence
    // the minus one in the accesses below.
    ++_fightIndex;
    if (_fightIndex <= static_cast<int>(reports.size())) {
        const PetBattleReport& report = reports.at(static_cast<std::size_t>(_fightIndex - 1));
        const int first = _fightIndexList.at(static_cast<std::size_t>(_fightIndex - 1));
        // Callbacks still waiting from an earlier replay are dropped, so that they can't open a
        // break window during this one.
        _replayWait.dropCallbacks();
        PetFightController::get().playPetBattleThen(
            report, FightSetup::dreamland(_fightPetList, first),
            {&_replayWait, [this, won = report.result == WON] { openBreakView(won, _fightIndex); }});
        return;
    }
    // Without reports there is no result to show, and the hold is left to its timer.
    if (reports.empty()) return;
    openFightResultView();
    setNoFight(false);
}

bool PetDreamlandController::isInFormation(const std::string& petId) const {
    const auto& formation = getModel().getFormation();
    return std::ranges::find(formation, petId, &DreamlandFormationEntry::id) != formation.end();
}

// The range is checked before the pet controller is asked, so position 0, negative ones and those
// above FIGHT_NUM are closed without a query for a slot that doesn't exist.
bool PetDreamlandController::isFormationPosOpen(int position) const {
    if (position == 1) return true;
    return position > 1 && position <= FIGHT_NUM && PetController::get().isFitPosOpen(position - 1);
}

int PetDreamlandController::getFormationPosOpenNum() const {
    int open = 0;
    for (int position = 1; position <= FIGHT_NUM; ++position) open += isFormationPosOpen(position) ? 1 : 0;
    return open;
}

// Works on a copy of the model's list. With three open positions holding A, B and C, adding D
// sends A, B, D; with just A and B it sends A, B, D as well, without removing a pet. The test for
// an empty list keeps pop_back from running on nothing.
void PetDreamlandController::formationUp(const std::string& petId) {
    std::vector<DreamlandFormationEntry> formation = getModel().getFormation();
    if (static_cast<int>(formation.size()) >= getFormationPosOpenNum() && !formation.empty()) formation.pop_back();
    formation.push_back({petId});
    sendFormationUpdate(formation);
}

// The pets behind the removed one move up: taking A from A, B, C sends B, C, with B now in
// position 1. An id that isn't in the formation leaves the list as it was, and it is still sent.
void PetDreamlandController::formationDown(const std::string& petId) {
    std::vector<DreamlandFormationEntry> formation = getModel().getFormation();
    std::erase_if(formation, [&](const DreamlandFormationEntry& entry) { return entry.id == petId; });
    sendFormationUpdate(formation);
}

// Builds the new order in one pass over the one-based positions: swapping 1 and 3 in A, B, C sends
// C, B, A. Both entries are fetched beforehand, since each is needed at the other's place.
void PetDreamlandController::formationPos(int a, int b) {
    const auto& model = getModel();
    const auto atA = model.getFormationInfo(a);
    const auto atB = model.getFormationInfo(b);
    // Equal positions, or two without a pet, change nothing, so no request is sent.
    if (a == b || (!atA && !atB)) return;
    std::vector<DreamlandFormationEntry> formation;
    for (int position = 1; position <= static_cast<int>(model.getFormation().size()); ++position) {
        if (position == a) {
            if (atB) formation.push_back(*atB);
        } else if (position == b) {
            if (atA) formation.push_back(*atA);
        } else {
            formation.push_back(*model.getFormationInfo(position));
        }
    }
    sendFormationUpdate(formation);
}

void PetDreamlandController::formationMember(const std::vector<DreamlandFormationEntry>& formation) {
    sendFormationUpdate(formation);
}

// The dot needs three things at once: no forced hiding, a running activity and a boss with health
// left.
bool PetDreamlandController::isShowRedDot() const {
    return !getModel().getForceHideRedDot() &&
           PlayHallController::getModel().checkIsActivityIng(PlayHallDefine::ActivityIdList::PetDreamland) &&
           getModel().getBossHp() > 0;
}

bool PetDreamlandController::isBossDead() const {
    return getModel().getBossHp() <= 0;
}

void PetDreamlandController::backLogin() {
    // No replay or over result of this account goes on over the login screen, nor does its attack hold the next back.
    getModel().reset();
    // Stops a replay's break window and also an over result that onUIClose has already put off to
    // the next frame, as both wait on this owner. An over result not yet handed on is in
    // _overResult and is cleared separately.
    _replayWait.dropCallbacks();
    _overResult = {};
    setNoFight(false);
}

void PetDreamlandController::onSCPetDreamlandInfo(const SC_PET_DREAMLAND_INFO& packet) {
    auto& model = getModel();
    model.setLastKillName(packet.last_kill_name);
    model.setBossHpMax(packet.boss_hp_max);
    model.setBossHp(packet.boss_hp);
    model.setFormation(packet.formation);
    model.setFightCD(packet.fight_cd);
}

void PetDreamlandController::onSCDreamlandFormationUpdate(const SC_DREAMLAND_FORMATION_UPDATE& packet) {
    getModel().setFormation(packet.formation);
}

// The order matters: the packet goes into the model before parseReports and playNextReport read
// the report list from there, and the pet lists must be ready before the first replay uses them.
// The hold is set first because playNextReport may release it.
void PetDreamlandController::onSCFightInfo(const SC_FIGHT_INFO& packet) {
    setNoFight(true);
    getModel().setFight(packet);
    _fightIndex = 0;
    parseReports();
    playNextReport();
    sendGetDamageRank();
}

// The packet's kind decides which of the two lists is replaced; the other keeps its content. The
// player's own rank comes with both kinds and is stored either way.
void PetDreamlandController::onSCDamageRank(const SC_DAMAGE_RANK& packet) {
    auto& model = getModel();
    if (packet.kind == TOP_TEN) {
        model.setTop10RankList(packet.rank_list);
    } else {
        model.setRankList(packet.rank_list);
    }
    model.setMyRankInfo(packet.my_rank);
}

// Applies the entries in order, so of two with the same type the later one stands. Types other
// than boss health and cool-down are passed over.
void PetDreamlandController::onSCImmediateValueUpdate(const SC_IMMEDIATE_VALUE_UPDATE& packet) {
    for (const ImmediateValueEntry& entry : packet.list) {
        if (entry.type == BOSS_HP) getModel().setBossHp(entry.value);
        if (entry.type == FIGHT_CD) getModel().setFightCD(entry.value);
    }
}

// Other results leave the cool-down as it is.
void PetDreamlandController::onSCClearCd(const SC_CLEAR_CD& packet) {
    if (packet.result == CLEARED) getModel().setFightCD(0);
}

// The award is stored before a window can open. If the battle screen is open, the window is put
// aside in _overResult for onUIClose; another such packet arriving meanwhile replaces the one that
// waits.
void PetDreamlandController::onSCOverAward(const SC_OVER_AWARD& packet) {
    getModel().setOverAward(packet);
    const bool isKill = packet.is_kill == 1;
    if (!dreamUi().isOpened("PetFightView")) return openOverResultView(isKill);
    _overResult = {this, [this, isKill] { openOverResultView(isKill); }};
}

// Reacts just to the battle screen, and just while an over result waits. The exchange empties
// _overResult as the callback is handed on, so closing the screen again doesn't open the same
// result twice.
void PetDreamlandController::onUIClose(const Event::UIClose& event) {
    if (!_overResult || !event.view || event.view->getName() != "PetFightView") return;
    // On the next frame: a return to login closes the battle screen first and then drops what waits.
    game().timer().delayCallback(0, {&_replayWait, [open = std::exchange(_overResult, {})] { open(); }});
}
