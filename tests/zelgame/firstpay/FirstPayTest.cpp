/*
 * Drives the first-recharge and daily gift windows through a running game, with the server's part
 * played by hand. A received SC_FIRST_PAY_INFO sets what is paid and claimed, while daypay,
 * openTime and sex are written straight into the shared player and game data. Clicks on the
 * windows are then judged by the requests sent, the windows left open, the texts shown and the
 * preferences stored. Some tests leave the windows aside and check the day count and the gift
 * tables themselves.
 */
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "core/GameConsts.h"
#include "core/ui/QualityLooks.h"
#include "core/utils/Time.h"
#include "platform/base/Preferences.h"
#include "protocol/FirstPayProtocol.h"
#include "protocol/SysProtocol.h"
#include "schema/firstpay.h"
#include "schema/item_data.h"
#include "schema/task.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/charge/view/ChargeView.h"
#include "zelgame/firstpay/FirstPayController.h"
#include "zelgame/firstpay/FirstPayEvents.h"
#include "zelgame/firstpay/model/FirstPayModel.h"
#include "zelgame/firstpay/view/ChargeGiftViews.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"

class FirstPay : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        openAllFunctions();
    }

    FirstPayController& controller() { return FirstPayController::get(); }
};

TEST_F(FirstPay, TheEntryFollowsThePaymentsAndTheClaims) {
    const std::int64_t now = GameData::get().getServerTime();
    // info holds, in order, first_pay, first_pay_award, the daily claim and the time of the first
    // recharge; daypay is what was paid today. With the first gift claimed, the entry stays shut
    // on the day of the recharge, opens two days later, and shuts again once the daily claim is 1,
    // unless daypay is 0.
    struct Case {
        SC_FIRST_PAY_INFO info;
        std::int64_t daypay;
        bool isOpen;
    } cases[] = {
        {{0, 0, 0, 0}, 0, true},
        {{1, 0, 0, now}, 600, true},
        {{1, 1, 0, now}, 600, false},              // claimed on the day of the first recharge
        {{1, 1, 0, now - 2 * 86400}, 600, true},   // a later day: the daily gifts
        {{1, 1, 1, now - 2 * 86400}, 600, false},  // and those claimed too
        {{1, 1, 1, now - 2 * 86400}, 0, true},
        {{7, 9, 0, 0}, 0, true},  // unknown states count as 0
    };
    for (const Case& entry : cases) {
        MainPlayData::get().daypay = entry.daypay;
        receive(entry.info);
        EXPECT_EQ(controller().isOpen(), entry.isOpen) << entry.info.first_pay << entry.info.first_pay_award;
    }
    // The last case left the unknown state 7, which must not pass for a recharge made.
    EXPECT_FALSE(controller().isFirstPay());
}

TEST_F(FirstPay, TheServerDayChoosesTheDailyBand) {
    const std::int64_t opening = Time::toStamp({.year = 2026, .month = 3, .day = 1, .hour = 20});
    const auto dayOf = [&](int days, int hour) {
        return FirstPayModel::serverDay(Time::toStamp({.year = 2026, .month = 3, .day = 1 + days, .hour = hour}),
                                        opening);
    };
    // Calendar days are counted, not spans of 24 hours: 01:00 on 2 March is only five hours after
    // the opening at 20:00, yet already day 2.
    EXPECT_EQ(dayOf(0, 21), 1);
    EXPECT_EQ(dayOf(1, 1), 2);
    EXPECT_EQ(dayOf(7, 12), 8);
    // Day 1 has no band, so a caller must expect null; day 8 and day 500 both get a band whose
    // lv_max is 99999.
    EXPECT_EQ(FirstPayModel::dailyBand(1), nullptr);
    EXPECT_EQ(FirstPayModel::dailyBand(2)->lv_max, 2);
    EXPECT_EQ(FirstPayModel::dailyBand(8)->lv_max, 99999);
    EXPECT_EQ(FirstPayModel::dailyBand(500)->lv_max, 99999);
}

TEST_F(FirstPay, AManAndAWomanSeeTheirOwnFashion) {
    // Opened a day ago, the server is on day 2, which has a daily band for the second window where
    // day 1 has none.
    GameData::get().openTime = GameData::get().getServerTime() - 86400;
    for (const int sex : {GameConsts::SEX_MAN, GameConsts::SEX_WOMAN}) {
        MainPlayData::get().sex = sex;
        controller().openEnterFirstPay();
        step();
        inspect<ChargeGiftView>(sex == GameConsts::SEX_MAN ? "man" : "woman");
        EXPECT_TRUE(showsText(sex == GameConsts::SEX_MAN ? "流云裳" : "流云裳（女）"));
        click("btn_close");
        // The daily gifts are the same for both.
        controller().openEnterDailyPay();
        step();
        inspect<DailyChargeView>(sex == GameConsts::SEX_MAN ? "man" : "woman");
        click("btn_close");
    }
}

