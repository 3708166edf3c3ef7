/*
 * Tests how layout text becomes placed widgets: the rules of the containers, text that changes
 * size, moved widgets, window scaling, theme colours, and the reports on faulty or ugly layouts.
 * Most tests load a snippet, find widgets by name and compare them with numbers worked out by
 * hand. Y grows upwards, and the default gap in a row or column is 10.
 */
#include <gmock/gmock.h>

#include "platform/engine/action/Action.h"
#include "platform/engine/text/TextNode.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetTest.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class LayoutTest : public WidgetTest {
protected:
    /// In the space of its parent.
    std::vector<float> frameOf(std::string_view path) {
        // Brings pending layout work up to date, so the frame read next is the final one.
        window->updateLayout();
        const auto frame = find(path)->getBoundingBox();
        return {frame.x, frame.y, frame.width, frame.height};
    }
};

TEST_F(LayoutTest, PlacesAChildByItsContainersRules) {
    // Frames are x, y, width, height. Centred: (200 - 20) / 2 = 90. In the second case the margin
    // starts at the top and goes clockwise: x is 200 - 2 - 20 = 178, y is 100 - 1 - 20 + 5 = 84.
    // "pos" gives the centre, so 30 becomes 20. With a spacer and grow 2, the 180 left over splits
    // into 60 and 120, which puts the column at 80. A floating child ignores the padding, and a
    // hidden one takes no room unless it keeps its space.
    const struct {
        std::string container;
        std::string children;
        std::vector<float> frame;
    } cases[] = {
        {"Widget", R"(<Widget name="x" size="20"/>)", {90, 40, 20, 20}},
        {"Widget",
         R"(<Widget name="x" size="20" anchor="top-right" margin="1 2 3 4" offset="0 5"/>)",
         {178, 84, 20, 20}},
        {"Widget", R"(<Widget name="x" size="20" pos="30 40"/>)", {20, 30, 20, 20}},
        {"Widget padding='10'", R"(<Row name="x"/>)", {10, 10, 180, 80}},
        {"Widget padding='10'", R"(<Widget name="x" float="true" fill="both"/>)", {0, 0, 200, 100}},
        {"Widget", R"(<Widget name="x" style="cell" fill="width"/>)", {0, 8, 200, 84}},
        {"Widget", R"(<Button name="x" style="primary" size="40"/>)", {80, 30, 40, 40}},
        {"Row", R"(<Label name="x" style="td" size="40"/>)", {0, 30, 40, 40}},
        {"Row", R"(<Widget size="20"/><Widget name="x" size="20"/>)", {30, 40, 20, 20}},
        {"Row", R"(<Widget size="20" visible="false"/><Widget name="x" size="20"/>)", {0, 40, 20, 20}},
        {"Row",
         R"(<Widget size="20" visible="false" keepSpace="true"/><Widget name="x" size="20"/>)",
         {30, 40, 20, 20}},
        {"Row gap='0'", R"(<Widget size="20"/><Spacer/><Column name="x" grow="2"/>)", {80, 0, 120, 100}},
        {"Row justify='between'", R"(<Widget size="20"/><Widget name="x" size="20"/>)", {180, 40, 20, 20}},
        {"Column align='left'", R"(<Widget size="20"/><Widget name="x" size="20"/>)", {0, 50, 20, 20}},
        {"Column", R"(<Widget size="20"/><Row name="x" grow="1"/>)", {0, 0, 200, 70}},
        {"Grid gap='0'", R"(<Widget size="20" repeat="3"/><Widget name="x" size="20"/>)", {140, 60, 20, 20}},
    };
    for (const auto& [container, children, frame] : cases) {
        // The closing tag needs the name without its attributes. With no space in the text, substr
        // takes all of it.
        const auto tag = container.substr(0, container.find(' '));
        load("<" + container + " size='200 100'>" + children + "</" + tag + ">");
        EXPECT_EQ(frameOf("x"), frame) << container << children;
    }
}

