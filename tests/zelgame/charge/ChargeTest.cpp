/*
 * Takes the recharge shop from server messages to what the player reads. The rule tests call
 * ChargeRules directly on hand-made goods, while the others push messages in through receive and
 * then look at the controller, its model or the opened window. The goods list has to arrive before
 * openEnter or fastCharge works from it, and a step() runs between opening the window and reading
 * it.
 */
#include <string>
#include <vector>

#include "platform/ui/scroll/ScrollView.h"
#include "protocol/ChargeProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "support/InGame.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/charge/model/ChargeModel.h"
#include "zelgame/charge/view/ChargeView.h"
#include "zelgame/vip/VipDefine.h"

namespace {

// The record comes in by value, so a test can preset fields such as first_gold or attr1 with a
// designated initializer; the four values set here then overwrite theirs. The amount is text in
// hundredths of a yuan, so "600" is 6 yuan.
PayGoodsRecord payGoods(std::string id, std::string amount, std::int64_t gold, PayGoodsRecord more = {}) {
    more.item_id = std::move(id);
    more.item_name = "元宝";
    more.amount = std::move(amount);
    more.gold = gold;
    return more;
}

/// The shelf a player meets: six goods from 6 to 648 yuan.
std::vector<PayGoodsRecord> sampleShelf() {
    std::vector<PayGoodsRecord> goods;
    for (const int yuan : {6, 30, 68, 128, 328, 648})
        goods.push_back(payGoods(std::to_string(yuan), std::to_string(yuan * 100), yuan * 10));
    return goods;
}

}  // namespace

class Charge : public InGame {};

// Missing 100 gold passes over a (60) and picks b (300); d offers the same, so the tie goes to the
// earlier entry. Missing 1000 is more than a to d can cover, so the dearest of them, c, is taken.
// The 9999 gold of e would cover it, but its amount is no number, so it is never chosen.
TEST_F(Charge, FastChargeTakesTheCheapestThatCoversElseTheDearest) {
    const std::vector<PayGoodsRecord> goods{payGoods("a", "600", 60), payGoods("b", "3000", 300),
                                            payGoods("c", "6800", 680), payGoods("d", "3000", 300),
                                            payGoods("e", "lots", 9999)};
    const std::pair<std::int64_t, std::optional<std::string>> cases[] = {
        {100, "b"}, {300, "b"}, {1000, "c"}, {0, std::nullopt}, {-5, std::nullopt}};
    for (const auto& [missing, expected] : cases) {
        const auto chosen = ChargeRules::chooseFastCharge(goods, missing);
        EXPECT_EQ(chosen ? std::optional(chosen->item_id) : std::nullopt, expected) << missing;
    }
    EXPECT_FALSE(ChargeRules::chooseFastCharge({}, 100));
    EXPECT_FALSE(ChargeRules::chooseFastCharge({payGoods("x", "99999999", 100)}, 50).has_value() &&
                 ChargeRules::chooseFastCharge({payGoods("x", "99999999", 100)}, 50)->gold < 100);
}

// Outside a merge the state is 2, and the badge shows only until the goods are paid for; with a
// plus_gold of 6 the bonus drops from 60 to 6 after that payment, and without plus_gold there is
// none. In a merge the bonus is 60, matching the goods' gold and not the plus_gold of 50, and
// paying only moves the state from 0 to 1.
TEST_F(Charge, TheBonusAreaOfACell) {
    struct Case {
        PayGoodsRecord goods;
        bool paid, merge;
        int state;
        bool badge;
        std::optional<std::int64_t> bonus;
    } cases[] = {
        {payGoods("a", "600", 60, {.first_gold = 60}), false, false, 2, true, std::nullopt},
        {payGoods("a", "600", 60, {.first_gold = 60, .plus_gold = 6}), false, false, 2, true, 60},
        {payGoods("a", "600", 60, {.first_gold = 60, .plus_gold = 6}), true, false, 2, false, 6},
        {payGoods("a", "600", 60, {.first_gold = 60}), true, false, 2, false, std::nullopt},
        {payGoods("a", "600", 60, {.plus_gold = 50}), false, true, 0, false, 60},
        {payGoods("a", "600", 60, {.plus_gold = 50}), true, true, 1, false, 60},
    };
    for (const Case& entry : cases) {
        const auto bonus = ChargeRules::bonusOf(entry.goods, entry.paid, entry.merge);
        EXPECT_EQ(bonus.state, entry.state);
        EXPECT_EQ(bonus.showsDoubleBadge, entry.badge);
        EXPECT_EQ(bonus.bonusGold, entry.bonus);
    }
}