// What the window sells as the first recharge's own is nothing that the story hands every newcomer anyway.
TEST_F(FirstPay, TheGiftsOwnWeaponIsNoneThatTheStoryGives) {
    GameData::get().openTime = GameData::get().getServerTime() - 86400;
    controller().openEnterFirstPay();
    step();
    // Each task's awards are looked up as items, and those without item data or not of the type
    // PlayerEquip are passed over, since only equipment could repeat the weapon.
    for (const TaskRow& task : conf(table::task)) {
        for (const RewardRecord& award : task.award) {
            const auto item = ConfigManager::getItemData(award.tid);
            if (!item || item->type != BagDefine::ItemType::PlayerEquip) continue;
            EXPECT_FALSE(showsText(item->name)) << "task " << task.id << " gives " << item->name;
        }
    }
    // Finding the weapon's name proves the window was up, as the checks above would also pass on
    // an empty screen.
    EXPECT_TRUE(showsText("赤霞长剑"));
}

// A gift's title names it in the colour of its quality, the colour of the plate its cell stands on: a purple name on
// an orange plate, or a blue one on green, says two qualities of one item.
TEST_F(FirstPay, EachGiftIsNamedInTheColourOfTheQualityItsCellShows) {
    std::vector<std::pair<int, std::string>> gifts;
    for (const FirstPayAward& gift : conf(table::first_pay_data).find(1)->award_yb)
        gifts.emplace_back(gift.tid, gift.item_title);
    for (const DayPayDataRow& band : conf(table::day_pay_data)) {
        for (const DayPayAward& gift : band.pay10_award1) gifts.emplace_back(gift.tid, gift.item_title);
    }
    ASSERT_GE(gifts.size(), 6U + 5U);
    for (const auto& [tid, title] : gifts) {
        const auto item = ConfigManager::getItemData(tid);
        ASSERT_TRUE(item) << tid;
        const auto colour = Quality::PropNameColor.at(item->defaultcolor);
        // The title has to match to the letter, markup included, so a changed item name or
        // defaultcolor needs the gift's item_title changed too.
        EXPECT_EQ(title, fmt::format("<font color={}>{}</font>", colour, item->name)) << item->name;
    }
}

TEST_F(FirstPay, AClaimedGiftWindowClosesItselfAndBringsThePromptBack) {
    receive(SC_FIRST_PAY_INFO{1, 0, 0, GameData::get().getServerTime()});
    Heard<Event::SHOW_GET_PROP_NOTIFI> shown;
    controller().openEnterFirstPay();
    step();
    click("charge");
    EXPECT_EQ(sent<CS_FIRST_PAY>().size(), 1U);
    receive(SC_FIRST_PAY_INFO{1, 1, 0, GameData::get().getServerTime()});
    step();
    EXPECT_FALSE(isOpen<ChargeGiftView>());
    EXPECT_EQ(shown.size(), 1U);
    controller().openEnterFirstPay();
    step();
    EXPECT_FALSE(isOpen<ChargeGiftView>());
    EXPECT_TRUE(showsText("首充奖励已领取"));
}

TEST_F(FirstPay, OnlyTheFirstClosingResumesTheMainTask) {
    // The mark is kept under the player's id, so each player has their own; closing the window
    // sets it to "1".
    const std::string key = MainPlayData::get().getPlayerId() + "ChargeGift";
    controller().openEnterFirstPay();
    step();
    click("btn_close");
    EXPECT_EQ(game().preferences().getString(key), "1");
    game().preferences().setString(key, "2");  // anything but "1" counts as "0"
    controller().openEnterFirstPay();
    step();
    click("btn_close");
    EXPECT_EQ(game().preferences().getString(key), "1");
}

TEST_F(FirstPay, TheDailyWindowClaimsOnceSomethingIsPaidToday) {
    receive(SC_FIRST_PAY_INFO{1, 1, 0, 0});
    GameData::get().openTime = GameData::get().getServerTime() - 3 * 86400;
    controller().openEnterDailyPay();
    step();
    inspect<DailyChargeView>("day4");
    // Each gift says what it is good for: not the day's name, once for every cell.
    std::set<std::string> captions;
    // The set drops repeats, so five captions in it mean that all five differ.
    for (int cell = 1; cell <= 5; ++cell) captions.insert(textOf(fmt::format("award{}/labDesc", cell)));
    EXPECT_EQ(captions.size(), 5U);
    // daypay is written before the event that announces it, so whoever reads the sum on hearing
    // the event finds 600.
    MainPlayData::get().daypay = 600;
    fireGlobalEvent(Event::UpdateDayPay{});
    click("charge");
    EXPECT_EQ(sent<CS_DAY_FIRST_PAY>().size(), 1U);
    receive(SC_FIRST_PAY_INFO{1, 1, 1, 0});
    step();
    EXPECT_FALSE(isOpen<DailyChargeView>());
    controller().openEnterDailyPay();
    EXPECT_TRUE(showsText("活动已结束"));
}

