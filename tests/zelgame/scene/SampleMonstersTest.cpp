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
#include "schema/boss_family_config.h"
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
    /// their dungeon types, the world's bosses, the companions' awakening and boss tower, and the boss family.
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
        for (const PetBossStageRow& stage : conf(table::new01_pet_boss_config)) {
            for (const StageEnemy& enemy : stage.formation) bosses.emplace(enemy.id, "pet boss tower");
        }
        for (const BossFamilyConfigRow& lord : conf(table::boss_family_config)) bosses.emplace(lord.tid, "boss family");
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

    /// Names of one beast: one ends as the other before its dot (灰狼, 古渡灰狼, 灰狼·狂).
    static bool areKin(std::string_view one, std::string_view other) {
        const auto stem = [](std::string_view name) { return name.substr(0, name.find("·")); };
        return stem(one).ends_with(stem(other)) || stem(other).ends_with(stem(one));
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

// One name, one figure: a boss's figure is drawn for no monster of another name, and all that bear its name look alike.
// Its kin share it: the same beast on a later road (古渡灰狼) or in a fury (妖狐·狂).
TEST_F(SampleMonsters, EachBossOfTheModesIsDrawnAsNoOtherMonster) {
    const auto bosses = bossesOfTheirOwnModes();
    std::set<std::string> modes;
    for (const auto& [id, mode] : bosses) {
        const auto boss = conf(table::monster).find(id);
        ASSERT_TRUE(boss) << mode << " " << id;
        for (const MonsterRow& other : conf(table::monster)) {
            const bool kin = areKin(boss->name, other.name);
            EXPECT_EQ(kin, other.res_id == boss->res_id)
                << mode << " " << id << " " << boss->name << (kin ? " looks unlike " : " looks like ") << other.id
                << " " << other.name;
        }
        modes.insert(mode);
    }
    EXPECT_EQ(modes.size(), 8U);
}

}  // namespace