TEST_F(LayoutTest, ContainersFollowTheirTextAtOnce) {
    load(
        R"(<Column name="tip" maxWidth="200" fill="none" padding="10"><Label name="text" wrap="true" text="短"/></Column>)");
    const float oneLine = find("tip")->getHeight();

    find<zel::Label>("text")->setText("这是一段很长很长的说明文字，需要折成好几行才能放得下");
    // Read straight after setText, with no update between, so the new size must already be in
    // force.
    EXPECT_GT(find("tip")->getHeight(), 2 * oneLine);
    EXPECT_LE(find("tip")->getWidth(), 200);
    // The padding of 10 on both sides makes the 20.
    EXPECT_EQ(find("text")->getSize(), Size(find("tip")->getWidth() - 20, find("tip")->getHeight() - 20));
}

TEST_F(LayoutTest, AMovedWidgetStaysUntilItIsHandedBack) {
    load(R"(<Row size="200 100"><Widget name="first" size="20"/><Widget name="x" size="20"/></Row>)");
    const auto state = find("x")->saveLayoutState();
    // The position is the widget's centre, at first 20 + 10 + 10 = 40 across and 50 up. The action
    // adds 7, and runs out within the 0.2 seconds.
    find("x")->runAction(engine::action::moveBy(0.1, {0, 7}));
    advance(0.2);
    // Hiding the first child would pull the second to the left, but one that was moved keeps its
    // place at (40, 57).
    find("first")->setVisible(false);
    EXPECT_NEAR(find("x")->getPosition().distance({40, 57}), 0, 0.01);

    const auto onScreen = find("x")->getDerivedPosition();
    find("x")->reparent(window);
    EXPECT_NEAR(find("x")->getDerivedPosition().distance(onScreen), 0, 0.01);

    find("first")->getParentWidget()->addChild(find("x"));
    // Back in the row and under its rules again, it closes the gap left by the hidden first child,
    // so its centre is at 10.
    find("x")->restoreLayoutState(state);
    EXPECT_EQ(find("x")->getPosition(), Vec2(10, 50));
}

TEST_F(LayoutTest, AWiderWindowKeepsDesignUnitsAndItsEdges) {
    load(R"(<Widget name="x" size="100" anchor="top-right"/>)");
    director.setWinSize({1000, 360});
    // The design height stays 720, so a window of 1000 by 360 is 2000 by 720 in design units and
    // the box ends at the right edge. On screen its centre (1950, 670) is halved.
    EXPECT_EQ(find("x")->getDerivedRect(), Rect(1900, 620, 100, 100));
    EXPECT_EQ(find("x")->getScreenCenter(), Vec2(975, 335));
}

TEST_F(LayoutTest, ColourNamesFollowThePanel) {
    load(R"(<Label name="dark"/><Widget name="paper" style="parchment"><Label name="light"/></Widget>)");
    const auto onPaper = find<zel::Label>("light")->getTextColor();
    EXPECT_LT(onPaper.r, find<zel::Label>("dark")->getTextColor().r);
    // A label made by code takes its colour from the panel as well, not only one from the layout
    // file.
    EXPECT_EQ(find("paper")->createChild<zel::Label>("made")->getTextColor(), onPaper);
}

