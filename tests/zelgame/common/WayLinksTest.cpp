/*
 * Checks how lists of place names are matched with link ids, and which entries are dropped.
 */
#include <gmock/gmock.h>

#include "zelgame/common/WayLinks.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(WayLinks, PairNamesWithLinksByPositionOverEmptyPiecesAndBlanks) {
    EXPECT_THAT(WayLinks::pieces("17, 18,64,,"), ElementsAre("17", " 18", "64"));
    EXPECT_TRUE(WayLinks::pieces(",").empty());
    EXPECT_THAT(WayLinks::pair("商城,副本,活动", "17, 18,64"),
                ElementsAre(FieldsAre("商城", 17, 1), FieldsAre("副本", 18, 2), FieldsAre("活动", 64, 3)));
    // Empty pieces go before the pairing, so "副本" meets "x" and "活动" meets 64. The last field is
    // the position, and it stays 3 although the second pair is dropped.
    EXPECT_THAT(WayLinks::pair("商城,,副本,活动", "17,x,64,"),
                ElementsAre(FieldsAre("商城", 17, 1), FieldsAre("活动", 64, 3)))
        << "the piece that is no number takes its name with it";
    // 4294967313 is 2^32 + 17 and would become 17 if cut to 32 bits.
    EXPECT_THAT(WayLinks::pair("商城,副本", "4294967313,18"), ElementsAre(FieldsAre("副本", 18, 2)))
        << "a link too large for an id is no link, not another one";
}

TEST(WayLinks, WaysWithIconsKeepOnlyThePlacesWhereLinkAndIconAreNumbers) {
    // Here the last field is the icon.
    EXPECT_THAT(WayLinks::withIcons({"商城", "副本", "活动", "多余"}, {"17", "x", "64"}, {"29", "30", " 4"}),
                ElementsAre(FieldsAre("商城", 17, 29), FieldsAre("活动", 64, 4)));
    EXPECT_TRUE(WayLinks::withIcons({"商城"}, {"17"}, {"图"}).empty());
    EXPECT_TRUE(WayLinks::withIcons({"商城"}, {"17"}, {"4294967325"}).empty());
}

}  // namespace
