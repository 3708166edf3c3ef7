/*
 * Drives widgets built from small inline layouts through simulated touches and passing frames, and
 * checks the events, state and pixels that result. A test loads its markup into the window, finds
 * widgets by path, acts on them and then reads back what changed. Touch tests share a log of event
 * names that is emptied at each reading, so the order of tap and reading matters. The last two
 * tests judge captured frames instead of widget state, because greying is a matter of what is
 * drawn.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/base/Utf8.h"
#include "platform/engine/texture/Image.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/SpriteWidget.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/WidgetTest.h"

class WidgetBehaviourTest : public WidgetTest {
protected:
    using Names = std::vector<std::string_view>;

    // Logs the name of each touch event on this widget, plus "global" for clicks announced by the
    // manager. The second subscription isn't tied to the widget, so a click elsewhere is logged as
    // "global" too.
    void listenToTouches(Ptr<zel::Widget> widget) {
        for (const auto type :
             {zel::TouchBegan, zel::TouchEnded, zel::TouchLeaved, zel::Clicked, zel::DisabledClicked}) {
            widget->subscribeEvent(type, {owner, [this, type] { _heard.push_back(type.name); }});
        }
        manager.GlobalEventSet().subscribeEvent(zel::global::Clicked, {owner, [this] { _heard.push_back("global"); }});
    }
    // Hands over the log and leaves it empty, so an expectation covers just the events since the
    // last call.
    Names takeHeard() { return std::exchange(_heard, {}); }

private:
    Names _heard;
};

TEST_F(WidgetBehaviourTest, TouchesBecomeEventsByTheWidgetsState) {
    load(R"(<Widget name="panel"><Widget name="x" size="100"/></Widget>)");
    listenToTouches(find("x"));
    // Greying changes the look alone: the tap that follows must still give the full sequence up to
    // the click.
    find("x")->setGrayEnabled(true);
    tapOn("x");
    EXPECT_EQ(takeHeard(), (Names{"TouchBegan", "TouchEnded", "Clicked", "global"}));

    // Touch 1 is held on the widget while a second tap lands on it. The log must show one
    // TouchBegan and no click, so the tap adds nothing, and leaving the widget before the release
    // gives TouchLeaved in place of TouchEnded.
    director.input().touchBegan(1, {640, 360});
    tapOn("x");
    director.input().touchMoved(1, {10, 10});
    director.input().touchEnded(1, {10, 10});
    EXPECT_EQ(takeHeard(), (Names{"TouchBegan", "TouchLeaved"}));

    // Disabling the parent is enough to disable the child, whose tap then gives DisabledClicked
    // and no global click.
    find("panel")->setEnabled(false);
    tapOn("x");
    EXPECT_EQ(takeHeard(), Names{"DisabledClicked"});
}

TEST_F(WidgetBehaviourTest, APanelKeepsClicksFromTheBackground) {
    load(R"(<Widget name="panel" style="window" size="300"/>)");
    int clicks = 0;
    window->subscribeEvent(zel::Clicked, {owner, [&] { ++clicks; }});
    tapOn("panel");
    EXPECT_EQ(clicks, 0);
    // This point lies outside the 300-wide panel, so the click reaches the window and shows that
    // the listener does work.
    tap({10, 10});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetBehaviourTest, AWidgetMayBeDestroyedByItsOwnClick) {
    load(R"(<Button name="x" style="primary"/>)");
    const Weak<zel::Widget> button = find("x");
    const auto attachment = std::make_shared<int>();
    // The widget shares ownership of this pointer. A use count back at 1 later proves that the
    // attachment was released together with the widget.
    button->attach<std::shared_ptr<int>>(attachment);
    int destroyed = 0;
    button->subscribeEvent(zel::Destroy, {owner, [&] { ++destroyed; }});
    // Unloading from inside the click handler removes the button while its own event is still
    // being delivered. The checks wait for a step, so they don't require the removal to be
    // complete within the tap.
    button->subscribeEvent(zel::Clicked, {owner, [&] { window->unload(); }});
    tapOn("x");
    step();

    EXPECT_FALSE(button);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(attachment.use_count(), 1);
    EXPECT_EQ(manager.getWidgetCount(), 1);
}

// The widget with id 1 comes first in the markup but sits two rows deep, so the later, shallower
// id 2 wins. The next path step searches below id 2 and passes through the unnamed Row to id 3. A
// name that isn't found ends the lookup with null instead of being skipped.
TEST_F(WidgetBehaviourTest, LookupTakesTheShallowestAtEachStep) {
    load(R"(<Row><Row><Widget name="wt1" params="id=1"/></Row></Row>
            <Widget name="wt1" params="id=2"><Row><Widget name="wt1" params="id=3"/></Row></Widget>)");
    EXPECT_EQ(find("wt1")->getIntParam("id"), 2);
    EXPECT_EQ(find("wt1/wt1")->getIntParam("id"), 3);
    EXPECT_FALSE(find("wt1/absent/wt1"));
}

TEST_F(WidgetBehaviourTest, ACloneHasTheStateButNoSubscriptions) {
    load(R"(<Column name="list"><Row name="row"><Checkbox name="box" text="a"/></Row></Column>)");
    listenToTouches(find("box"));
    find<zel::Checkbox>("box")->setText("b");
    find<zel::Checkbox>("box")->setSelected(true);
    const auto copy = find("row")->clone();
    find("list")->addChild(copy);

    const auto box = copy->getChild<zel::Checkbox>("box");
    EXPECT_EQ(box->getText(), "b");
    EXPECT_LT(copy->getPositionY(), find("row")->getPositionY());
    // The tap toggles the copy. It ends unselected only if the clone took over the selected state;
    // a fresh checkbox would end selected.
    tap(box->getScreenCenter());
    EXPECT_FALSE(box->isSelected());
    // The listeners on the original box weren't cloned, while the manager's subscription still
    // hears the click.
    EXPECT_EQ(takeHeard(), Names{"global"});
}

TEST_F(WidgetBehaviourTest, RadioButtonsExcludeTheirGroupOnly) {
    load(R"(<Column><Row><RadioButton name="own" repeat="2"/></Row>
            <Row repeat="2"><RadioButton name="far{i}" group="g"/></Row></Column>)");
    // The far buttons stand in separate rows and are joined by their group name alone; the own
    // buttons have no group attribute. Taps alternate between the two sets, so far2 must clear
    // far1 yet leave own2 selected. The repeated tap on far2 must not switch it off.
    for (const auto name : {"own1", "far1", "own2", "far2", "far2"}) tapOn(name);
    for (const std::string name : {"own1", "far1", "own2", "far2"}) {
        EXPECT_EQ(find<zel::RadioButton>(name)->isSelected(), name.ends_with('2')) << name;
    }
}

TEST_F(WidgetBehaviourTest, StatesShowTheirPageOrNothing) {
    load(R"(<StateContainer name="pages"><Widget name="a" page="1"/><Widget name="b" page="2 3"/></StateContainer>
            <StatePicture name="picture" pictures="star_off.png star_on.png"/>)");
    const auto shown = [&] { return std::pair{find("a")->isVisible(), find("b")->isVisible()}; };
    EXPECT_EQ(shown(), std::pair(true, false));
    find<zel::StateContainer>("pages")->setState(3);
    EXPECT_EQ(shown(), std::pair(false, true));
    // No page lists state 9, so both widgets are hidden rather than the last page staying up.
    find<zel::StateContainer>("pages")->setState(9);
    EXPECT_EQ(shown(), std::pair(false, false));

    const auto picture = find<zel::StatePicture>("picture");
    // Pictures are counted from zero: state 1 is the second name, and state 2 is past the end and
    // gives an empty name.
    picture->setState(1);
    EXPECT_EQ(picture->getPictureName(), "star_on.png");
    picture->setState(2);
    EXPECT_EQ(picture->getPictureName(), "");
}

TEST_F(WidgetBehaviourTest, ALabelTakesAnyBytesAndItsHandlerMayRewriteThem) {
    load(R"(<Label name="x" wrap="true" width="300"/>)");
    const auto label = find<zel::Label>("x");
    // Starts with a byte that UTF-8 never uses and a three-byte character cut after two bytes. The
    // text must come back valid with its last character whole.
    std::string hostile = "\xff\xe4\xb8";
    while (hostile.size() < 100'000) hostile += "字";
    label->setText(hostile);
    director.buildFrame();
    EXPECT_TRUE(Utf8::isValid(label->getText()));
    EXPECT_TRUE(label->getText().ends_with("字"));

    // The handler sets the text of the label that is notifying it. The result has a single "!", so
    // that inner change must not call the handler again, which would append without end.
    label->subscribeEvent(zel::TextChanged,
                          {owner, [&](const zel::TextEvent& event) { label->setText(event.text + "!"); }});
    label->setText(5);
    EXPECT_EQ(label->getText(), "5!");
}

TEST_F(WidgetBehaviourTest, ASpriteReportsEachPassUntilItIsPaused) {
    load(R"(<SpriteWidget name="x" file="effect/1000/1000.csprite" frameDelay="0.05"/>)");
    const auto sprite = find<zel::SpriteWidget>("x");
    int passes = 0;
    const auto pauseAfterTwo = [&] {
        if (++passes == 2) sprite->pause();
    };
    sprite->subscribeEvent(zel::AnimPlayOnce, {owner, pauseAfterTwo});
    // Three seconds have room for 60 frames of 0.05 s. The count has to stop at exactly 2, which
    // shows that pausing from inside the handler takes effect.
    advance(3);
    EXPECT_EQ(passes, 2);
}

TEST_F(WidgetBehaviourTest, EveryFaceGreysToTheOneLightFaceOfTheGoldButton) {
    // A point of the face beside its caption.
    const auto faceColour = [&] {
        const auto frame = director.captureFrame();
        const auto box = find("go")->getWorldBoundingBox();
        return frame.colorAt(static_cast<int>(box.x + box.width * 0.15F), static_cast<int>(box.y + box.height / 2));
    };
    // Loads a new button on each call, so the lambdas look "go" up again instead of keeping a
    // pointer.
    const auto greyed = [&](std::string_view face) {
        load(fmt::format(R"(<Button name="go" style="{} large" text="开始"/>)", face));
        find("go")->setGrayEnabled(true);
        return faceColour();
    };
    const auto gold = greyed("primary");
    constexpr float LIGHT = 0.6F;
    EXPECT_GT((gold.r + gold.g + gold.b) / 3, LIGHT) << "a light ground for the dark caption";
    for (const std::string_view face : {"secondary", "danger", "plain"}) {
        SCOPED_TRACE(face);
        const auto other = greyed(face);
        EXPECT_NEAR(other.r, gold.r, 0.02F);
        EXPECT_NEAR(other.g, gold.g, 0.02F);
        EXPECT_NEAR(other.b, gold.b, 0.02F);
        find("go")->setGrayEnabled(false);
        // Guards the comparisons above: if the faces were the same colour without greying,
        // matching greys would prove nothing.
        EXPECT_GT(std::abs(faceColour().g - gold.g), 0.05F) << "its own face given back";
    }
}

TEST_F(WidgetBehaviourTest, AGreyedButtonDarkensItsCaptionsAndGivesThemBackAfter) {
    // The darkest point of the caption's box: its strokes on a face that is lighter than the caption's own colour.
    const auto darkest = [&] {
        const auto frame = director.captureFrame();
        const auto box = find("go/caption")->getWorldBoundingBox();
        float lowest = 1;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
                const auto color = frame.colorAt(x, y);
                lowest = std::min(lowest, (color.r + color.g + color.b) / 3);
            }
        }
        return lowest;
    };
    constexpr float DARK = 0.4F;
    // A caption of its own light colour, which the gold face's palette leaves as it is: plain, and of markup; on the
    // gold face and on the slate one, whose greyed face would otherwise read as one more slate button.
    for (const std::string_view face : {"primary", "secondary"}) {
        for (const std::string_view kind : {"Label", "RichLabel"}) {
            SCOPED_TRACE(fmt::format("{} {}", face, kind));
            load(fmt::format(
                R"(<Button name="go" style="{} large"><{} name="caption" text="开始挑战" color="cream"/></Button>)",
                face, kind));
            // Measured before greying, as the reference for both later checks. With a lit value of
            // 0.45 the greyed caption must fall below 0.35; with 0.7 the fixed limit of 0.4 is the
            // stricter one.
            const float lit = darkest();
            find("go")->setGrayEnabled(true);
            const float greyed = darkest();
            EXPECT_LT(greyed, DARK) << "a dark caption on the light grey face";
            EXPECT_LT(greyed, lit - 0.1F) << "darker than anything the button shows while it takes taps";
            find("go")->setGrayEnabled(false);
            EXPECT_NEAR(darkest(), lit, 0.01F) << "its own colour given back";
        }
    }
}
