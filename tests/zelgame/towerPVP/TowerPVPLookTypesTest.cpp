/*
 * Checks which items count as special awards for a ranking type, and that a search of an
 * activity's award list gives the position of such an item or nothing. The first test pins the
 * item check on its own, so the second can use it to judge the position the search returns.
 */
#include <gtest/gtest.h>

#include "common/TempFolder.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/TableStore.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Process.h"
#include "schema/activity_all.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/towerPVP/model/TowerPVPLookTypes.h"

namespace {

class TowerPVPLookTypesTest : public testing::Test {
protected:
    // Members are built in the order they are declared and each takes the one before it, so this
    // order has to stay.
    TempFolder writable;
    FileSystem files{defaultAssetFolder(), writable.path()};
    TableStore tables{files};
};

TEST_F(TowerPVPLookTypesTest, EachRankingKindPointsAtItsOwnItems) {
    // One item may count for one type and not for another: 28010001 does for 2 but not for 3.
    const struct {
        int lookType;
        int tid;
        bool matches;
    } cases[] = {
        {1, 2050001, true},  {1, 2070001, true},   {1, 1140001, false}, {2, 10036, true},
        {2, 19070008, true}, {2, 28010001, true},  {2, 2060001, false}, {3, 10033, true},
        {3, 1140001, true},  {3, 28010001, false}, {8, 2060001, false}, {0, 10033, false},
    };
    for (const auto& [lookType, tid, matches] : cases) {
        EXPECT_EQ(OpenActivityDefine::isRankActivitySpecialProp(lookType, tid), matches) << lookType << " " << tid;
    }
}

TEST_F(TowerPVPLookTypesTest, TheFirstMatchingAwardOfTheTowerIsChosenAndNoMatchChoosesNone) {
    const auto& awards = ConfigManager::getConfig(table::activity_all, 106)->award_item;
    for (const int lookType : {1, 2, 3}) {
        const auto position = TowerPVPLookTypes::firstMatch(awards, lookType);
        // An empty position ends the test here, before the next line would dereference it.
        ASSERT_TRUE(position) << lookType;
        EXPECT_TRUE(OpenActivityDefine::isRankActivitySpecialProp(lookType, awards.at(*position).tid));
    }
    EXPECT_FALSE(TowerPVPLookTypes::firstMatch({{.tid = 18010001}}, 2));
    EXPECT_FALSE(TowerPVPLookTypes::firstMatch(awards, 4));
}

}  // namespace
