/*
 * Links the expedition windows with the server: requests go out from here, and replies are stored
 * in the model before events tell the views to redraw. Queries read the model's scene records and
 * join them with the configuration rows, the active pets and the player's level. Starts pass
 * through a latch per scene, which the server's scene reports release. Claims remove the events
 * locally before the request is sent, so the queries stop reporting them without waiting for a
 * reply.
 */
#include "zelgame/explore/ExploreController.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/base/FileSystem.h"
#include "platform/ui/WidgetManager.h"
#include "protocol/ExploreProtocol.h"
#include "schema/explore_cfg.h"
#include "texts/common.h"
#include "zelgame/common/frames/FrameEvents.h"
#include "zelgame/explore/ExploreEvents.h"
#include "zelgame/explore/model/ExploreModel.h"
#include "zelgame/explore/view/ExplorePopupView.h"
#include "zelgame/explore/view/ExploreSideViews.h"
#include "zelgame/explore/view/ExploreView.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/model/constData/PetDungeonConst.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace ExploreDefine;

constexpr auto GIFT_SHEET = "ui/plist/patch04.plist";
constexpr auto GIFT_TITLE = "img_textStrangeGift.png";
constexpr int FIRST_CHOICE = 1;

UI& exploreUi() {
    return game().ui();
}

// Without scenes the room event carries no list, which stands for a full change; a partial update
// passes the ids it touched.
void firePanelAndRoom(std::optional<std::vector<int>> scenes = {}) {
    fireGlobalEvent(Event::ExploreUpdatePanel{});
    fireGlobalEvent(Event::ExploreUpdateMyRoom{std::move(scenes)});
}

}  // namespace

// The server's refusal of a start, a resume or a return to login frees it too.
ExploreController::ExploreController() {
    guardRequests(_starts, {CS_START_EXPLORE::ID});
}

void ExploreController::addAllGlobalEventHandler() {
    // The records are asked for again when the list of opened functions arrives, in addition to
    // the request at game start.
    addGlobalEventHandler<Event::FuncOpenOpenedListInit>(&ExploreController::sendExploreInfo);
}

void ExploreController::gameStartCallback() {
    sendExploreInfo();
}

void ExploreController::backLogin() {
    // Clearing the records also makes isOpen false, so openEnter refuses until the next login's
    // records arrive.
    getModel().initData();
}

void ExploreController::openEnter(std::optional<int> rankType) {
    if (!isOpen()) return TipController::get().showMsgOnNode(lang(text::FunctionNotOpen));
    PetDungeonController::get().openEnter(PetDungeonConst::ViewIndex::Explore, rankType);
}

void ExploreController::sendExploreInfo() {
    sendNetMsg(CS_EXPLORE_INFO{});
}

void ExploreController::sendStartExplore(int scene) {
    // A scene whose start is still pending sends nothing. Other scenes have their own latch and
    // are not held up.
    if (!_starts.take(scene)) return;
    sendNetMsg(CS_START_EXPLORE{.explore_id = scene});
}

void ExploreController::sendGetExploreAward(int scene) {
    // This empties the scene's event boxes as well as its event list, provided the scene has an
    // entry.
    getModel().clearExploreEventList(scene);
    sendNetMsg(CS_GET_EXPLORE_AWARD{.explore_id = scene});
}

void ExploreController::sendGetExploreLog() {
    sendNetMsg(CS_GET_EXPLORE_LOG{});
}

void ExploreController::sendChangeSubtypeId(int scene, int subtype) {
    // The model is left alone here; the new choice is stored when the server's subtype list comes
    // back.
    sendNetMsg(CS_CHANGE_SUBTYPE_ID{.explore_id = scene, .subtype = subtype});
}

void ExploreController::sendQuickDoneExplore(int scene) {
    getModel().clearExploreEventList(scene);
    sendNetMsg(CS_QUICK_DONE_EXPLORE{.explore_id = scene});
}

void ExploreController::sendGetExploreTargetAward(int scene, int targetId) {
    // Target 0 clears the scene's whole list and its box row. Any other target removes one
    // occurrence from the list and leaves the box row as it is.
    if (targetId == 0) {
        getModel().clearExploreEventList(scene);
    } else {
        getModel().delExploreEvent(scene, targetId);
    }
    sendNetMsg(CS_GET_EXPLORE_TARGET_AWARD{.explore_id = scene, .target_id = targetId});
}

void ExploreController::onSCExploreInfo(const SC_EXPLORE_INFO& packet) {
    std::vector<ExploreSceneRecord> scenes;
    // Records outside scenes 1 to 3 are dropped, so getExploreInfo holds none that the page has no
    // door for.
    std::ranges::copy_if(packet.list, std::back_inserter(scenes), [](const ExploreSceneRecord& record) {
        return record.explore_id >= 1 && record.explore_id <= SceneCount;
    });
    getModel().setExploreInfo(std::move(scenes));
    // A full report settles the state of all scenes, so each pending start is released, even for a
    // scene that the list lacks.
    _starts.releaseAll();
    firePanelAndRoom();
}

