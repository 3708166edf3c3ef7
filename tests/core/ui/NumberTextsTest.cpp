/*
 * Checks the short texts for numbers, row by row, with each row giving one number in four forms.
 * The rows sit at the bounds where a form changes its unit or its rounding.
 */
#include <gtest/gtest.h>

#include "core/ui/NumberTexts.h"

namespace {

TEST(NumberTexts, EachFormChangesUnitAtItsOwnBounds) {
    const struct {
        std::int64_t number;
        std::string_view count, withDot, fightShow, fightText;
    } cases[] = {
        {-20'000, "-20000", "-20000", "-20000", "-20000"},
        {9'999, "9999", "9999", "9999", "9999"},
        {10'000, "1万", "1.00万", "10000", "10000"},
        {10'001, "1万", "1.00万", "10001", "2万"},
        {12'345, "1.2万", "1.23万", "12345", "2万"},
        {999'999, "99.9万", "100.00万", "999999", "100万"},
        {1'005'000, "100万", "100.50万", "100万", "101万"},
        {100'000'000, "1亿", "1.00亿", "1.00亿", "10000万"},
        {159'000'000, "1.5亿", "1.59亿", "1.59亿", "1.59亿"},
        {12'345'678'901, "123亿", "123.46亿", "123.46亿", "123.46亿"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(NumberTexts::toChangeNumber(row.number), row.count);
        EXPECT_EQ(NumberTexts::toChangeNumberWithDot(row.number), row.withDot);
        EXPECT_EQ(NumberTexts::toChangeFightShow(row.number), row.fightShow);
        EXPECT_EQ(NumberTexts::getFightText(row.number), row.fightText);
    }
}

TEST(NumberTexts, NumeralsAndIconsExistOnlyInTheirRange) {
    EXPECT_EQ(NumberTexts::toChineseNumber(0), "零");
    EXPECT_EQ(NumberTexts::toChineseNumber("12"), "十二");
    // Joining the three texts checks at once that all are empty.
    EXPECT_EQ(NumberTexts::toChineseNumber(21) + NumberTexts::toChineseNumber(-1) + NumberTexts::toChineseNumber("x"),
              "");
    EXPECT_EQ(NumberTexts::toChangeFntPoint(12.5), "12d5");
}

}  // namespace
