#include "core/managers/ConfigManager.h"
#include "core/net/Net.h"
#include "core/utils/Lang.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "live/support/RequestsHeard.h"
#include "platform/base/Numbers.h"
#include "protocol/ExchangeProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SysProtocol.h"
#include "schema/equip_data.h"
#include "schema/player_artifact_data.h"
#include "texts/common.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/model/ForgingModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/ShopModel.h"

namespace {

constexpr int WORKED_SWORD = 26010002;
constexpr int WORKED_STONE = 2030001;
constexpr int ATTACK_GEM_1 = 35010001;

class Smithy : public AgainstServer {
protected:
    Smithy() : AgainstServer(Link::Sockets) {}

    void wearNew(int tid) {
        gm(fmt::format("item {} 1", tid));
        advance(1s);
        BagController::get().reqOnEquip(BagModel::get().getItemByTid(tid)->getId());
        advance(1s);
    }
};

TEST_F(Smithy, TheWeaponIsStrengthenedAndTheServerKeepsItsLevelAndGems) {
    gm("all");
    gm(fmt::format("item {} 99", WORKED_STONE));
    wearNew(WORKED_SWORD);
    ForgingController::get().openEnter();
    advance(1s);
    for (int attempt = 0; attempt < 6 && BagModel::get().getStrengLevelByPos(1) < 3; ++attempt) {
        click("streng");
        advance(1s);
    }
    EXPECT_GE(BagModel::get().getStrengLevelByPos(1), 1);
    gm("strength 1 2 300");
    advance(1s);
    EXPECT_TRUE(isVisible("btnQuickStreng")) << "a full blessing offers the one-key strengthening";
    click("btnQuickStreng");
    advance(1s);
    EXPECT_EQ(BagModel::get().getStrengLevelByPos(1), 3);
    click("btn_close");

    gm(fmt::format("item {} 3", ATTACK_GEM_1));
    advance(2s);
    CharacterController::get().openSubView(CharacterDefine::ViewIndex::Gem);
    advance(1s);
    click("wt1");
    advance(1s);
    click("ware");
    advance(1s);
    const int inlaid = EquipGemController::getModel().getHoleVo(1, 1)->getGemTid();
    EXPECT_GE(inlaid, ATTACK_GEM_1) << "the best gem of the bag, listed first";

    returnToLogin();
    logIn("first");
    advance(2s);
    EXPECT_EQ(BagModel::get().getStrengLevelByPos(1), 3);
    EXPECT_EQ(EquipGemController::getModel().getHoleVo(1, 1)->getGemTid(), inlaid);
}

// The suit that every slot has reached gives the attributes of its row, as the show window and the weapon's total in
// the appearance window say it does: reaching +3 adds the row of +3 beside what the slots' own levels add (the first
// row, of no suit yet, is not activated).
TEST_F(Smithy, AReachedSuitGivesTheAttributesOfItsRow) {
    using AttributeConsts::UPDATE_ATTACK;
    gm("all");
    gm("strengthall 2");
    advance(1s);
    const std::int64_t before = MainPlayData::get().attack;
    gm("strengthall 3");
    advance(1s);
    std::int64_t slotsGain = 0;
    for (const EquipStrengthRow& slot : conf(table::player_equipstr_data)) {
        const auto attackAt = [&slot](int level) {
            const StrengthLevel& row = nth(slot.lvs, level);
            return row.base_attr_index == UPDATE_ATTACK ? row.base_attr_val : 0;
        };
        slotsGain += attackAt(3) - attackAt(2);
    }
    const auto suitAttack = [](int row) {
        std::int64_t attack = 0;
        for (const auto& attribute : conf(table::player_artifact_data).find(row)->artifact) {
            if (attribute.type == UPDATE_ATTACK) attack += attribute.value;
        }
        return attack;
    };
    ASSERT_GT(suitAttack(2), 0);
    EXPECT_EQ(MainPlayData::get().attack - before, slotsGain + suitAttack(2));
}

// A stone missing for a strengthening is bought at the shop's prices, with the copper in one payment: bound gold
// first, at 15 a stone, and gold for the rest, at 30.
TEST_F(Smithy, MissingStonesAreBoughtAtTheShopsPricesBoundGoldFirst) {
    using namespace AttributeConsts;
    struct Case {
        int level;  // from which the next takes level + 1 stones
        std::int64_t copper, gold, bindGold;
        bool isPaid;
        std::int64_t bindGoldLeft;
    };
    const Case cases[] = {
        {0, 1000, 30, 14, true, 14},  // the bound gold covers no stone
        {1, 2000, 0, 30, true, 0},
        {2, 3000, 29, 30, false, 30},  // the third stone is 1 gold short
        {2, 3000, 30, 30, true, 0},
    };
    gm("level 60");
    wearNew(WORKED_SWORD);
    ASSERT_EQ(BagModel::get().getCntByItemTId(WORKED_STONE), 0);
    dev::Players& players = server.topic<dev::Players>();
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("level {}: {} copper, {} gold, {} bound gold", c.level, c.copper, c.gold, c.bindGold));
        gm(fmt::format("strength 1 {} 0", c.level));
        for (const auto& [attribute, amount] :
             {std::pair{UPDATE_COPPER, c.copper}, {UPDATE_GOLD, c.gold}, {UPDATE_BIND_GOLD, c.bindGold}})
            players.set(session(), attribute, amount);
        sendNetMsg(CS_EQUIP_STRENGTH{.pos = 1, .times = 1, .auto_buy = 1});
        advance(1s);
        EXPECT_EQ(players.get(session(), UPDATE_COPPER), c.isPaid ? 0 : c.copper);
        EXPECT_EQ(players.get(session(), UPDATE_GOLD), c.isPaid ? 0 : c.gold);
        EXPECT_EQ(players.get(session(), UPDATE_BIND_GOLD), c.bindGoldLeft);
        if (!c.isPaid) {
            EXPECT_EQ(BagModel::get().getStrengLevelByPos(1), c.level);
        }
    }
}

