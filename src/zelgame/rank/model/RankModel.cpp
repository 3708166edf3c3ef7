/*
 * Keeps each board's list and each player's figure as they arrive, and fires an event once the new
 * data can be read. A refresh empties both maps, asks for the first board at once and leaves the
 * rest to a timer that stops itself after the last. The player's own row and the row previews are
 * worked out on demand from the stored lists, the live player data and the config tables. A board
 * without a list has not been answered yet, which differs from a board with an empty list.
 */
#include "zelgame/rank/model/RankModel.h"

#include <algorithm>
#include <limits>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/TimerManager.h"
#include "core/net/Net.h"
#include "platform/base/Log.h"
#include "schema/dress.h"
#include "schema/mount_model.h"
#include "schema/mount_step.h"
#include "schema/pet_cfg.h"
#include "schema/wing_model.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/vo/mountVo.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/rank/model/RankDefine.h"
#include "zelgame/vip/VipController.h"

namespace {

constexpr std::string_view NONE_YET = "暂无";

int mountStepOf(int board) {
    const auto mount = MountController::get().getInfoByType(RankDefine::TabIdToMountType(board));
    return mount ? mount->step : 0;
}

}  // namespace

void RankModel::reset() {
    // Comes first so that no tick asks for a board after the data has been dropped.
    stopAsking();
    _lists.clear();
    _figures.clear();
}

void RankModel::updateRankList(int board, std::vector<RankEntry> list) {
    if (!RankDefine::isBoard(board)) return log_warn("a list for board {}, which is none", board);
    // Puts a new list in place of the old one instead of changing it, so a caller still holding
    // the earlier pointer keeps a complete list. Storing before the event lets handlers read the
    // new one.
    _lists[board] = std::make_shared<const RankList>(std::move(list));
    fireGlobalEvent(Event::RankListRefresh{board});
}

void RankModel::rankRefreshNotice() {
    _lists.clear();
    _figures.clear();
    // Ends a refresh still under way; otherwise its timer would keep running beside the new one
    // and advance the same _nextBoard.
    stopAsking();
    _nextBoard = RankDefine::Fight;
    askNextBoard();
    _askTimer = game().timerManager().addTimer({this, [this](double) { askNextBoard(); }},
                                               RankDefine::DelayReqRankDataInterval);
}

void RankModel::askNextBoard() {
    sendNetMsg(CS_RANK_LIST{.rank_type = _nextBoard});
    // Compares before it counts up: boards 1 to 4 go on, and board 5 stops the timer. With the
    // first request sent at once, the last leaves after about 0.8 seconds.
    if (_nextBoard++ >= RankDefine::Wing) stopAsking();
}

void RankModel::stopAsking() {
    // An id of 0 means that no timer is running, so calling this twice does no harm.
    if (_askTimer != 0) game().timerManager().removeTimer(_askTimer);
    _askTimer = 0;
}

void RankModel::returnRankPlayerModelData(const std::string& playerId, const RankFigureRecord& figure) {
    RankModelData& stored = _figures[playerId] = {.cloth = figure.cloth,
                                                  .ride = figure.ride,
                                                  .weapon = figure.weapon,
                                                  .wing = figure.wing,
                                                  .title = figure.title,
                                                  .playerId = playerId};
    fireGlobalEvent(Event::RankPlayerModelData{stored});
}

std::shared_ptr<const RankList> RankModel::findRankList(int board) const {
    const auto found = _lists.find(board);
    return found == _lists.end() ? nullptr : found->second;
}

std::shared_ptr<const RankList> RankModel::getRankList(int board) {
    auto list = findRankList(board);
    // Each call made before the reply sends another request. RankListRefresh tells when the list
    // can be read.
    if (!list) sendNetMsg(CS_RANK_LIST{.rank_type = board});
    return list;
}

std::optional<RankModelData> RankModel::figureOf(const std::string& playerId) const {
    const auto found = _figures.find(playerId);
    if (found == _figures.end()) return std::nullopt;
    return found->second;
}

std::vector<int> RankModel::getTabList() const {
    std::vector<RankDefine::RankTab> tabs;
    std::ranges::copy_if(RankDefine::TabList(), std::back_inserter(tabs), [](const auto& tab) { return tab.isOpen(); });
    // Tabs with equal order keep their place in the table.
    std::ranges::stable_sort(tabs, {}, &RankDefine::RankTab::order);
    std::vector<int> boards;
    for (const auto& tab : tabs) boards.push_back(tab.id);
    return boards;
}

