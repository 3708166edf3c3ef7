/*
 * Pins exact results of the text, number, sorting, URL and time helpers, mostly as literal inputs
 * beside literal outputs. The time tests build their moments from digit strings with
 * getTimeByString, so that parser stands behind nearly every date checked here. Those strings are
 * read as local time, which is why the test about clock changes sets its own zone first.
 */
#include <gmock/gmock.h>

#include "common/TimeZone.h"
#include "core/utils/Common.h"
#include "core/utils/Time.h"
#include "core/utils/Url.h"
#include "core/utils/Utility.h"

using testing::ElementsAre;

TEST(Split, OneDropsEmptyPiecesAndTheOtherKeepsThem) {
    // Each character of the second argument separates by itself; "#&" is not matched as a whole.
    EXPECT_THAT(utility::split("#a#&b&", "#&"), ElementsAre("a", "b"));
    EXPECT_THAT(utility::split("", ","), ElementsAre());
    EXPECT_THAT(Common::split("a&&b&", "&"), ElementsAre("a", "", "b", ""));
    // The third argument caps the number of pieces and drops the rest, while a cap above the count
    // changes nothing.
    EXPECT_THAT(Common::split("a&b&c", "&", 1), ElementsAre("a"));
    EXPECT_THAT(Common::split("a&b", "&", 5), ElementsAre("a", "b"));
}

TEST(TextHelpers, CountAndCutByCharacter) {
    // The total counts characters, not bytes: this text is 5 characters but 9 bytes in UTF-8.
    EXPECT_THAT(utility::GetStringWordNum("中文1aZ"), testing::FieldsAre(5, 1, 2));
    EXPECT_EQ(utility::convertCNStrVertical("小A狐"), "小\nA\n狐");
}

TEST(NumberHelpers, RoundHalvesUpAndCountBegunPeriods) {
    // Halves go towards positive infinity, whereas std::round would give -3.
    EXPECT_EQ(Common::Rounding(-2.5), -2);
    EXPECT_EQ(Common::Rounding(2.5), 3);
    // The lowest bit comes first, so 6, binary 110, reads 0, 1, 1.
    EXPECT_THAT(Common::converIntToBin(6), ElementsAre(0, 1, 1));
    EXPECT_EQ(utility::getClearCdHost(121, 0), 2);
    EXPECT_EQ(utility::getClearCdHost(0, 500), 0);
}

TEST(BubbleSort, AStrictComparatorSwapsEqualNeighbours) {
    std::vector<std::string> words{"bb", "a1", "c", "a2"};
    // A pair stays put only if the comparator returns true, so a1 and a2 trade places when they
    // meet. With <= they would keep their order.
    Common::bubbleSort(words, [](const auto& a, const auto& b) { return a[0] < b[0]; });
    EXPECT_THAT(words, ElementsAre("a2", "a1", "bb", "c"));
}

TEST(Url, EncodingSurvivesTheRoundTrip) {
    const std::string text = "a b~&+\n中";
    // A newline is written as CR LF, so decoding has to fold %0D%0A back into one newline for the
    // round trip to hold.
    EXPECT_EQ(Url::urlEncode(text), "a+b~%26%2B%0D%0A%E4%B8%AD");
    EXPECT_EQ(Url::urlDecode(Url::urlEncode(text)), text);
    // Broken escapes pass through unchanged, both %zz and the cut-off %4, while %4a becomes J.
    EXPECT_EQ(Url::urlDecode("%zz%4a%4"), "%zzJ%4");
    EXPECT_EQ(Url::makeURL("u", {{"a", "1&2"}, {"b", ""}}), "u?a=1%262&b=");
}

