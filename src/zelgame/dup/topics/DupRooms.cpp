/*
 * Sends the room requests of the multi-player dungeon and turns the server's packets into model
 * updates followed by events for the views. Joining, quick joining and creating a room pass
 * through the team's map-change question, and their messages are sent from its callback. The
 * player's own room lives in one DupMultiVo, which the room, ready, leave and invite packets
 * change and the ready notice reads. Handlers update the data before they fire an event, so that
 * listeners read the new state. Buffs lying in the dungeon are kept in the scene's model instead.
 */
#include "zelgame/dup/topics/DupRooms.h"

#include <array>
#include <charconv>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/ui/rich/Markup.h"
#include "schema/buff_data.h"
#include "schema/dup_config.h"
#include "texts/common.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupMultiVo.h"
#include "zelgame/dup/subcontroller/DupMultiController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/CollectBuffVo.h"
#include "zelgame/scene/scene_objects/CollectBuffSo.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr std::string_view ROOM_VIEW = "DupMultiPlayerView";
constexpr std::string_view HELP_VIEW = "DupMultiHelpView";
constexpr int READY = 1;
constexpr int READY_NOTICE_SECONDS = 10;
// A double, so that the division keeps the fraction: a time of 2500 becomes 2.5 seconds.
constexpr double MILLISECONDS = 1000.0;
/// The answer to a buff asked for from beyond its reach, as by a tap from afar.
constexpr int BUFF_OUT_OF_REACH = 2;
// The order is that of the server's result codes, which start at 1: result 3 reads index 2,
// JoinRoomStarted. Inserting or moving an entry shifts the texts of the codes after it.
constexpr std::array JOIN_REFUSALS{text::JoinRoomGone, text::JoinRoomFull, text::JoinRoomStarted,
                                   text::JoinRoomNotQualified, text::JoinRoomAlreadyIn};

void floatText(int textId) {
    TipController::get().showMsgOnNode(lang(textId));
}

std::int64_t selfId() {
    const std::string& text = MainPlayData::get().getPlayerId();
    // Stays 0 if the text is empty, does not start with a number or does not fit 64 bits, because
    // from_chars leaves the value alone when it fails.
    std::int64_t id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    return id;
}

}  // namespace

DupMultiVo& DupRooms::multi() {
    // The model makes it from the multi-player rows, which the sample always has.
    return *getModel().getDupVoAs<DupMultiVo>(DupDefine::MultiType);
}

void DupRooms::addAllGlobalEventHandler() {
    // The class listens to an event it fires itself: onSCMultiReadyNotice only raises it, and the
    // question is asked in showReadyNotice.
    addGlobalEventHandler<Event::ShowDupMultiReadyNotice>(&DupRooms::showReadyNotice);
}

void DupRooms::reconnect() {
    if (game().ui().findView(ROOM_VIEW)) multi().upateTeamInfo({});
}

void DupRooms::clearOwnRoom() {
    // The same call that a leave packet makes, here with the player's own id as the one who left.
    multi().updateSelfTeamInfo(selfId());
}

void DupRooms::requestMultiDupInfo() {
    sendNetMsg(CS_DUP_MULTI_PANEL{});
}

void DupRooms::requestMultiRoomList(int dupId) {
    sendNetMsg(CS_MULTI_ROOMS{.dup_id = dupId});
}

void DupRooms::requestCreateRoom(int dupId) {
    TeamController::get().checkChangeMapAsk({this, [dupId] {
                                                 // The runs are checked after the question is
                                                 // answered, so runs used up while it was open still
                                                 // count. The join requests check before they ask.
                                                 if (!getModel().checkMultiDupTime(true)) return;
                                                 sendNetMsg(CS_MULTI_CREATE_ROOM{.dup_id = dupId});
                                             }});
}

void DupRooms::requestSelfTeamInfo() {
    sendNetMsg(CS_MULTI_ROOM_INFO{});
}

bool DupRooms::mayJoin() {
    if (!getModel().checkMultiDupTime(true)) return false;
    // The first failing check ends the method, so a player who is both escorting and protecting is
    // told only about escorting.
    if (ConvoyController::get().isInConvoying()) {
        floatText(text::NotWhileEscorting);
        return false;
    }
    if (ConvoyController::getModel().getIsProtectState()) {
        floatText(text::NotWhileProtecting);
        return false;
    }
    return true;
}

void DupRooms::requestJoinTeam(int dupId, std::int64_t roomId) {
    if (!mayJoin()) return;
    TeamController::get().checkChangeMapAsk(
        {this, [dupId, roomId] { sendNetMsg(CS_MULTI_JOIN_ROOM{.dup_id = dupId, .room_id = roomId}); }});
}