// With no bound gold, stones go through the gold goods of the day (three a day), which the shop shows sold out once
// they are spent; a make-up past its limit takes nothing, and the next day sells again.
TEST_F(Smithy, AMakeUpThroughALimitedGoodsCountsAgainstItsLimit) {
    using namespace AttributeConsts;
    constexpr int STONES_OF_THE_DAY = 1003;
    constexpr std::int64_t GOLD = 1000;
    gm("level 60");
    wearNew(WORKED_SWORD);
    dev::Players& players = server.topic<dev::Players>();
    players.set(session(), UPDATE_COPPER, 100000);
    players.set(session(), UPDATE_GOLD, GOLD);
    players.set(session(), UPDATE_BIND_GOLD, 0);
    const auto strengthenFrom = [&](int level) {
        gm(fmt::format("strength 1 {} 0", level));
        sendNetMsg(CS_EQUIP_STRENGTH{.pos = 1, .times = 1, .auto_buy = 1});
        advance(1s);
    };
    strengthenFrom(0);  // one stone
    strengthenFrom(1);  // two more: the day's three
    EXPECT_EQ(players.get(session(), UPDATE_GOLD), GOLD - 3 * 30);
    const auto goods = ShopController::getModel().getGoodsByGoodsId(STONES_OF_THE_DAY);
    EXPECT_TRUE(goods->isSoldOut()) << "the shop hears of the stones bought";

    const std::int64_t copper = players.get(session(), UPDATE_COPPER);
    strengthenFrom(0);
    EXPECT_TRUE(showsText(lang(text::NoPurchasesLeft))) << "the refusal says why";
    EXPECT_EQ(players.get(session(), UPDATE_GOLD), GOLD - 3 * 30);
    EXPECT_EQ(players.get(session(), UPDATE_COPPER), copper) << "the fee goes with the make-up or not at all";
    EXPECT_EQ(BagModel::get().getStrengLevelByPos(1), 0);

    // The page reckons the limit as the server does, and tells it before asking; bound gold still buys a stone.
    const auto& heard = RequestsHeard<CS_EQUIP_STRENGTH>::listen(server);
    ForgingController::get().openEnter();
    advance(1s);
    click("auto");
    ASSERT_TRUE(isVisible("yesbox"));
    click("streng");
    advance(1s);
    EXPECT_TRUE(showsText(lang(text::NoPurchasesLeft)));
    EXPECT_EQ(heard.count(), 0) << "told before asking";
    players.set(session(), UPDATE_BIND_GOLD, 15);
    advance(1s);
    click("streng");
    advance(1s);
    EXPECT_EQ(heard.count(), 1);
    EXPECT_EQ(players.get(session(), UPDATE_BIND_GOLD), 0);
    click("btn_close");

    gm("newday");
    advance(1s);
    strengthenFrom(0);
    EXPECT_EQ(players.get(session(), UPDATE_GOLD), GOLD - 4 * 30);
}

