/*
 * Answers questions about stages and chapters from the stage table and works out the pet
 * experience they give. Stage numbers serve both as row keys and as positions from 1 to the row
 * count, so the table must number its stages without gaps. The experience methods share one bonus
 * factor, built from the gifts of the collected pets at each call.
 */
#include "zelgame/petDungeon/model/PetDungeonStages.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "schema/pet_dungeon.h"
#include "schema/pet_tables.h"
#include "schema/vip_data.h"
#include "zelgame/pet/model/PetGiftCfg.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/petDungeon/model/constData/PetDungeonConst.h"

namespace PetDungeonStages {
namespace {

constexpr double BONUS_BASE = 10000.0;

const Table<PetDungeonRow>& stages() {
    return conf(table::pet_dungeon_config);
}

double bonusFactor() {
    // Dividing by a double keeps the fraction: a bonus of 500 gives 1.05.
    return 1 + getDungeonGiftAdd() / BONUS_BASE;
}

}  // namespace

int getDungeonPassMax() {
    return stages().size();
}

int getDungeonChapterMax() {
    // Relies on the rows being ordered by chapter, so that the last one holds the highest.
    return stages().empty() ? 0 : stages().rows().back().chapter;
}

int clamp(int stage) {
    // The inner max keeps the bounds in order for an empty table, where the result is 1.
    return std::clamp(stage, 1, std::max(1, getDungeonPassMax()));
}

int nextStage(int topStage) {
    // With 120 rows, a top stage of 119 or 120 gives 120.
    return std::min(topStage + 1, getDungeonPassMax());
}

int chapterOf(int stage) {
    const auto row = stages().find(clamp(stage));
    return row ? row->chapter : 0;
}

int missionOf(int stage) {
    // Shifting by one before and after makes a chapter's last stage its last mission: with ten to
    // a chapter, 20 gives 10 and 21 gives 1.
    return floorMod(stage - 1, PetDungeonConst::MissionNumPerChapter) + 1;
}

std::string getChapterName(int chapter) {
    const auto row = std::ranges::find(stages(), chapter, &PetDungeonRow::chapter);
    return row != stages().end() ? row->chapter_name : std::string();
}

ChapterShowcase getChapterPetAward(int chapter) {
    for (const PetDungeonRow& row : stages()) {
        // The first row of the chapter with something to show decides; the chapter's other rows
        // may leave it at 0.
        if (row.chapter == chapter && row.award_show != 0)
            return {row.award_show, row.scale, row.award_show_fight, row.award_show_model};
    }
    return {};
}

int getDungeonGiftAdd() {
    int bonus = 0;
    for (const Pet& picture : PetModel::get().getPetPicList()) {
        const auto giftId = picture->getGiftSkillId();
        if (!giftId) continue;
        const auto first = ConfigManager::getPetGiftCfg(*giftId, 1);
        // The gift's level 1 row tells its kind; the amount is then read from the row of the level
        // the pet has reached.
        if (!first || first->effect_type != PetConst::GiftEffectType::PetDungeon) continue;
        const auto level = ConfigManager::getPetGiftCfg(*giftId, picture->getGiftLevel());
        if (level && !level->effect_value.empty() && !level->effect_value.front().values.empty())
            bonus += level->effect_value.front().values.front();
    }
    return bonus;
}

std::int64_t getFightExpAdd(int stage) {
    // Not clamped, unlike chapterOf: a stage outside the table gives 0.
    const auto row = stages().find(stage);
    return row ? toInt<std::int64_t>(static_cast<double>(row->pet_exp) * bonusFactor()) : 0;
}

std::int64_t getAutoFightExpAdd(int upTo) {
    std::int64_t sum = 0;
    for (int stage = 1; stage <= std::min(upTo, getDungeonPassMax()); ++stage) sum += stages().find(stage)->pet_exp;
    // The bonus is applied once to the sum, so the result can differ slightly from adding up
    // getFightExpAdd, which converts each stage by itself.
    return toInt<std::int64_t>(static_cast<double>(sum) * bonusFactor());
}

int getFreeVipLv() {
    const auto& rows = conf(table::vip_data);
    const auto free = std::ranges::find(rows, 1, &VipDataRow::petdungeon_auto_free);
    return free != rows.end() ? rows.positionOf(*free) : 0;
}

}  // namespace PetDungeonStages
