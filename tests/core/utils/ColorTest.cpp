/*
 * Pins which colour is picked out of free text, what is refused, and the tag around red text.
 */
#include <gtest/gtest.h>

#include "core/utils/Color.h"

TEST(ColorTexts, TheFirstHexadecimalOrElseDecimalColourAnywhereCounts) {
    // In the second row the hexadecimal colour beats the earlier 1,2,3, #12 is too short to count,
    // and the trailing 80 is dropped.
    const std::pair<const char*, engine::Color> cases[] = {
        {"#FC1b1B", engine::Color::rgb(252, 27, 27)},
        {"1,2,3 #12 color: #00de2b80;", engine::Color::rgb(0, 222, 43)},
        {"7, 10,222,300,4", engine::Color::rgb(10, 222, 300)},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(Color::parseStr(text), color) << text;
    for (const char* text : {"", "0, 222, 43", "1,2,", "#12345", "#-12345"})
        EXPECT_ANY_THROW(Color::parseStr(text)) << text;
    EXPECT_EQ(Color::getRedTxt("5"), "<font color='#e56c5b'>5</font>");
}