void ExploreController::onSCUpdateExploreInfo(const SC_UPDATE_EXPLORE_INFO& packet) {
    getModel().updateExploreInfo(packet.list);
    // The latch is released for each reported scene, including one whose record the model drops
    // because it was not stored before.
    for (const ExploreSceneRecord& record : packet.list) _starts.release(record.explore_id);
    std::vector<int> scenes;
    std::ranges::transform(packet.list, std::back_inserter(scenes), &ExploreSceneRecord::explore_id);
    firePanelAndRoom(std::move(scenes));
}

void ExploreController::onSCGetExploreAward(const SC_GET_EXPLORE_AWARD& packet) {
    // The awards go straight from the packet to the window and are not kept in the model.
    exploreUi().open<ExploreResultView>(packet.award_list, packet.event_award_list);
}

void ExploreController::onSCGetExploreLog(const SC_GET_EXPLORE_LOG& packet) {
    // The log is stored before the window opens, so that getExploreLog already answers with the
    // new entries.
    getModel().setExploreLog(packet.list);
    exploreUi().open<ExploreLogView>();
}

void ExploreController::onSCAllSubtypeList(const SC_ALL_SUBTYPE_LIST& packet) {
    getModel().setSubtypeList(packet.list);
    fireGlobalEvent(Event::ExploreUpdateSubtype{});
}

void ExploreController::onSCUpdateSubtypeList(const SC_UPDATE_SUBTYPE_LIST& packet) {
    // Unlike the full list above, this merges: scenes not named keep their choice.
    getModel().updateSubtypeList(packet.list);
    fireGlobalEvent(Event::ExploreUpdateSubtype{});
}

void ExploreController::onSCExploreTargetList(const SC_EXPLORE_TARGET_LIST& packet) {
    getModel().setExploreEventList(packet.list);
}

void ExploreController::onSCUpdateExploreTargetId(const SC_UPDATE_EXPLORE_TARGET_ID& packet) {
    getModel().updateExploreEventList(packet.list);
    // Each pair gets its own award event, while the red dot and the room are refreshed once
    // afterwards. Two pairs {1, 5} and {1, 7} give two award events for scene 1 and one refresh of
    // each kind.
    for (const ExploreKeyValue& pair : packet.list)
        fireGlobalEvent(Event::ExploreAwardEvent{.explore_id = pair.key, .explore_target_id = pair.value});
    fireGlobalEvent(Event::UpdateFrameSmallRedDot{});
    fireGlobalEvent(Event::ExploreUpdateMyRoom{});
}

void ExploreController::onSCGetExploreTargetAward(const SC_GET_EXPLORE_TARGET_AWARD& packet) {
    // The sheet is preloaded only if the file exists; the gift tip is shown either way.
    if (game().files().isFileExist(GIFT_SHEET)) zel::WidgetManager::get().preloadResources(GIFT_SHEET);
    TipController::get().showExploreGift(packet.award_list, {}, GIFT_TITLE);
    fireGlobalEvent(Event::UpdateFrameSmallRedDot{});
    fireGlobalEvent(Event::ExploreUpdateMyRoom{});
    fireGlobalEvent(Event::ExploreAwardEvent{});
}

bool ExploreController::isOpen() const {
    return !getModel().getExploreInfo().empty();
}

const std::vector<ExploreSceneRecord>& ExploreController::getExploreInfo() const {
    return getModel().getExploreInfo();
}

const std::vector<ExploreLogEntry>& ExploreController::getExploreLog() const {
    return getModel().getExploreLog();
}

Ptr<const ExploreSceneRecord> ExploreController::getExploreSceneInfo(int scene) const {
    return getModel().getSceneInfo(scene);
}

// Free is state 0, so a missing record needs the empty optional to be told apart from a free
// scene.
std::optional<int> ExploreController::getExploreState(int scene) const {
    const auto record = getExploreSceneInfo(scene);
    return record ? std::optional<int>(record->explore_state) : std::nullopt;
}

bool ExploreController::anyInState(int state) const {
    return std::ranges::any_of(getExploreInfo(), [&](const auto& record) { return record.explore_state == state; });
}

bool ExploreController::isExploreCanGet() const {
    return anyInState(ExploreState::Award);
}

bool ExploreController::isExploreFree() const {
    return anyInState(ExploreState::Free);
}

bool ExploreController::isExploreOnExplore() const {
    return anyInState(ExploreState::OnExplore);
}

bool ExploreController::isCanExplore() const {
    return isExploreFree() || isExploreOnExplore();
}

bool ExploreController::isExploreEventAward(std::optional<int> scene) const {
    // An entry can stay in the model with an empty target list after its events are claimed, so
    // the test is on the targets and not on the entry.
    if (scene) return !getModel().getExploreEventList(*scene).empty();
    return std::ranges::any_of(getModel().getEventEntries(),
                               [](const ExploreEventEntry& entry) { return !entry.target_id_list.empty(); });
}