void DupRooms::requestQuickJoinTeam(int dupId) {
    if (!getModel().checkMultiDupTime(true)) return;
    TeamController::get().checkChangeMapAsk({this, [dupId] { sendNetMsg(CS_MULTI_QUICK_JOIN_ROOM{.dup_id = dupId}); }});
}

void DupRooms::requestLeaveTeam() {
    sendNetMsg(CS_MULTI_LEAVE_ROOM{});
}
void DupRooms::requestKickPlayer(std::int64_t playerId) {
    sendNetMsg(CS_MULTI_EXPEL_ROOM{.player_id = playerId});
}
void DupRooms::requestReady(int ready) {
    sendNetMsg(CS_MULTI_READY{.ready = ready});
}
void DupRooms::requestInvitePlayer(std::int64_t playerId) {
    sendNetMsg(CS_MULTI_INVITE{.player_id = playerId});
}
void DupRooms::requsetReruit() {
    sendNetMsg(CS_MULTI_RECRUIT{});
}
void DupRooms::requestReadyNotice() {
    sendNetMsg(CS_MULTI_READY_NOTICE{});
}
void DupRooms::rqeuestDupMultiContinue() {
    sendNetMsg(CS_DUP_MULTI_CONTINUE{});
}
void DupRooms::setDupMultiContinue(bool again) {
    multi().setDupMultiContinue(again);
}
void DupRooms::requestActivityDupBuff(int buffId, int x, int y) {
    sendNetMsg(CS_DUP_MULTI_ADD_BUFF{.buff_id = buffId, .x = x, .y = y});
}

void DupRooms::enterMultiDupByLink(int dupId, std::int64_t roomId) {
    if (multi().checkIsMatch()) return floatText(text::AlreadyInDungeonRoom);
    // From here a link is treated like any other join, with the checks of mayJoin and the team's
    // question.
    requestJoinTeam(dupId, roomId);
}

void DupRooms::onSCDupMultiPanel(const SC_DUP_MULTI_PANEL& packet) {
    getModel().updateMultiDupInfo(packet);
    fireGlobalEvent(Event::UpdateMultiDupInfo{});
    fireGlobalEvent(Event::UpdateDupMultiRedDot{});
}

void DupRooms::onSCMultiRooms(const SC_MULTI_ROOMS& packet) {
    getModel().updateTeamList(packet);
    fireGlobalEvent(Event::UpdateDupTeamList{});
}

void DupRooms::onSCMultiRoomInfo(const SC_MULTI_ROOM_INFO& packet) {
    getModel().updateTeamInfo(packet);
    // Matched needs both a room id and at least one member. Room 0, or a room with an empty member
    // list, sets the state to false, so this packet can also end a match.
    getModel().setMultiDupMatchState(packet.dup_id, packet.room_id != 0 && !packet.members.empty());
    fireGlobalEvent(Event::UpdateDupTeamList{});
}

void DupRooms::onSCMultiReady(const SC_MULTI_READY& packet) {
    multi().updatePlayerReadyState(packet.player_id, packet.ready);
    fireGlobalEvent(Event::UpdateDupTeamList{});
}

void DupRooms::onSCMultiLeaveRoom(const SC_MULTI_LEAVE_ROOM& packet) {
    multi().updateSelfTeamInfo(packet.player_id);
    fireGlobalEvent(Event::UpdateMemberLeaveTeam{packet.player_id});
    fireGlobalEvent(Event::UpdateMultiDupLeaveTeam{});
    // The room is asked for again instead of being worked out from who left; the room info that
    // comes back sets the match state anew.
    requestSelfTeamInfo();
    multi().resetTeamList();
}

void DupRooms::onSCMultiJoinRoom(const SC_MULTI_JOIN_ROOM& packet) {
    if (packet.result == 0) {
        // With the room window already open there is nothing left to do. Otherwise the window
        // opens, and the player is reported ready at once without having to press anything.
        if (game().ui().findView(ROOM_VIEW)) return;
        BossFamilyController::get().openEnter(BossFamilyConst::ViewIndex::DupMultiPlayer);
        requestReady(READY);
        return requestMultiDupInfo();
    }
    // Codes 1 to 5 have a text. Any other refusal, such as 6 or -1, floats nothing, but the room
    // list is still asked for below.
    if (packet.result >= 1 && packet.result <= static_cast<int>(JOIN_REFUSALS.size())) {
        floatText(JOIN_REFUSALS.at(static_cast<std::size_t>(packet.result - 1)));
    }
    // The server answers with the rooms of the dungeon that was browsed last.
    requestMultiRoomList();
}

