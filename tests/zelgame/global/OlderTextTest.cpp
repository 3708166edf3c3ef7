/*
 * Checks how an older control that wraps a label places its text: by horizontal alignment inside
 * the width its skin gave it, and by a layout against a reference control. Both tests build the
 * same holder and label pair, hang it in the scene's UI layer, and compare positions worked out by
 * hand. They detach the holder again at the end.
 */
#include "core/GameMode.h"
#include "core/GameScene.h"
#include "platform/ui/Label.h"
#include "support/InGame.h"
#include "zelgame/global/view/OlderNodes.h"

namespace {

/// A plain widget of that size with a label of a skin 300 wide in it, at x 40.
struct Box {
    Shared<older::Control> holder;
    Shared<older::Control> text;
};

// The outer size is the only thing a test varies; the label's place and its 300 width stay fixed,
// so the expected edges below follow from 40 and 300.
Box makeBox(engine::Size size) {
    const older::SkinRecord outer{
        .name = "holder", .type = "Widget", .width = size.width, .height = size.height, .anchor = {0, 0}};
    const auto label = makeShared<zel::Label>();
    const older::SkinRecord inner{.name = "text",
                                  .type = "Label",
                                  .x = 40,
                                  .y = 10,
                                  .width = 300,
                                  .height = 30,
                                  .anchor = {0, 0},
                                  .prototype = label};
    Box box{makeShared<older::Control>(outer), makeShared<older::Control>(inner)};
    box.holder->addOlderChild(box.text);
    game().scene().uiLayer.addChild(*box.holder);
    return box;
}

}  // namespace

class OlderText : public InGame {};

TEST_F(OlderText, ATextKeepsTheSkinEdgeItIsPlacedByAsItsWidthChanges) {
    const Box box = makeBox({400, 100});
    older::Control& text = *box.text;
    // From here the label's width follows its text instead of the skin's 300, so alignment has
    // spare room to share out.
    text.ignoreContentAdaptWithSize(true);
    text.setString("短句");
    const float narrow = text.getWidget()->measure().width;
    ASSERT_LT(narrow, 300);
    text.setHAlign("left");
    EXPECT_FLOAT_EQ(text.getWidget()->getPositionX(), 40);
    text.setHAlign("right");
    // The skin's right edge is 40 + 300 = 340, and the text ends there.
    EXPECT_FLOAT_EQ(text.getWidget()->getPositionX(), 340 - narrow);
    text.setHAlign("center");
    // The middle of the skin's box is 40 + 300 / 2 = 190.
    EXPECT_FLOAT_EQ(text.getWidget()->getPositionX(), 190 - narrow / 2);
    EXPECT_EQ(text.getString(), "短句");
    box.holder->removeFromParent();
}

TEST_F(OlderText, ALaidOutTextIsCentredAgainOnRefreshAfterItsReferenceGrows) {
    const Box box = makeBox({400, 100});
    older::Control& text = *box.text;
    // A fixed size keeps the sums free of the text's measure: (400 - 100) / 2 = 150 across and
    // (100 - 30) / 2 = 35 up.
    text.getWidget()->setSize({100, 30});
    text.setLayout(box.holder.get(), older::Object::LAYOUT_CENTER, older::Object::LAYOUT_CENTER);
    EXPECT_FLOAT_EQ(text.getPositionX(), 150);
    EXPECT_FLOAT_EQ(text.getPositionY(), 35);
    box.holder->getWidget()->setSize({600, 200});
    EXPECT_FLOAT_EQ(text.getPositionX(), 150) << "nothing moves by itself";
    text.refreshLayout();
    // With the holder at 600 by 200 the same sums give (600 - 100) / 2 = 250 and (200 - 30) / 2 =
    // 85.
    EXPECT_FLOAT_EQ(text.getPositionX(), 250);
    EXPECT_FLOAT_EQ(text.getPositionY(), 85);

    text.setLayout(box.holder.get(), older::Object::LAYOUT_CENTER, older::Object::LAYOUT_NONE);
    text.setPosition(text.getPositionX(), 5);
    text.refreshLayout();
    EXPECT_FLOAT_EQ(text.getPositionY(), 5) << "an axis without a mode keeps its place";
    box.holder->removeFromParent();
}
