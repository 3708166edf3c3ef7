/*
 * Checks which keywords a loaded list yields and how matches in a text are masked and counted.
 */
#include <gtest/gtest.h>

#include "platform/ui/filter/WordFilterUtil.h"

namespace zel {
namespace {

TEST(WordFilter, MasksEveryCharacterOfEveryKeyword) {
    WordFilterUtil words;
    // The byte order mark, blank lines and spaces around words must not become part of a keyword.
    words.loadKeywords("\xEF\xBB\xBF外挂\r\n\n gm \nabcd\nbc\ncde\n", "\n");
    const struct {
        std::string_view text, masked;
        int count;
    } cases[] = {
        {"", "", 0},         {"你好 g m", "你好 g m", 0}, {"卖外挂，找GM", "卖**，找**", 2},
        {"abcx", "a**x", 1}, {"xabcdex", "x*****x", 1},   {"\xFFgmgm", "\uFFFD****", 2},
    };
    for (const auto& [text, masked, count] : cases) {
        EXPECT_EQ(words.filter(text).text, masked);
        EXPECT_EQ(words.filter(text).count, count) << text;
    }
}

TEST(WordFilter, ANewListReplacesTheOld) {
    WordFilterUtil words;
    EXPECT_EQ(words.filter("old").count, 0);
    words.loadKeywords("old", "|");
    // Empty entries are skipped; "new" and "er" together mask "newer".
    words.loadKeywords("new||er|", "|");
    EXPECT_EQ(words.filter("old newer").text, "old *****");
}

}  // namespace
}  // namespace zel