// The configuration sets the order and the records are copied. A configured scene without a record
// is left out.
std::vector<ExploreSceneRecord> ExploreController::getExploreList() const {
    std::vector<ExploreSceneRecord> list;
    for (const ExploreCfgRow& row : ConfigManager::getExploreConfig()) {
        if (const auto record = getExploreSceneInfo(row.id)) list.push_back(*record);
    }
    return list;
}

std::int64_t ExploreController::getExloreStarTime(int scene) const {
    const auto record = getExploreSceneInfo(scene);
    return record && record->explore_state == ExploreState::OnExplore ? record->end_explore_time : 0;
}

// Not const, since a missing choice sends a request. The first choice is answered meanwhile but
// not written to the model.
int ExploreController::getExploreSubtype(int scene) {
    if (const auto choice = getModel().findSubtype(scene)) return *choice;
    sendChangeSubtypeId(scene, FIRST_CHOICE);
    return FIRST_CHOICE;
}

// The leader is the first pet of the guide list; an empty list gives 0 as well.
int ExploreController::getExploreGuild(int scene) const {
    const auto row = ConfigManager::getExploreConfig(scene);
    return row && !row->guide_list.empty() ? row->guide_list.front().pet_tid : 0;
}

// A scene that is free or has no record lets every pet pass. In other states only the pets of the
// recorded party pass: with a party of 11 and 12, pet 11 gives true and pet 13 false.
bool ExploreController::isPetIdNotFree(int scene, int petTid) const {
    const auto record = getExploreSceneInfo(scene);
    if (!record || record->explore_state == ExploreState::Free) return true;
    return std::ranges::find(record->pet_tid_list, petTid) != record->pet_tid_list.end();
}

// A pet counts if it is active, has a configuration row and passes isPetIdNotFree. The pet list,
// the party order and the gain preview share this test, so they agree on who counts. The returned
// function holds this controller's pointer and must not outlive it.
ExploreRules::Counts ExploreController::countsFor(int scene) const {
    return [this, scene](int petTid) {
        return PetModel::get().getPetIsActiveByTid(petTid) && ConfigManager::getPetCfg(petTid) &&
               isPetIdNotFree(scene, petTid);
    };
}

std::vector<int> ExploreController::getPetIdList(int scene) const {
    const auto row = ConfigManager::getExploreConfig(scene);
    return row ? ExploreRules::countingPets(*row, countsFor(scene)) : std::vector<int>();
}

int ExploreController::getPetCountCanExplore(int scene) const {
    return countOf(getPetIdList(scene));
}

std::vector<int> ExploreController::getPartyOrder(int scene) const {
    const auto row = ConfigManager::getExploreConfig(scene);
    if (!row) return {};
    std::vector<int> order = ExploreRules::partyOrder(*row, countsFor(scene));
    // Counting pets have a configuration row by countsFor, so this removes only pets from the rest
    // of the order.
    std::erase_if(order, [](int tid) { return !ConfigManager::getPetCfg(tid); });
    return order;
}

// The preview depends on the player's current level and the counting pets, so it has to be
// computed again when either changes. A scene without a row gives an empty preview.
ExploreGainPreview ExploreController::calPetRate(int scene, int subtype) const {
    const auto row = ConfigManager::getExploreConfig(scene);
    return row ? ExploreRules::preview(*row, subtype, MainPlayData::get().getLevel(), countsFor(scene))
               : ExploreGainPreview{};
}

// Skill and copper scenes each have one counter. Other scenes add to the experience items those
// extras whose key is the row's first display award: 100 items with a matching extra of 20 and
// another of 5 give 120. Without a row no extra is added.
std::int64_t ExploreController::getExploreEventAward(int scene) const {
    const auto record = getExploreSceneInfo(scene);
    if (!record) return 0;
    if (scene == ExploreIdType::Skill) return record->cur_sprite;
    if (scene == ExploreIdType::Copper) return record->cur_copper;
    const auto row = ConfigManager::getExploreConfig(scene);
    std::int64_t gain = record->cur_exp_item;
    for (const ExploreItemEntry& extra : record->extr_item_list) {
        if (row && extra.key == row->award_display1) gain += extra.value;
    }
    return gain;
}

int ExploreController::getQuickCost(int scene) const {
    const auto row = ConfigManager::getExploreConfig(scene);
    const auto record = getExploreSceneInfo(scene);
    if (!row || !record) return 0;
    // The price is based on the time left by the server's clock: an end time of 1000 at server
    // time 400 passes 600. After the end the difference is zero or negative and is passed on
    // unchanged.
    return ExploreRules::quickCost(*row, record->end_explore_time - GameData::get().getServerTime());
}

void ExploreController::guideGotoExplore() {
    // Nothing happens when the page is not open; the guide step does not open it.
    if (const auto page = exploreUi().getOpenedUI<ExploreView>()) page->guideGotoExplore();
}

void ExploreController::guideStartExplore() {
    if (const auto popup = exploreUi().getOpenedUI<ExplorePopupView>()) popup->guideStartExplore();
}