void DupRooms::onSCMultiInvite(const SC_MULTI_INVITE& packet) {
    const bool kept = multi().updatePlayerInviteInfo(
        {packet.player_id, packet.dup_id, packet.player_name, packet.room_id, packet.fight, packet.vip});
    // An invitation that the data object does not keep raises no event at all.
    if (!kept) return;
    const bool helpOpen = static_cast<bool>(game().ui().findView(HELP_VIEW));
    // With the help window open and isShowInviteView false, the invitation is only announced as an
    // update. In the other cases, including a closed help window, the show event is fired.
    if (!helpOpen || DupMultiController::get().isShowInviteView()) {
        fireGlobalEvent(Event::ShowDupMultiInvite{});
    } else {
        fireGlobalEvent(Event::UpdateDupMultiInvite{});
    }
}

void DupRooms::onSCMultiReadyNotice(const SC_MULTI_READY_NOTICE& /*packet*/) {
    // A player already inside a multi-player dungeon is not asked.
    if (!MapTypeUtil::isInMulDup()) fireGlobalEvent(Event::ShowDupMultiReadyNotice{});
}

void DupRooms::showReadyNotice() {
    const DupMultiVo& vo = multi();
    const auto leader = vo.getLeaderInfo();
    const auto matched = vo.getMatchDupId();
    // The question names both the leader and the dungeon, so without either one it is not asked.
    // The same goes for a dungeon without a config row.
    if (!leader || !matched) return;
    const auto row = getModel().getDupCfg(matched->dup_id);
    if (!row) return;
    // The leader chose his name: it must not turn into markup.
    const std::string text = lang(text::DungeonReadyAsk, zel::escapeMarkup(leader->name), row->name);
    TipController::get().showConfirm(lang(text::PromptTitle), text, {this, [] { DupRooms::get().requestReady(READY); }},
                                     {}, {.countdown = READY_NOTICE_SECONDS});
}

void DupRooms::onSCDupMultiTrace(const SC_DUP_MULTI_TRACE& packet) {
    getModel().updateMultiDupTraceServerData(packet);
    fireGlobalEvent(Event::UpdateMultiDupTrace{});
}

void DupRooms::onSCDupMultiHurtrank(const SC_DUP_MULTI_HURTRANK& packet) {
    // The ranking travels in the event alone and is not stored here, so a view that starts
    // listening later has to wait for the next packet.
    fireGlobalEvent(Event::UpdateMultiDupDamage{packet.max_hp, packet.rank});
}

void DupRooms::onSCDupMultiBuffList(const SC_DUP_MULTI_BUFF_LIST& packet) {
    auto& scene = SceneController::getModel();
    // This only adds buffs; a collected one is taken out in onSCDupMultiAddBuff.
    for (const DupMultiBuff& buff : packet.list) {
        scene.addCollectBuff({.id = std::to_string(buff.buff_id),
                              .pos_x = buff.x,
                              .pos_y = buff.y,
                              .buff_id = buff.buff_id,
                              .effect_id = buff.effect_id});
    }
}

void DupRooms::onSCDupMultiAddBuff(const SC_DUP_MULTI_ADD_BUFF& packet) {
    // Result 2 leaves the buff in place and lets it be asked for again, and 0 means it was
    // collected. Other results change nothing.
    if (packet.result == BUFF_OUT_OF_REACH) return letBuffBeAskedAgain(packet);
    if (packet.result != 0) return;
    // Id and place together pick out the buff. It is removed before its config row is looked up,
    // so a missing row costs only the message.
    SceneController::getModel().removeCollectBuff(packet.buff_id,
                                                  {static_cast<float>(packet.x), static_cast<float>(packet.y)});
    const auto buff = ConfigManager::getBuffData(packet.buff_id);
    if (buff) TipController::get().showMsgOnNode(lang(text::BuffCollected, buff->content, buff->time / MILLISECONDS));
}

void DupRooms::letBuffBeAskedAgain(const SC_DUP_MULTI_ADD_BUFF& packet) {
    const auto view = SceneView::instance();
    if (!view) return;
    const engine::Vec2 place{static_cast<float>(packet.x), static_cast<float>(packet.y)};
    for (const auto& [id, buff] : SceneController::getModel().getAllCollectBuffs()) {
        // The exact float comparison relies on places being whole numbers from the server,
        // converted in the same way. The loop does not stop at the first match, and a buff whose
        // actor is not in the view is passed over.
        if (buff->getBuffId() != packet.buff_id || buff->getPosition() != place) continue;
        if (const auto lying = view->getActorByAoiid(buff->getAoiObjID()).as<CollectBuffSo>()) lying->onOutOfReach();
    }
}
