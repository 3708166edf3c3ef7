/*
 * Parses markup into runs and compares them through a compact text form, so one table can cover
 * content, colour, alignment and links. The other tests send escaped and malformed text through
 * the parser and check that nothing is lost or misread.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/base/Utf8.h"
#include "platform/ui/rich/Markup.h"

namespace zel {
namespace {

std::string describeRuns(std::string_view source) {
    const Markup markup = parseMarkup(source);
    std::string text;
    for (const MarkupRun& run : markup.runs) {
        text += run.kind == MarkupRun::Kind::Break ? "[br" : run.kind == MarkupRun::Kind::Picture ? "[img " : "[";
        text += run.content;
        if (run.style.color) text += fmt::format(" #{:06x}", *run.style.color);
        // Picks the letter by the enum's number, so the expectations depend on the order left,
        // centre, right.
        if (run.style.align) text += fmt::format(" {}", "LCR"[static_cast<int>(*run.style.align)]);
        // A run holds an index into the markup's links; at() throws if that index is out of range.
        if (run.style.link) text += " ->" + markup.links.at(*run.style.link);
        text += "]";
    }
    return text;
}

TEST(Markup, IsReadLeniently) {
    // Unclosed tags stay in force to the end, stray closing tags vanish, and unknown tags remain
    // as text. A picture ignores the colour of the font around it and takes only its own.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"bare 文字", "[bare 文字]"},
        {"<font color = '#00de2b'>a</font>b", "[a #00de2b][b]"},
        {"<text align = center ><font color= #FF0000>a</font>b</text>c", "[a #ff0000 C][b C][c]"},
        {"<font color=\"#010203\">a<br/>b\r\nc", "[a #010203][br #010203][b #010203][br #010203][c #010203]"},
        {"<font color=#ff0000><img src=faces/f001.png/></font>", "[img faces/f001.png]"},
        {"<img color='#ffffff' src='a b.png'/>", "[img a b.png #ffffff]"},
        {"<font touch='true' value='3&#12>4'>[剑]</font>", "[[剑] ->3&#12>4]"},
        {"<font color='red' size=3>a</font></font></text>b", "[ab]"},
        {"1<2 <b>x</b> &#60; &lt; <font color", "[1<2 <b>x</b> &#60; < <font color]"},
        {"<font <font color=#000001>a", "[<font ][a #000001]"},
    };
    for (const auto& [source, runs] : cases) EXPECT_EQ(describeRuns(source), runs) << source;
}

TEST(Markup, EscapedTextCanNeitherOpenATagNorLeaveAnAttribute) {
    // Holds a closing tag, both kinds of quote and a ready-made entity. It is used as attribute
    // and as content, and both must come back unchanged.
    const std::string written = "</font><img src='x.png'/>' touch=\"true\" &lt;";
    const std::string escaped = escapeMarkup(written);
    const Markup markup = parseMarkup("<font touch='true' value='" + escaped + "'>" + escaped + "</font>");
    // Stops the test here on a wrong count, since the next line reads the first run.
    ASSERT_EQ(markup.runs.size(), 1U);
    EXPECT_EQ(markup.runs[0].content, written);
    EXPECT_EQ(markup.links, std::vector{written});
}

TEST(Markup, FloodsAndBrokenBytesGiveValidText) {
    for (const std::string_view piece : {"<", "<font>", "<font a='", "\xE4\xB8", "&"}) {
        std::string source;
        while (source.size() < 100'000) source += piece;
        // The trailing "end" must survive even when the last tag or quote was never closed.
        const std::string text = parseMarkup(source + "end").plainText();
        EXPECT_TRUE(Utf8::isValid(text)) << piece;
        EXPECT_TRUE(text.ends_with("end")) << piece;
    }
}

}  // namespace
}  // namespace zel
