/*
 * Turns a boss tid or config row into the texts, picture paths and drops that the windows show,
 * working each out afresh on every call and keeping nothing.
 */
#include "zelgame/bossFamily/view/BossFamilyLooks.h"

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "schema/boss_family_config.h"
#include "schema/monster.h"
#include "texts/bossFamily.h"
#include "zelgame/global/GameData.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/scene/model/SceneTables.h"

namespace BossFamilyLooks {
namespace {

constexpr int BEAST_HEAD = 2204;
constexpr std::string_view BEAST_BACKGROUND = "2204";

bool isBeastTime() {
    return NewYearActivityController::get().isNewYearBeastActivityOpen();
}

}  // namespace

std::string nameOf(int tid) {
    if (isBeastTime()) return lang(text::BeastName);
    const auto monster = ConfigManager::findMonster(tid);
    return monster ? monster->name : std::string();
}

std::string headOf(int tid) {
    const auto monster = ConfigManager::findMonster(tid);
    // The beast's head stands in for every tid, even one with no monster row; otherwise a missing
    // row gives 0 and so an empty path.
    const int head = isBeastTime() ? BEAST_HEAD : (monster ? monster->headid : 0);
    return head == 0 ? std::string() : fmt::format("icons/avatar/{}.png", head);
}

std::string refreshText(int tid) {
    const auto boss = BossFamilyController::getModel().getBoss(tid);
    if (!boss || boss->is_live != BossFamilyConst::Dead) return {};
    const std::int64_t left = boss->refresh_time - GameData::get().getServerTime();
    // Zero left still counts as waiting; the text turns empty one second past the return time.
    if (left < 0) return {};
    return lang(text::RefreshedIn, Time::getHMSByTime2(static_cast<double>(left)));
}

std::vector<int> dropPreview(const BossFamilyConfigRow& row, bool isRampage, bool isMale) {
    std::vector<int> drops;
    if (isRampage) drops = row.activity_award;
    // The parts are joined as they stand, so a drop listed in two of them appears twice.
    drops.insert(drops.end(), row.award.begin(), row.award.end());
    const auto& bySex = isMale ? row.award_male : row.award_female;
    drops.insert(drops.end(), bySex.begin(), bySex.end());
    return drops;
}

std::string backgroundOf(const BossFamilyConfigRow& row) {
    // A different test from isBeastTime, so the background can change when the name and head do
    // not.
    const bool isBeast = NewYearActivityController::get().isBeastActivityOpen();
    return fmt::format("jpg/bossfamily/{}.jpg", isBeast ? std::string(BEAST_BACKGROUND) : row.bossLogoBg);
}

}  // namespace BossFamilyLooks
