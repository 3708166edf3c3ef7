/*
 * Loads sample layouts and checks that the generated classes find their widgets by name, through
 * repeats, includes and names used at several levels. A class is built on a window only after its
 * layout is loaded, because it looks its members up there.
 */
#include "layout/Gallery.h"
#include "layout/NestedNames.h"
#include "platform/ui/WidgetTest.h"

using GalleryTest = WidgetTest;

TEST_F(GalleryTest, ShowsEveryTypeAndStyleWithoutAFault) {
    window->load(layout::Gallery::FILENAME);
    advance(0.3);
    inspect("Gallery");
}

TEST_F(GalleryTest, GeneratedMembersReachRepeatsAndIncludes) {
    window->load(layout::Gallery::FILENAME);
    const layout::Gallery ui{window};

    EXPECT_EQ(ui.dialogTitle->getText(), "控件一览");
    EXPECT_EQ(ui.rank.at(1).player->getText(), "月下独酌");
    // at() counts from 0 while the names count from 1.
    EXPECT_EQ(ui.cell.at(2)->getName(), "cell3");
    EXPECT_EQ(ui.cell.at(2).count->getText(), "99");
    EXPECT_FALSE(ui.cell.at(0).count);

    window->unload();
    // Members turn empty when their widgets go, so they can still be tested after the unload.
    EXPECT_FALSE(ui.btn_close);
}

TEST_F(GalleryTest, NamesMayRepeatAtEveryLevel) {
    window->load(layout::NestedNames::FILENAME);
    const layout::NestedNames ui{window};
    const auto textOf = [](const layout::NestedNamesPart& part) { return part.amount->getText(); };

    EXPECT_EQ(ui.wt1.wt1.wt1->getText(), "innermost");
    EXPECT_EQ(textOf(ui.gold), "0");
    EXPECT_EQ(ui.silver.total->getText(), "5");  // named by the include, so not of the part's one type
    EXPECT_EQ(textOf(ui.slot.at(1).token), "2");
    EXPECT_FALSE(ui.slot.at(0).wt.at(2));
    EXPECT_EQ(ui.slot.at(1).wt.at(2)->getPath(), "window/slot2/wt3");
    EXPECT_EQ(textOf(ui.wt1->createLayout<layout::NestedNamesPart>()), "0");
}

TEST_F(GalleryTest, AReplacedLayoutThatLacksAMemberIsRefused) {
    load(R"(<Label name="other"/>)");
    EXPECT_ANY_THROW(layout::Gallery{window});
}