// The artifact's fee and its shards' make-up are both in gold; the heart's fee and its make-up both in bound gold,
// where gold pays the make-up that the bound gold left beside the fee cannot.
class SmithyCompose : public AgainstServer {};

TEST_F(SmithyCompose, AFeeAndAMakeUpOfOneCurrencyArePaidTogetherOrNotAtAll) {
    using namespace AttributeConsts;
    constexpr int ARTIFACT = 2270002;
    constexpr int ARTIFACT_SHARD = 2270001;
    constexpr int HEART = 2250003;
    constexpr int HEART_PIECE = 2250002;
    constexpr std::int64_t HELD = 8;  // of the 10 a composition takes
    struct Case {
        int recipe;
        int material;
        std::int64_t gold;
        std::int64_t bindGold;
        bool isMade;
        std::int64_t goldAfter;
        std::int64_t bindGoldAfter;
    };
    const Case cases[] = {
        {ARTIFACT, ARTIFACT_SHARD, 139, 0, false, 139, 0},  // 100 fee + 2 × 20 make-up
        {ARTIFACT, ARTIFACT_SHARD, 140, 0, true, 0, 0},
        {HEART, HEART_PIECE, 0, 59, false, 0, 59},  // 50 fee + 2 × 5 make-up
        {HEART, HEART_PIECE, 10, 59, true, 0, 9},
        {HEART, HEART_PIECE, 0, 60, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("recipe {} with {} gold and {} bound gold", c.recipe, c.gold, c.bindGold));
        RawPlayer player(server, fmt::format("smith{}", &c - cases));
        dev::Players& players = server.topic<dev::Players>();
        players.set(player.session(), UPDATE_GOLD, c.gold);
        players.set(player.session(), UPDATE_BIND_GOLD, c.bindGold);
        player.gm(fmt::format("item {} {}", c.material, HELD));
        player.send(CS_REQUEST_COMBI{.count = 1, .tid = c.recipe, .use_gold = 1});
        const dev::Bag& bag = server.topic<dev::Bag>();
        EXPECT_EQ(bag.count(player.session(), c.recipe), c.isMade ? 1 : 0);
        EXPECT_EQ(bag.count(player.session(), c.material), c.isMade ? 0 : HELD);
        EXPECT_EQ(players.get(player.session(), UPDATE_GOLD), c.goldAfter);
        EXPECT_EQ(players.get(player.session(), UPDATE_BIND_GOLD), c.bindGoldAfter);
        EXPECT_EQ(player.received<SC_REQUEST_COMBI>().size(), c.isMade ? 1U : 0U);
    }
}

TEST_F(SmithyCompose, EveryWorkOfTheForgeWaitsForItsPageToOpen) {
    using namespace AttributeConsts;
    constexpr int ARTIFACT = 2270002;
    constexpr int ARTIFACT_SHARD = 2270001;
    RawPlayer player(server, "smith", RawPlayer::Unmade{});
    player.makeCharacter();
    // Short of strengthening and composing (16), conversion (60) and making (70).
    player.gm("level 15");
    server.topic<dev::Players>().set(player.session(), UPDATE_GOLD, 140);
    player.gm(fmt::format("item {} 8", ARTIFACT_SHARD));
    const CS_REQUEST_COMBI compose{.count = 1, .tid = ARTIFACT, .use_gold = 1};
    EXPECT_EQ(player.refusalOf(CS_EQUIP_STRENGTH{.pos = 1, .times = 1}), text::FunctionNotOpen);
    EXPECT_EQ(player.refusalOf(compose), text::FunctionNotOpen);
    EXPECT_EQ(player.refusalOf(CS_ITEM_CONVERT{.tid = ARTIFACT_SHARD, .target_tid = ARTIFACT, .times = 1}),
              text::FunctionNotOpen);
    EXPECT_EQ(player.refusalOf(CS_REQUEST_DAZAO{.count = 1, .tid = WORKED_SWORD}), text::FunctionNotOpen);
    const dev::Bag& bag = server.topic<dev::Bag>();
    EXPECT_EQ(bag.count(player.session(), ARTIFACT_SHARD), 8);
    EXPECT_EQ(server.topic<dev::Players>().get(player.session(), UPDATE_GOLD), 140);

    player.gm("level 16");
    EXPECT_EQ(player.refusalOf(compose), 0);
    EXPECT_EQ(bag.count(player.session(), ARTIFACT), 1);
}

}  // namespace