// Starts from the live player data, so the row is filled even when the player is not ranked or the
// list has not come. A ranked player's value is then replaced by the list's, to agree with the
// rows shown; on the pet board the name is replaced too, while turn stays that of the best pet.
MyRankData RankModel::getMyRankData(int board) const {
    const MainPlayData& self = MainPlayData::get();
    MyRankData own{
        .name = self.name, .vipLv = VipController::get().getVipLv(), .suffix_title_id = self.getFameTitleId()};
    if (board == RankDefine::Girl) {
        const auto best = PetController::getModel().getMaxFightPetInfo();
        own.guildName = best ? best->getName() : std::string(NONE_YET);
        own.turn = best ? best->getReincarnationCount() : 0;
        own.value = best ? best->getFight() : 0;
    } else {
        const std::string& guild = self.getGuildName();
        own.guildName = guild.empty() ? std::string(NONE_YET) : guild;
        own.value = board == RankDefine::Fight   ? self.getFight()
                    : board == RankDefine::Level ? self.getLevel()
                                                 : mountStepOf(board);
    }
    const auto list = findRankList(board);
    if (!list) return own;
    const auto entry = std::ranges::find(*list, self.getPlayerId(), &RankEntry::player_id);
    if (entry == list->end()) return own;
    // The place follows from the order of the list: the entry at index 2 gives rank 3.
    own.rank = static_cast<int>(entry - list->begin()) + 1;
    own.value = entry->rank_value;
    if (board == RankDefine::Girl) own.guildName = entry->pet_name;
    return own;
}

RankPreview RankModel::getModelEffectId(int board, int position) const {
    const auto list = findRankList(board);
    if (!list || position < 1 || position > static_cast<int>(list->size())) return {};
    const RankEntry& entry = list->at(static_cast<std::size_t>(position - 1));
    // On the mount and wing boards the value is the step. It is 64 bits wide, so it is limited
    // before narrowing: 3000000000 becomes 2147483647 instead of wrapping round, and a negative
    // value becomes 0.
    const int step = static_cast<int>(std::clamp<std::int64_t>(entry.rank_value, 0, std::numeric_limits<int>::max()));
    switch (board) {
        case RankDefine::Fight:
        case RankDefine::Level: {
            // A missing config row leaves the effect at 0 but keeps the name from the entry.
            const auto dress = ConfigManager::getDress(entry.model_id);
            return {.effectId = dress ? dress->show_id : 0, .name = entry.player_name};
        }
        case RankDefine::Girl: {
            const auto pet = ConfigManager::getPetCfg(entry.model_id);
            return {.effectId = pet && !pet->model.empty() ? pet->model.front() : 0, .name = entry.pet_name};
        }
        case RankDefine::Mount: {
            // Two lookups: the step gives a row with the name and a figure, and the figure gives
            // the model. An unknown step leaves both name and effect empty.
            const auto row = ConfigManager::getMainMount(step);
            const auto model = row ? ConfigManager::getMount(row->figure) : nullptr;
            return {.effectId = model ? model->show_id : 0, .name = row ? row->name : std::string()};
        }
        case RankDefine::Wing: {
            const auto row = ConfigManager::getMainWing(step);
            const auto model = row ? ConfigManager::getWing(row->figure) : nullptr;
            // Without a model the wing's name is still given, and the add-on keeps its zero
            // defaults.
            if (!model) return {.name = row ? row->name : std::string()};
            return {.effectId = model->show_id,
                    .name = row->name,
                    .addId = model->show_add_id,
                    .addX = static_cast<float>(model->show_add_offset_x),
                    .addY = static_cast<float>(model->show_add_offset_y)};
        }
        default: return {};
    }
}

std::string RankModel::getGirlName(int petTid) {
    const auto pet = ConfigManager::getPetCfg(petTid);
    return pet ? pet->name : std::string();
}

bool RankModel::isHaveRankData(int board) const {
    const auto list = findRankList(board);
    // A board that has not been answered counts as having data, so a caller does not take waiting
    // for an empty board.
    return !list || !list->empty();
}
