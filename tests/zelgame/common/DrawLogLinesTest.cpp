/*
 * Checks the text of draw log lines: which colour a name gets, that typed tags are escaped, how a
 * count shows, and which rows are striped.
 */
#include <gmock/gmock.h>

#include "core/managers/ConfigManager.h"
#include "schema/item_data.h"
#include "support/InGame.h"
#include "zelgame/common/DrawLogLines.h"
#include "zelgame/global/MainPlayData.h"

namespace {

using DrawLogLinesTest = InGame;

TEST_F(DrawLogLinesTest, TheServerLineColoursThePlayersOwnNameApartAndEscapesOthers) {
    // Any item serves, but the table must have a first row.
    const ItemDataRow& item = *ConfigManager::getItemData().begin();
    const std::string me = MainPlayData::get().getPlayerName();
    // The own colour is expected when the passed name is the player's, so an empty name would
    // prove nothing.
    ASSERT_FALSE(me.empty());

    const std::string mine = DrawLogLines::server(1'700'000'000, me, item, 3);
    EXPECT_THAT(mine, testing::HasSubstr(DrawLogLines::OWN_NAME_COLOUR));
    EXPECT_THAT(mine, testing::HasSubstr(DrawLogLines::itemName(item)));

    const std::string theirs = DrawLogLines::server(1'700'000'000, "<b>夜枭</b>", item, 3);
    EXPECT_THAT(theirs, testing::HasSubstr(DrawLogLines::OTHER_NAME_COLOUR));
    EXPECT_THAT(theirs, testing::Not(testing::HasSubstr("<b>"))) << "a typed tag is escaped, not kept as markup";

    EXPECT_THAT(DrawLogLines::own(1'700'000'000, 7, item), testing::HasSubstr("×7"));
    EXPECT_FALSE(DrawLogLines::isStriped(0));
    EXPECT_TRUE(DrawLogLines::isStriped(1));
}

}  // namespace
