// Every character there is, shown in plain and rich labels: none may end the program, whatever a player types.
#include <string>

#include "platform/base/Utf8.h"
#include "platform/engine/text/TextLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetTest.h"
#include "platform/ui/rich/RichLabel.h"

namespace zel {
namespace {

constexpr char32_t LAST_CODE_POINT = U'\U0010FFFF';
/// Below the most that a rich label lays out, with each character twice.
constexpr char32_t CHUNK = 2048;

/// Each character twice in a row, between ideographs, since pairs decide some breaks (flags are two indicators).
std::u32string chunkFrom(char32_t first) {
    std::u32string text = U"一";
    for (char32_t character = first; character < first + CHUNK && character <= LAST_CODE_POINT; ++character) {
        text += character;
        text += character;
        text += U'二';
    }
    return text;
}

class AllCharacters : public WidgetTest {
protected:
    AllCharacters() {
        load(R"(<Column width="120"><Label name="plain" wrap="true" fontSize="20"/>
                <RichLabel name="rich" fontSize="20"/></Column>)");
    }
};

TEST_F(AllCharacters, FindTheirLineBreaks) {
    for (char32_t first = 0; first <= LAST_CODE_POINT; first += CHUNK) {
        const std::u32string text = chunkFrom(first);
        EXPECT_EQ(engine::findLineBreaks(text).size(), text.size()) << std::hex << static_cast<unsigned>(first);
    }
}

TEST_F(AllCharacters, AreLaidOutInPlainAndRichLabels) {
    const auto plain = find<Label>("plain");
    const auto rich = find<RichLabel>("rich");
    for (char32_t first = 0; first <= LAST_CODE_POINT; first += CHUNK) {
        const std::string text = Utf8::encode(chunkFrom(first));
        plain->setText(text);
        rich->setText(text);
        EXPECT_GT(plain->getTextSize().height, 0) << std::hex << static_cast<unsigned>(first);
        EXPECT_GT(rich->getHeight(), 0) << std::hex << static_cast<unsigned>(first);
    }
    director.buildFrame();
}

TEST_F(AllCharacters, AFlagStaysWholeAndTheTextAsTyped) {
    const std::string flag = "\U0001F1E8\U0001F1F3";
    const std::string text = "旗" + flag + "旗\uFFFF旗" + flag;
    const auto plain = find<Label>("plain");
    plain->setText(text);
    find<RichLabel>("rich")->setText("<font color='#ffd060'>" + text + "</font>");
    EXPECT_EQ(plain->getText(), text);
    inspect("Flags");

    const auto breaks = engine::findLineBreaks(U"旗\U0001F1E8\U0001F1F3旗");
    EXPECT_EQ(breaks.at(1), engine::LineBreak::Forbidden);
}

}  // namespace
}  // namespace zel