TEST_F(LayoutTest, AColourThatARuleGivesForLightPanelsShowsItsCounterpartOnADarkOne) {
    load(R"(<Label name="dark"/><Widget name="paper" style="parchment"><Label name="light"/></Widget>)");
    constexpr auto INK = engine::Color::hex(0x6d4f44);
    // Reads the colour from the text node inside the label, since the label itself goes on
    // reporting the colour that was chosen.
    const auto drawnIn = [this](const char* name) {
        for (const auto& child : find(name)->getChildren()) {
            if (const auto* text = dynamic_cast<const engine::TextNode*>(child.get())) return text->getTextColor();
        }
        return engine::Color::clear();
    };
    for (const char* name : {"dark", "light"}) find<zel::Label>(name)->setTextColor(INK);
    EXPECT_EQ(drawnIn("light"), INK);
    EXPECT_GT(drawnIn("dark").r, INK.r) << "lighter on the dark panel";
    EXPECT_EQ(find<zel::Label>("dark")->getTextColor(), INK) << "the colour chosen stays";
    // One step off in blue, so it is no longer a listed colour and is drawn as given.
    find<zel::Label>("dark")->setTextColor(engine::Color::hex(0x6d4f45));
    EXPECT_EQ(drawnIn("dark"), engine::Color::hex(0x6d4f45)) << "only the listed colours change";
}

TEST_F(LayoutTest, AFaultyLayoutIsRefusedWithItsLine) {
    // This layout includes itself, so loading it must end in an error and not in endless nesting.
    writeAsset("ui/loop.ui", "<Widget>\n<Include layout='loop'/></Widget>");
    const std::pair<std::string, std::string> cases[] = {
        {"<Lable/>", "unknown tag <Lable>"},
        {"<Label txet='a'/>", "no attribute \"txet\""},
        {"<Label style='primary'/>", "unknown style \"primary\""},
        {"<Label width='nan'/>", "takes a number"},
        {"<Label color='pinkish'/>", "a colour of the theme"},
        {"<Include layout='absent'/>", "unknown layout"},
        {"<Include layout='dialog' titel='a'/>", "no attribute \"titel\""},
        {"<Include layout='loop'/>", ""},
        {"<Row repeat='500'><Row repeat='500'/></Row>", "too many widgets"},
        {"<Label>", "mismatch"},
    };
    for (const auto& [element, reason] : cases) {
        const auto loading = [&, text = element] { load("\n" + text); };
        const auto line = reason.empty() ? "ui/loop.ui:" : ".ui:2: error";
        EXPECT_THAT(loading, testing::ThrowsMessage<std::exception>(AllOf(HasSubstr(line), HasSubstr(reason))));
    }
}

TEST_F(LayoutTest, InspectionNamesWhatLooksBroken) {
    // Both labels hold seven characters: 40 is far too narrow, while at 140 the text may shrink to
    // fit. The crowded row needs 40 + 10 + 40 = 90 and has 50.
    load(R"(<Label name="cut" width="40" text="这段文字放不下"/>
            <Label name="shrunk" width="140" text="这段文字放得下"/>
            <Row name="crowded" width="50"><Widget size="40" repeat="2"/></Row>
            <Widget name="outside" size="40" anchor="left" offset="-20 0"/>
            <Widget size="40" clip="true"><Widget name="clipped" size="4000"/></Widget>
            <Picturebox name="blank" picture="absent.png"/>
            <Picturebox name="hidden" picture="absent.png" visible="false"/>
            <Picturebox name="squashed" picture="img_mergeRank1.png" size="150 52" anchor="top"/>
            <Picturebox name="kept" picture="img_mergeRank1.png" size="150 52" fit="contain" anchor="bottom"/>
            <Picturebox name="plate" picture="img_mergeRankN.png" size="150 52" anchor="left"/>
            <Picturebox name="band" picture="rank_stripe.png" size="500 40" anchor="right"/>)");
    // The list must match exactly and in this order, so a report on any other widget fails the
    // test. That covers the hidden picture, the clipped child and the picture that keeps its
    // proportions.
    EXPECT_THAT(zel::inspectWidgets(*window),
                ElementsAre(HasSubstr("/cut "), HasSubstr("/crowded "), HasSubstr("/outside "), HasSubstr("/blank "),
                            AllOf(HasSubstr("/squashed "), HasSubstr("img_mergeRank1.png"))))
        << "a medal drawn out of its round shape; a sliced plate and a plain band take any shape";
}
