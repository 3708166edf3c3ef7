#include <set>
#include <string_view>

#include <fmt/format.h>

#include "platform/engine/texture/Image.h"
#include "platform/ui/WidgetTest.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/rich/RichLayout.h"

namespace zel {
namespace {

class RichLabelTest : public WidgetTest {
protected:
    RichLabelTest() {
        load(R"(<Column name="row" width="100" anchor="center"><RichLabel name="text" fontSize="20" lineSpacing="0"/>
                </Column>)");
        label = find<RichLabel>("text");
    }

    Ptr<RichLabel> label;
};

TEST_F(RichLabelTest, WrapsAcrossElementsAndIsMeasuredAtOnce) {
    label->setText("一");
    const float line = label->getHeight();
    const std::pair<std::string_view, int> cases[] = {
        {"一二三四五", 1},
        {"一二<font color=#ff0000>三四五六</font>", 2},
        {"一二三四五。六七八九", 3},
        {"a<br/><br/>b<br/>", 3},
        {"", 0},
    };
    for (const auto& [text, lines] : cases) {
        label->setText(text);
        EXPECT_EQ(label->getHeight(), line * static_cast<float>(lines)) << text;
        EXPECT_LE(label->getTextSize().width, 100) << text;
    }
}

// A plain label breaks evenly too, for the names under cells that take no markup.
TEST_F(RichLabelTest, ABalancedTextWrapsIntoLinesOfEvenLengthInEitherKindOfLabel) {
    // Five characters fill a line.
    const struct {
        std::string_view rich;
        std::string_view plain;
        int lines;
        int widest;
    } cases[] = {
        {"一二三四五", "一二三四五", 1, 5},
        {"一二三四五六", "一二三四五六", 2, 3},
        {"一二三四<font color=#ff0000>五六七</font>", "一二三四五六七", 2, 4},
        {"一二三四五六七八九十一", "一二三四五六七八九十一", 3, 4},
        {"一二三<br/>四五六七", "一二三\n四五六七", 2, 4},
    };
    for (const bool isRich : {true, false}) {
        load(fmt::format(R"(<{} name="caption" width="100" fontSize="20" lineSpacing="0" align="center" wrap="true"
                                balanced="true"/>)",
                         isRich ? "RichLabel" : "Label"));
        const auto caption = find<Label>("caption");
        caption->setText("一");
        const engine::Size one = caption->getTextSize();
        for (const auto& [rich, plain, lines, widest] : cases) {
            caption->setText(isRich ? rich : plain);
            EXPECT_EQ(caption->getHeight(), one.height * static_cast<float>(lines)) << caption->getText();
            EXPECT_NEAR(caption->getTextSize().width, one.width * static_cast<float>(widest), 1) << caption->getText();
        }
    }
}

// A colour that a rule gives for one kind of panel shows on the other kind in the counterpart that the theme names,
// as a plain label's colour does.
TEST_F(RichLabelTest, AColourOfMarkupShowsAsThePanelItStandsOnDrawsIt) {
    const auto pixelsOf = [&](engine::Color color) {
        const engine::Image frame = director.captureFrame();
        const auto box = find("panel/text")->getWorldBoundingBox();
        constexpr float CLOSE = 0.02F;
        int count = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.top()); ++y) {
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x) {
                const engine::Color seen = frame.colorAt(x, y);
                count += std::abs(seen.r - color.r) < CLOSE && std::abs(seen.g - color.g) < CLOSE &&
                         std::abs(seen.b - color.b) < CLOSE;
            }
        }
        return count;
    };
    const struct {
        std::string_view panel;
        std::uint32_t given;
        std::uint32_t shown;
    } cases[] = {
        {"parchment", 0xd36aff, 0x8336b5},  // a quality's purple, bright for dark panels, on a light one
        {"card", 0x6b483b, 0xf3ead2},       // a brown given for light panels, on a dark one
        {"card", 0xd36aff, 0xd36aff},
    };
    for (const auto& [panel, given, shown] : cases) {
        SCOPED_TRACE(fmt::format("#{:06x} on {}", given, panel));
        load(fmt::format(R"(<Column name="panel" style="{}" anchor="center"><RichLabel name="text" fontSize="32"
                            text="&lt;font color='#{:06x}'&gt;炼魂石&lt;/font&gt;"/></Column>)",
                         panel, given));
        step();
        EXPECT_GT(pixelsOf(engine::Color::hex(shown)), 0);
        if (given != shown) {
            EXPECT_EQ(pixelsOf(engine::Color::hex(given)), 0);
        }
    }
}

TEST_F(RichLabelTest, ALinkTakesItsTapsAndLeavesTheOthersToTheRow) {
    std::string heard;
    find("row")->subscribeEvent(Clicked, {owner, [&] { heard += "row "; }});
    label->subscribeEvent(ElementClicked, {owner, [&](const ElementEvent& event) { heard += event.value + " "; }});
    label->setText("看<font align='right' touch='true' value='3&#7'>剑</font>");

    EXPECT_EQ(label->getLinkScreenCenter(0)->x, label->getScreenCenter().x + 40);
    tap(*label->getLinkScreenCenter(0));
    tapOn("text");
    EXPECT_EQ(heard, "3&#7 row ");
}

// A link reads as one name, such as an item shown in a chat line: it goes whole onto the next line rather than break
// in two, and breaks only when it is longer than a line.
TEST_F(RichLabelTest, ALinkGoesWholeOntoTheNextLineAndBreaksOnlyWhenLongerThanOne) {
    const auto linesOfLink = [this](std::string_view text) {
        const RichLayout layout{parseMarkup(text), label->getTextStyle(), {}, label->getWidth()};
        std::set<float> tops;
        for (const RichPiece& piece : layout.pieces()) {
            if (piece.run.style.link) tops.insert(piece.box.y);
        }
        return tops.size();
    };
    // Five characters fill a line.
    EXPECT_EQ(linesOfLink("一二<font touch='true' value='a'>[三四五]</font>"), 1U);
    EXPECT_EQ(linesOfLink("<font touch='true' value='a'>[一二三四五六七]</font>"), 2U) << "longer than a line";
}

TEST_F(RichLabelTest, TypingCountsCharactersAndNotMarkup) {
    int finished = 0;
    label->subscribeEvent(AnimFinished, {owner, [&] { ++finished; }});
    label->setText("<font color='#ff0000'>你好</font>世界");
    EXPECT_DOUBLE_EQ(label->startTyping(0.1), 0.4);
    advance(0.35);
    EXPECT_TRUE(label->isTyping());
    advance(0.5);
    EXPECT_EQ(finished, 1);
}

TEST_F(RichLabelTest, HostileTextsAreShownOrCut) {
    for (const std::string_view piece :
         {"x", "\xF0\x9F", "<font color=#102030>长", "<br/>", " ", "<img src='star_on.png'/>"}) {
        std::string text;
        while (text.size() < 100'000) text += piece;
        label->setText(text);
        EXPECT_GT(label->getHeight(), 0) << piece;
        director.buildFrame();
    }
}

}  // namespace
}  // namespace zel