TEST_F(FirstPay, EachGiftWindowClaimsOnceUntilItsAnswerOrRefusalAndNeverAfterATimeOutAlone) {
    const std::int64_t now = GameData::get().getServerTime();
    GameData::get().openTime = now - 3 * 86400;
    MainPlayData::get().daypay = 600;
    // unclaimed serves twice: it puts the gift on offer, and received again later it stands for
    // the answer to a claim. claims counts one request type, so the first case's requests do not
    // enter the second's count.
    struct Case {
        SC_FIRST_PAY_INFO unclaimed;
        std::function<void()> open;
        std::function<std::size_t()> claims;
        int packetId;
    } cases[] = {
        {{1, 0, 0, now},
         [this] { controller().openEnterFirstPay(); },
         [this] { return sent<CS_FIRST_PAY>().size(); },
         CS_FIRST_PAY::ID},
        {{1, 1, 0, now - 3 * 86400},
         [this] { controller().openEnterDailyPay(); },
         [this] { return sent<CS_DAY_FIRST_PAY>().size(); },
         CS_DAY_FIRST_PAY::ID},
    };
    for (const Case& claim : cases) {
        receive(claim.unclaimed);
        claim.open();
        step();
        click("charge");
        click("charge");
        // Time alone must not free the button, as the first claim may still be answered.
        advance(std::chrono::seconds(30));
        click("charge");
        EXPECT_EQ(claim.claims(), 1U) << claim.packetId;
        receive(SC_SYS_ERROR{.packet_id = claim.packetId, .text_id = 33});
        click("charge");
        EXPECT_EQ(claim.claims(), 2U) << "a refusal frees the button";
        receive(claim.unclaimed);
        click("charge");
        EXPECT_EQ(claim.claims(), 3U) << "so does the state that answers a claim";
        // Both windows have a button named "charge", so neither may be left open for the next
        // case.
        game().ui().close<ChargeGiftView>();
        game().ui().close<DailyChargeView>();
    }
}

TEST_F(FirstPay, TheAdvertClosesTenSecondsAfterEachOpening) {
    // The second round shows that the ten seconds start anew: still open after 9, gone after 11.
    for (int round = 0; round < 2; ++round) {
        controller().openAdboardFirstPay();
        step();
        if (round == 0) inspect<ChargeGiftAdboardView>();
        advance(std::chrono::seconds(9));
        EXPECT_TRUE(isOpen<ChargeGiftAdboardView>());
        advance(std::chrono::seconds(2));
        EXPECT_FALSE(isOpen<ChargeGiftAdboardView>());
    }
}

TEST_F(FirstPay, LeavingTheRechargeWindowBeforeTheFirstRechargeShowsTheAdvertOnceADay) {
    // A failed ASSERT leaves only the lambda, so the test itself goes on after it.
    const auto leaveTheRechargeWindow = [this] {
        ChargeController::get().openEnter();
        step();
        click("btn_close");
        step();
        ASSERT_FALSE(isOpen<ChargeView>());
    };
    receive(SC_FIRST_PAY_INFO{});
    leaveTheRechargeWindow();
    EXPECT_TRUE(isOpen<ChargeGiftAdboardView>());
    game().ui().close<ChargeGiftAdboardView>();
    leaveTheRechargeWindow();
    EXPECT_FALSE(isOpen<ChargeGiftAdboardView>()) << "once a day";

    GameData::get().serverTimeOffset += Time::DAY;  // the next day
    receive(SC_FIRST_PAY_INFO{.first_pay = 1, .first_pay_time = GameData::get().getServerTime()});
    leaveTheRechargeWindow();
    EXPECT_FALSE(isOpen<ChargeGiftAdboardView>()) << "not after the first recharge";
    // The opening refused just above has not used up the day's advert, which is still shown once
    // the state goes back to no recharge.
    receive(SC_FIRST_PAY_INFO{});
    leaveTheRechargeWindow();
    EXPECT_TRUE(isOpen<ChargeGiftAdboardView>()) << "the next day";
}