TEST_F(Charge, TheListKeepsThisBuildsGoodsAndShowsThemLastFirst) {
    std::vector<PayGoodsRecord> goods;
    for (int at = 1; at <= 7; ++at) goods.push_back(payGoods(std::to_string(at), std::to_string(at * 600), at * 60));
    goods.push_back(payGoods("fund", "9800", 980, {.attr1 = "outside_funds"}));
    goods.push_back(payGoods("other", "600", 60, {.attr3 = "A"}));
    receive(SC_PAY_GOODS_LIST{goods});
    receive(SC_HAS_PAID_GOODS{{"2"}});
    EXPECT_EQ(ChargeController::getModel().getGoodsList().size(), 8U);
    EXPECT_EQ(ChargeController::getModel().getGoodsShowList().size(), 7U);

    // Nine goods came in, eight are kept and seven are shown. The seventh, "4200" for 420 gold,
    // heads the window, and at three cells a row the third row fills only cell1.
    ChargeController::get().openEnter();
    step();
    EXPECT_EQ(lastSent<CS_PAY_GOODS_LIST>().ID, CS_PAY_GOODS_LIST::ID);
    inspect<ChargeView>("seven");
    EXPECT_TRUE(showsText("￥42  420元宝"));
    EXPECT_FALSE(isVisible("gdGoods/2/cell2"));
}

TEST_F(Charge, WithoutAPlatformLoginFastChargeOnlyTells) {
    receive(SC_PAY_GOODS_LIST{{payGoods("1", "600", 60), payGoods("2", "3000", 300)}});
    // The 60 gold goods fall short of 100, so the 300 gold ones are chosen, and their "3000" reads
    // as 30 yuan in the message.
    ChargeController::get().fastCharge(100);
    EXPECT_TRUE(showsText("跳转充值30元"));
}

TEST_F(Charge, TheMergeBulletinWaitsForItsTextAndTheMergeActivity) {
    EXPECT_FALSE(ChargeController::get().checkMergeBulletin());
    receive(SC_MERGE_BULLETIN{.title = "本服即将与青岚二服合并",
                              .message = "<font color='#ffd36b'>合并时间：1月8日10:00</font><br/>"
                                         "合并前一小时起停止登录，请提前下线。<br/>"
                                         "合服后角色、物品、宠物与帮派均会保留；同名的角色与帮派可免费改名一次。<br/>"
                                         "合服当天起开启合服庆典、合服充值等活动，敬请期待！"});
    EXPECT_TRUE(ChargeController::get().checkMergeBulletin());
    game().ui().open<MergeBulletinView>();
    step();
    inspect<MergeBulletinView>();
    game().ui().close<MergeBulletinView>();
    // Going back to the login drops the bulletin received above.
    ChargeController::get().backLogin();
    EXPECT_FALSE(ChargeController::get().checkMergeBulletin());
}

TEST_F(Charge, TheVipStripShowsTheWayToTheNextLevelAndItsMarkAtTheHighest) {
    receive(SC_PAY_GOODS_LIST{sampleShelf()});
    receive(SC_VIP_INFO{.level = 3, .exp = 1500});
    ChargeController::get().openEnter();
    step();
    inspect<ChargeView>("middle_vip");
    EXPECT_EQ(widget<zel::ScrollView>("gdGoods").getScrollLimit(), 0) << "the six goods stand in two whole rows";
    EXPECT_EQ(textOf("labExp"), "1500/2000");
    EXPECT_TRUE(showsText("再获得500点VIP经验可升至VIP4"));
    EXPECT_FALSE(isVisible("maxMark"));
    game().ui().close<ChargeView>();

    // At the top level there is no next step to measure, so the mark replaces the progress bar.
    receive(SC_VIP_INFO{.level = VipDefine::VipMaxLv, .exp = 999999});
    ChargeController::get().openEnter();
    step();
    inspect<ChargeView>("highest_vip");
    EXPECT_TRUE(isVisible("maxMark"));
    EXPECT_FALSE(isVisible("progress"));
}
