/*
 * Turns stage numbers into pages and slots, and looks up each stage's row, boss and awards. It
 * keeps no data of its own: each lookup fetches the limit dungeon's record through vo() and falls
 * back to an empty result, 0 or cycle 0 when there is none.
 */
#include "zelgame/dup/view/dupView/LimitLadder.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "schema/dup_config.h"
#include "schema/dup_limit_config.h"
#include "schema/monster.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupLimitTables.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupLimitVo.h"

namespace {

constexpr int LADDER_BACKGROUNDS = 4;
constexpr float LADDER_AWARD_SIZE = 44;
constexpr int LADDER_MOST_AWARDS = 4;

std::vector<RewardRecord> ladderRewardsOf(const std::vector<DupLimitAward>& awards) {
    std::vector<RewardRecord> rewards;
    for (const DupLimitAward& award : awards) {
        rewards.push_back(
            {.tid = award.tid, .num = award.num, .bind = award.bind, .color = award.color, .deadline = award.deadline});
    }
    return rewards;
}

}  // namespace

Ptr<DupLimitVo> LimitLadder::vo() const {
    return DupMainController::getModel().getDupVoAs<DupLimitVo>(DupDefine::LimitType);
}

Ptr<const DupLimitConfigRow> LimitLadder::stageOf(int dupId) const {
    const auto limit = vo();
    // The table's name is checked before the row is asked for, as the stage table is unknown until
    // a panel has named it.
    return limit && dupId != 0 && !limit->getCfgName().empty() ? limit->getStageRow(dupId) : nullptr;
}

int LimitLadder::indexOf(int dupId) const {
    const auto row = stageOf(dupId);
    return row ? row->index : 0;
}

int LimitLadder::stageCount() const {
    const auto limit = vo();
    return limit ? static_cast<int>(limit->getDupIdList().size()) : 0;
}

int LimitLadder::dupIdAt(int page, int slot) const {
    const auto limit = vo();
    // Page 2, slot 3 is stage (2 - 1) * 4 + 3 = 7.
    return limit ? limit->getDupId((page - 1) * SLOTS + slot) : 0;
}

int LimitLadder::pageOf(int index) {
    // Rounds up, so stage 4 is on page 1 and stage 5 on page 2. Index 0, which indexOf() gives for
    // no stage, still yields page 1.
    return std::max(1, (index + SLOTS - 1) / SLOTS);
}

int LimitLadder::slotOf(int index) {
    return (index - 1) % SLOTS + 1;
}

bool LimitLadder::isChestStage(int index) const {
    return index % SLOTS == 0 && index != stageCount();
}

std::string LimitLadder::backgroundOf(int page) {
    // Page 4 shows picture 4, page 5 picture 5 % 4 + 1 = 2, page 8 picture 1 and page 9 picture 2
    // again.
    const int picture = page <= LADDER_BACKGROUNDS ? page : page % LADDER_BACKGROUNDS + 1;
    return fmt::format("jpg/limiteddup_{}.jpg", picture);
}

std::optional<int> LimitLadder::bossModelOf(int dupId) {
    const auto row = DupMainController::getModel().getDupCfg(dupId);
    if (!row || row->mission_list.empty() || row->mission_list.front().mon_list.empty()) return std::nullopt;
    const auto monster = conf(table::monster).find(row->mission_list.front().mon_list.front().key);
    return monster ? std::optional(monster->res_id) : std::nullopt;
}

void LimitLadder::showAwards(Ptr<zel::Widget> holder, const DupLimitConfigRow& row, Awards awards) const {
    const auto limit = vo();
    // The enum's numbers are handed on as they are, so changing them changes which awards are
    // looked up.
    const auto shown = DupLimitTables::awardsOf(&row, limit ? limit->_cycle : 0, static_cast<int>(awards));
    AwardCells::show(holder, ladderRewardsOf(shown), {.size = LADDER_AWARD_SIZE, .most = LADDER_MOST_AWARDS});
}