TEST(Time, DaysEndAtLocalMidnight) {
    const auto lastSecond = Time::getTimeByString("20251231235959");
    EXPECT_EQ(Time::getNextDayZeroTime(lastSecond), lastSecond + 1);
    // Fields left out at the end of the digits are zero, so eight digits mean midnight.
    EXPECT_EQ(Time::getZeroTime(lastSecond), Time::getTimeByString("20251231"));
    EXPECT_FALSE(Time::IsSameDate(lastSecond, lastSecond + 1));
    EXPECT_EQ(Time::getTimeDesc(Time::getTimeByString("202601040905")), "2026年1月4日 09时05分(星期日)");
}

TEST(Time, DaysAndMomentsAreWrittenOneWayWithTwoDigitFields) {
    const auto moment = Time::getTimeByString("20260107091003");
    EXPECT_EQ(Time::timestampToDate(moment), "2026/01/07");
    EXPECT_EQ(Time::timestampToDateTime(moment), "2026/01/07 09:10");
    EXPECT_EQ(Time::timestampToDateTime(moment, true), "2026/01/07 09:10:03");
    EXPECT_EQ(Time::dateText({.year = 2026, .month = 12, .day = 31}), "2026/12/31");
}

TEST(Time, TheDayOfTheStartIsDayOneAndEachMidnightBeginsTheNext) {
    const auto start = Time::getTimeByString("20251231220000");
    EXPECT_EQ(Time::dayNumberSince(start, start), 1);
    EXPECT_EQ(Time::dayNumberSince(start, Time::getTimeByString("20251231235959")), 1);
    EXPECT_EQ(Time::dayNumberSince(start, Time::getTimeByString("20260101")), 2);
    // Midnights are counted, not spans of 24 hours: only 62 hours have passed, but three midnights
    // make this day 4.
    EXPECT_EQ(Time::dayNumberSince(start, Time::getTimeByString("20260103120000")), 4);
}

TEST(Time, DaysAreCalendarDaysAlsoWhereTheClockIsPutForwardOrBack) {
    const TimeZone zone("Europe/Berlin");
    // 31 March 00:30 lies 263.5 hours after the midnight that began this day, so dividing by 24
    // would give day 11 instead of 12.
    const auto start = Time::getTimeByString("20250320100000");
    // The night of 30 March has 23 hours, that of 26 October 25.
    const std::pair<const char*, int> days[] = {
        {"20250330233000", 11},  {"20250331003000", 12},  {"20251026003000", 221},
        {"20251026233000", 221}, {"20251027003000", 222},
    };
    for (const auto& [time, day] : days)
        EXPECT_EQ(Time::dayNumberSince(start, Time::getTimeByString(time)), day) << time;
    // That day's midnight plus 86400 seconds would land on 01:00.
    EXPECT_EQ(Time::getNextDayZeroTime(Time::getTimeByString("20250330120000")), Time::getTimeByString("20250331"));
}

TEST(Time, DurationsReadAsPlayersExpect) {
    // The largest unit does not carry over, so 3600 seconds read 60:00 in minutes and seconds.
    // With true, getFormatTimes leaves out zero units: 3605 has no minutes part.
    const std::pair<std::string, const char*> cases[] = {
        {Time::getHMSByTime(360000), "100:00:00"},
        {Time::getHMSByTime2(3599), "59:59"},
        {Time::getMSByTime(3600), "60:00"},
        {Time::getTimeInShow(3 * 3600), "3小时"},
        {Time::getTimeInShow(0), "0秒"},
        {Time::getRemainTime(100, 10), "0时1分30秒"},
        {Time::getRemainTime2(90061), "1天1小时"},
        {Time::getRemainTime3(3661), "01时01分"},
        {Time::getRemainTime4(3661), "1时01分"},
        {Time::getFormatTimes(3605, true), "01时05秒"},
        {Time::getFormatTimes(65), "0天0时01分05秒"},
        {Time::getTimePassDesc(0, 59), "刚刚"},
        {Time::getTimePassDesc(1, 0), ""},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // Days round down and the other fields stay positive: -86400 + 86399 = -1.
    EXPECT_THAT(Time::getDHMSByTime(-1), testing::FieldsAre(-1, 23, 59, 59));
}
