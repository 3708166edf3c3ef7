#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "common/LogCapture.h"
#include "common/TempFolder.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/TableStore.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Process.h"
#include "schema/dup_config.h"
#include "schema/monster.h"
#include "schema/pet_dungeon.h"
#include "schema/worldboss.h"
#include "zelgame/dup/DupDefine.h"

namespace {

/// The sample world's monsters, and the bosses of the modes that draw them on their own pages.
class SampleMonsters : public testing::Test {
protected:
    /// Each boss's id, with the mode it fights in: the boss trial, the tower, the timed realm and the realm beyond by
    /// their dungeon types, the world's bosses and the companions' awakening.
    static std::map<int, std::string> bossesOfTheirOwnModes() {
        static constexpr std::array DUNGEONS{DupDefine::StressType, DupDefine::PressureType, DupDefine::LimitType,
                                             DupDefine::ExtraterritorialBoss};
        std::map<int, std::string> bosses;
        for (const DupConfigRow& dungeon : conf(table::dup_config)) {
            if (std::find(DUNGEONS.begin(), DUNGEONS.end(), dungeon.type) == DUNGEONS.end()) continue;
            for (const DupMissionRecord& mission : dungeon.mission_list) {
                for (const DupMonsterEntry& monster : mission.mon_list)
                    bosses.emplace(monster.key, "dungeon type " + std::to_string(dungeon.type));
            }
        }
        for (const WorldBossRow& boss : conf(table::worldboss)) bosses.emplace(boss.boss_tid, "world boss");
        for (const PetAwakeNormalRow& stage : conf(table::pet_awake_normal_config)) {
            for (const StageEnemy& enemy : stage.formation) bosses.emplace(enemy.id, "awakening");
        }
        return bosses;
    }

    /// A name made by counting: a digit, or a stem of the calendar after a dot (首领·甲).
    static bool isCounted(std::string_view name) {
        if (std::any_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
        static constexpr std::array<std::string_view, 22> STEMS{"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛",
                                                                "壬", "癸", "子", "丑", "寅", "卯", "辰", "巳",
                                                                "午", "未", "申", "酉", "戌", "亥"};
        return std::any_of(STEMS.begin(), STEMS.end(),
                           [&](std::string_view stem) { return name.ends_with(std::string("·").append(stem)); });
    }

    LogCapture log;
    TempFolder writable;
    FileSystem files{defaultAssetFolder(), writable.path()};
    TableStore tables{files};
};

TEST_F(SampleMonsters, NoneIsNamedByCounting) {
    for (const MonsterRow& monster : conf(table::monster))
        EXPECT_FALSE(isCounted(monster.name)) << monster.id << " " << monster.name;
}

TEST_F(SampleMonsters, EachBossOfTheModesHasANameAndAFigureOfItsOwn) {
    const auto bosses = bossesOfTheirOwnModes();
    std::map<std::string, int> names;
    std::map<int, int> figures;
    for (const MonsterRow& monster : conf(table::monster)) {
        ++names[monster.name];
        ++figures[monster.res_id];
    }
    std::set<std::string> modes;
    for (const auto& [id, mode] : bosses) {
        const auto monster = conf(table::monster).find(id);
        ASSERT_TRUE(monster) << id;
        EXPECT_EQ(names.at(monster->name), 1) << mode << " " << id << " " << monster->name;
        EXPECT_EQ(figures.at(monster->res_id), 1)
            << mode << " " << id << " " << monster->name << " is drawn as another monster";
        modes.insert(mode);
    }
    EXPECT_EQ(modes.size(), 6U);
    EXPECT_GE(bosses.size(), 50U);
}

}  // namespace
