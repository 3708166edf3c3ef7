/*
 * Checks what the bag takes, gives and refuses, from the client's windows and from bare requests.
 * BagPlay and BagUsesOverSockets click through the client and read its models, which follow the
 * server by message, so they wait with advanceUntil before they compare. BagKeeps and FullBag send
 * requests through a RawPlayer and read the server's own records straight after, with heldIn and
 * firstOf looking into the character's bag. State is prepared by gm lines or written into the kept
 * messages, and it has to stand before the request that depends on it. Amounts are mostly compared
 * with a count taken beforehand, since a character may already own some.
 */
#include <algorithm>

#include <fmt/format.h>

#include "core/GameConsts.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "core/utils/Lang.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/dup/ExpBonuses.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "params/items.h"
#include "protocol/MailProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/ShopProtocol.h"
#include "protocol/SysProtocol.h"
#include "schema/equip_data.h"
#include "schema/item_data.h"
#include "texts/character.h"
#include "texts/common.h"
#include "texts/itemtips.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/view/BagDrugUseView.h"
#include "zelgame/bag/view/BagUseView.h"
#include "zelgame/bag/view/ChooseGiftAwardView.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/moduleNotifi/GetPropNotificationController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/props/view/PropUse.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

namespace {

class BagPlay : public AgainstServer {
protected:
    // The default argument lets gtest construct the fixture without arguments over the memory
    // link, while a derived fixture can pass another link and keep the helpers.
    explicit BagPlay(Link link = Link::Memory) : AgainstServer(link) {}

    static constexpr int SWORD = 26010002;
    static constexpr int STARTER_GIFT = 19010001;
    static constexpr int POTION = 5050001;
    static constexpr int SHOES = 10034;

    // Asks the client's model, so it turns true when the message has arrived, not when the server
    // has booked the item.
    static bool holds(int tid) { return BagModel::get().getCntByItemTId(tid) > 0; }
    // Cells are addressed by their place in the list of the ALL tab: a template found as third
    // item is clicked as gd_bag/2. The item must be in the bag already, because a search without
    // success yields the index just past the last item.
    void select(int tid) {
        const ItemList shown = BagModel::get().getItemByTab(BagModel::BAG, BagDefine::BagTab::ALL);
        const auto found = std::ranges::find(shown, tid, [](const Item& item) { return item->itemTid; });
        click("gd_bag/" + std::to_string(found - shown.begin()));
    }
    // The step gives the window a chance to come up before a test clicks into it.
    void openBag() {
        BagController::get().openEnter();
        step();
    }
};

TEST_F(BagPlay, TheFirstLootIsASwordThatStrengthensItsWearer) {
    gm("map 102");
    // Both conditions are needed: the map's number may already be the new one while the change is
    // still going on.
    advanceUntil([] { return MainPlayData::get().mapId == 102 && !MainPlayerStateUtil::getPlayerIsChangingMap(); });
    advance(1s);
    OnHookController::get().startHookByCondition();
    // How long the fighting takes until the sword drops is not fixed, so the test waits for the
    // sword itself and not for a span of time.
    advanceUntil([] { return holds(SWORD); });
    const std::int64_t attack = MainPlayData::get().attack;
    openBag();
    select(SWORD);
    click("wtEquipUse/btn_use");
    advance(0.2s);
    EXPECT_TRUE(BagModel::get().getPlayerEquipOnBodyByPos(BagDefine::PlayerEquipType::Weapon));
    EXPECT_GE(MainPlayData::get().attack, attack + 15);

    // Taken anew with the sword on, because the check that follows is that taking it off lowers
    // the attack again. The sword's return and the lower attack are awaited together.
    const std::int64_t armed = MainPlayData::get().attack;
    sendNetMsg(CS_OFF_EQUIP{BagModel::get().getPlayerEquipOnBodyByPos(BagDefine::PlayerEquipType::Weapon)->getId()});
    advanceUntil([&] { return holds(SWORD) && MainPlayData::get().attack < armed; });
}

TEST_F(BagPlay, AResumeBringsWhatTheBagGainedWhileTheConnectionWasCut) {
    const std::int64_t before = BagModel::get().getCntByItemTId(POTION);
    // Fetched while the session still stands; the stocking during the cut works on the character
    // and needs no connection.
    dev::Character& character = *session().character;
    cutConnection();
    server.topic<dev::Bag>().stock(character, RewardRecord{.tid = POTION, .num = 2});
    // The client has to be seen leaving the game first. Without this wait the next one could be
    // true at once, before the cut was noticed, and the resume would not be tested.
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame(); });
    advance(1s);
    EXPECT_EQ(BagModel::get().getCntByItemTId(POTION), before + 2);
}

TEST_F(BagPlay, AResumeBringsTheBalancesThatChangedWhileTheConnectionWasCut) {
    using namespace AttributeConsts;
    const std::pair<int, std::int64_t MainPlayData::*> balances[] = {
        {UPDATE_GOLD, &MainPlayData::gold},
        {UPDATE_COPPER, &MainPlayData::copper},
        {UPDATE_HONOR, &MainPlayData::honor},
        {SOUL, &MainPlayData::soul},
    };
    dev::Character& character = *session().character;
    cutConnection();
    // The amounts differ from one attribute to the next, so a balance that arrived in another's
    // place would show.
    for (const auto& [attribute, shown] : balances)
        server.topic<dev::Players>().addWhileAway(character, attribute, 700 + attribute);
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame(); });
    advance(1s);
    // Compared with what the server holds now, not with a fixed sum, so the balances from before
    // the cut need not be known.
    for (const auto& [attribute, shown] : balances)
        EXPECT_EQ(MainPlayData::get().*shown, server.topic<dev::Players>().get(character, attribute)) << attribute;
}

// A recipe may name one template twice; each mention takes its own count of it.
TEST_F(BagPlay, MaterialsOfOneTemplateAreNeededTogether) {
    constexpr int STONE = 2030001;
    dev::Bag& bag = server.topic<dev::Bag>();
    bag.give(session(), STONE, 5);
    // Counted after the gift and not assumed to be 5, in case the character had stones already.
    const std::int64_t held = bag.count(session(), STONE);
    // Either mention alone could be paid, but together they ask for one stone too many: with 5
    // held, 3 and 3 make 6. A check of one mention at a time would let this through.
    EXPECT_FALSE(bag.takeAll(session(), {{.tid = STONE, .num = held - 2}, {.tid = STONE, .num = 3}}));
    EXPECT_EQ(bag.count(session(), STONE), held) << "a refused take takes nothing";
    EXPECT_TRUE(bag.holdsAll(session(), {{.tid = STONE, .num = held - 3}, {.tid = STONE, .num = 3}}));
    // One stone is asked for held + 1 times over, again one more than there is.
    EXPECT_FALSE(bag.holdsAll(session(), {{.tid = STONE, .num = 1}}, held + 1));
    // The two mentions add up to exactly what is held, so the take succeeds and leaves nothing.
    EXPECT_TRUE(bag.takeAll(session(), {{.tid = STONE, .num = held - 3}, {.tid = STONE, .num = 3}}));
    EXPECT_EQ(bag.count(session(), STONE), 0);
}

TEST_F(BagPlay, TheStarterGiftHoldsPotionsToDrinkAndShoesToThrowAway) {
    BagController::get().reqBagUseByTid(STARTER_GIFT, 1);
    // The potion's arrival shows that the gift was opened; select needs it in the client's list.
    advanceUntil([] { return holds(POTION); });
    advance(2s);
    tap({20, 360});  // dismisses the list of rewards
    openBag();
    select(POTION);
    click("wtUse/btn_use");
    click("btn_sure");
    advanceUntil([] { return MainPlayData::get().playerBloodRemainCapcity == 5000; });

    select(SHOES);
    click("wtUse/btn_delete");
    click("btn_sure");
    advanceUntil([] { return !holds(SHOES); });
    // One potion was drunk and the shoes are gone; after the tidy the remaining potions are
    // expected at place 1.
    click("btn_cleanup");
    advance(0.2s);
    EXPECT_EQ(BagModel::get().getBagByType(BagModel::BAG).at(1)->itemTid, POTION);
}

// Uses from the bag window that the server answers over real sockets.
class BagUsesOverSockets : public BagPlay {
protected:
    BagUsesOverSockets() : BagPlay(Link::Sockets) {}
};

// The starter gift waits in the bag from the start, and every level offers it again on the quick-use card until the
// player opens it there.
TEST_F(BagUsesOverSockets, TheStarterGiftsCardComesBackAtEachLevelUntilTheGiftIsOpenedFromIt) {
    // An open card is not enough, since another item may be on it: the first entry in the queue
    // must be the gift. The queue is checked for being empty before its front is read.
    const auto showsTheGift = [this] {
        const auto& waiting = GetPropNotificationController::get().getQueue().entries;
        return isOpen<PropUse>() && !waiting.empty() && waiting.front().data->getTid() == STARTER_GIFT;
    };
    advanceUntil(showsTheGift);
    click("btnClose");
    // The card must be seen closed, or the wait after the next level could be satisfied by the
    // card that was there before.
    advanceUntil([this] { return !isOpen<PropUse>(); });
    gm(fmt::format("level {}", MainPlayData::get().getLevel() + 1));
    advanceUntil(showsTheGift);

    click("btnUse");
    advanceUntil([] { return !holds(STARTER_GIFT) && holds(POTION); });
    gm(fmt::format("level {}", MainPlayData::get().getLevel() + 1));
    // Nothing happens here that could be waited for, so a fixed span gives a card the time to
    // appear before its absence is checked.
    advance(2s);
    EXPECT_FALSE(showsTheGift());
}

// A book of xinfa arrives in the client's depot.
TEST_F(BagUsesOverSockets, AXinfaBookUsedFromTheBagArrivesInTheDepot) {
    constexpr int BOOK = 28010001;
    constexpr int XINFA = 5013;
    gm(fmt::format("item {} 1", BOOK));
    advanceUntil([] { return holds(BOOK); });
    // Counts the copies of this xinfa at level 1 alone. The test compares with the count from
    // before, so copies that are already in the depot do no harm.
    const auto copies = [] {
        return std::ranges::count_if(PetController::getModel().getSkillDepotList(), [](const PetSkill& copy) {
            return copy->getId() == XINFA && copy->getLevel() == 1;
        });
    };
    const auto before = copies();
    openBag();
    select(BOOK);
    click("wtUse/btn_use");
    advanceUntil([&] { return copies() == before + 1; });
    EXPECT_FALSE(holds(BOOK));
}

// A dress of the other sex that the bag holds is refused where the player uses it, and stays: nothing tells him that
// he got it again.
TEST_F(BagUsesOverSockets, ADressOfTheOtherSexIsRefusedInTheBagAndStays) {
    constexpr int MANS_DRESS = 21010001;
    constexpr int WOMANS_DRESS = 21011001;
    // Chosen from the character's own sex, so the dress is the wrong one whichever sex the
    // character has.
    const int dress = MainPlayData::get().sex == GameConsts::SEX_MAN ? WOMANS_DRESS : MANS_DRESS;
    gm(fmt::format("item {} 2", dress));
    advanceUntil([dress] { return BagModel::get().getCntByItemTId(dress) == 2; });
    openBag();
    select(dress);
    click("wtUse/btn_use");
    advanceUntil([this] { return showsText(lang(text::DressOfTheOtherSex)); });
    // The refusal shows first; the extra second lets a late change of the bag or a late line in
    // the chat arrive before both are ruled out.
    advance(1s);
    EXPECT_EQ(BagModel::get().getCntByItemTId(dress), 2);
    EXPECT_FALSE(showsText(ConfigManager::getItemData(dress)->name + "]*1")) << "the chat tells of no gain";
}

// The count dialog lets the player name more potions than the pool has room for; those come back.
TEST_F(BagUsesOverSockets, PotionsPastThePoolsRoomComeBackToTheBag) {
    gm(fmt::format("item {} 5", POTION));
    advanceUntil([] { return BagModel::get().getCntByItemTId(POTION) >= 5; });
    const std::int64_t full = ConfigManager::getSystemParam(param::PlayerBloodCapacity);
    const std::int64_t potion = *ConfigManager::getItemData(POTION)->effect_param.begin();
    auto& pool = session().character->kept<SC_PLAYER_DRUG_BAG>();
    // Leaves room for exactly one potion, so of all those named in the dialog one is drunk and the
    // others must return.
    pool.capacity = full - potion;
    // Changing the kept message alters the server's side alone; the client learns of the new level
    // of the pool when it is sent.
    session().send(pool);
    advanceUntil([&] { return MainPlayData::get().playerBloodRemainCapcity == full - potion; });
    const std::int64_t held = BagModel::get().getCntByItemTId(POTION);
    openBag();
    select(POTION);
    click("wtUse/btn_use");
    click("btnMax");
    click("btn_sure");
    advanceUntil([&] { return MainPlayData::get().playerBloodRemainCapcity == full; });
    // A wait and not a plain comparison, because the bag's count may reach the client later than
    // the pool's.
    advanceUntil([&] { return BagModel::get().getCntByItemTId(POTION) == held - 1; });
}

// A piece weaker than the worn one is decomposed from the bag at once, into the copper and essence that the server
// names; one that is better is asked about first.
TEST_F(BagUsesOverSockets, APieceIsDecomposedFromTheBagAndABetterOneOnlyOnceConfirmed) {
    constexpr int WORN_SWORD = 26010002;
    constexpr int WEAKER_SWORD = 26010001;
    constexpr int BETTER_SWORD = 26010004;
    // The level is raised to what the better sword asks for before the three pieces are handed
    // out.
    gm(fmt::format("level {}", ConfigManager::getItemData(BETTER_SWORD)->minlv));
    gm(fmt::format("item {} 1", WORN_SWORD));
    gm(fmt::format("item {} 1", WEAKER_SWORD));
    gm(fmt::format("item {} 1", BETTER_SWORD));
    advanceUntil([] { return holds(WORN_SWORD) && holds(WEAKER_SWORD) && holds(BETTER_SWORD); });
    openBag();
    select(WORN_SWORD);
    click("wtEquipUse/btn_use");
    advanceUntil([] {
        return static_cast<bool>(BagModel::get().getPlayerEquipOnBodyByPos(BagDefine::PlayerEquipType::Weapon));
    });
    // Both balances are read after the sword is put on and before the first piece is decomposed,
    // so the gain is that of the weaker sword.
    const std::int64_t copper = MainPlayData::get().copper;
    const std::int64_t essence = MainPlayData::get().essence;

    select(WEAKER_SWORD);
    click("wtEquipUse/btn_delete");
    advanceUntil([] { return !holds(WEAKER_SWORD); });
    advanceUntil([this] { return showsText("分解装备获得："); });
    // The essence is checked to the exact amount in the equipment table, the copper merely for
    // having grown.
    const std::int64_t gained = ConfigManager::getPlayerEquipData(WEAKER_SWORD)->essence;
    advanceUntil([&] { return MainPlayData::get().essence == essence + gained; });
    EXPECT_GT(MainPlayData::get().copper, copper);

    tap({20, 360});  // dismisses the list of gains
    select(BETTER_SWORD);
    click("wtEquipUse/btn_delete");
    // Time for a removal to reach the client, had the click alone caused one; the sword goes after
    // the question is confirmed.
    advance(1s);
    EXPECT_TRUE(holds(BETTER_SWORD)) << "nothing goes before the question is answered";
    click("btn_sure");
    advanceUntil([] { return !holds(BETTER_SWORD); });
}

// A gift of several rewards opens for the one chosen, as many times as the count asks.
TEST_F(BagUsesOverSockets, AGiftOpensForTheRewardChosenInItsDialog) {
    constexpr int CHOICE_GIFT = 19020001;
    constexpr int STONE = 2030001;
    constexpr int STONE_CHOICE = 2;
    constexpr std::int64_t STONES_A_GIFT = 10;
    gm(fmt::format("item {} 2", CHOICE_GIFT));
    advanceUntil([] { return BagModel::get().getCntByItemTId(CHOICE_GIFT) == 2; });
    const std::int64_t stones = BagModel::get().getCntByItemTId(STONE);
    openBag();
    select(CHOICE_GIFT);
    click("wtUse/btn_use");
    click(fmt::format("lvAwards/{}/btnChoose", STONE_CHOICE));
    // Raises the count from one gift to two, which is why 2 * 10 stones are expected and no gift
    // is left.
    click("btnPlus");
    click("btnConfirmMore");
    advanceUntil([] { return !holds(CHOICE_GIFT); });
    advanceUntil([&] { return BagModel::get().getCntByItemTId(STONE) == stones + 2 * STONES_A_GIFT; });
    EXPECT_FALSE(isOpen<ChooseGiftAwardView>());
}

// When healing empties the blood pool, the prompt offers the potion in the bag, and its use fills the pool again.
TEST_F(BagUsesOverSockets, AnEmptiedPoolIsFilledAgainFromThePrompt) {
    const std::int64_t potion = *ConfigManager::getItemData(POTION)->effect_param.begin();
    gm(fmt::format("item {} 1", POTION));
    auto& pool = session().character->kept<SC_PLAYER_DRUG_BAG>();
    // One point is left in the pool, so the first healing uses it up.
    pool.capacity = 1;
    session().send(pool);
    // The client must know of the potion before the pool runs dry, or the prompt would have
    // nothing to offer.
    advanceUntil([] { return MainPlayData::get().playerBloodRemainCapcity == 1 && holds(POTION); });
    // A life of 1 gives the healing something to do; it is this that empties the pool and brings
    // up the prompt.
    server.topic<dev::Players>().set(session(), AttributeConsts::UPDATE_HP, 1);
    advanceUntil([this] { return isOpen<BagDrugUseView>(); });
    click("btn_sure");
    ASSERT_TRUE(isOpen<BagUseView>());
    click("btn_sure");
    // The pool holds exactly one potion's worth, not one point more, which shows that it had been
    // emptied before it was filled.
    advanceUntil([&] { return MainPlayData::get().playerBloodRemainCapcity == potion; });
    EXPECT_FALSE(holds(POTION));
}

// Adds up the stacks of the template in the server's bag. What is worn lies in another container
// and is not counted, but expired items are, unlike in the bag's own count.
std::int64_t heldIn(RawPlayer& player, int tid) {
    std::int64_t held = 0;
    for (const ItemRecord& item : dev::Bag::items(player.character())) held += item.tid == tid ? item.count : 0;
    return held;
}

// Gives the id of the first stack in the bag's order, or 0 if there is none, so a request for a
// missing item is still sent, with an id of 0.
ItemId firstOf(RawPlayer& player, int tid) {
    const auto& items = dev::Bag::items(player.character());
    const auto found = std::ranges::find(items, tid, &ItemRecord::tid);
    return found == items.end() ? 0 : found->id;
}

// What the bag keeps: requests that our client never sends, or that name more than a use can take, spend nothing
// for nothing, and a tidy leaves what still has a use.
class BagKeeps : public AgainstServer {
protected:
    static constexpr int SWORD = 26010004;
    static constexpr int CHOICE_GIFT = 19020001;
    static constexpr int POTION = 5050001;
    static constexpr int LEVEL_PILL = 1040001;
    static constexpr int OWN_SEX_DRESS = 21010001;
    static constexpr int OTHER_SEX_DRESS = 21011001;
    static constexpr int KEEPSAKE = 19090001;  // may not be destroyed
    static constexpr int SEX_CHANGE = 2620001;

    // Made anew for each test along with the fixture, so what one test does to the character does
    // not reach the next.
    RawPlayer player{server, "keeps"};

    void give(int tid, std::int64_t count) { player.gm(fmt::format("item {} {}", tid, count)); }
    // The request names a single stack by id, so the count is meant for that stack and not for the
    // sum of several.
    void use(int tid, std::int64_t count, std::vector<int> choices = {}) {
        player.send(CS_USE_BY_ID{firstOf(player, tid), count, std::move(choices)});
    }
};

TEST_F(BagKeeps, AUseThatNothingTakesOrAGiftWithoutItsChoiceKeepsTheItem) {
    give(SWORD, 1);
    give(CHOICE_GIFT, 2);
    const std::int64_t swords = heldIn(player, SWORD);
    // Earlier refusals are counted so that the four uses below can be told apart from them.
    const auto refusalsBefore = player.received<SC_SYS_ERROR>().size();
    give(SEX_CHANGE, 1);
    use(SWORD, 1);
    use(CHOICE_GIFT, 1);
    // A potion is not among this gift's choices, so naming it is refused like naming nothing.
    use(CHOICE_GIFT, 1, {POTION});
    use(SEX_CHANGE, 1);
    EXPECT_EQ(heldIn(player, SWORD), swords) << "equipment is worn, not used";
    EXPECT_EQ(heldIn(player, CHOICE_GIFT), 2) << "without one of its choices a gift stays shut";
    EXPECT_EQ(heldIn(player, SEX_CHANGE), 1) << "its NPC takes it";
    EXPECT_EQ(player.received<SC_SYS_ERROR>().size(), refusalsBefore + 4) << "each refusal is told";

    player.send(CS_USE_BY_TID{CHOICE_GIFT, 1, {}});
    EXPECT_EQ(heldIn(player, CHOICE_GIFT), 2) << "by template as by id";
    use(CHOICE_GIFT, 1, {SWORD});
    EXPECT_EQ(heldIn(player, CHOICE_GIFT), 1);
    EXPECT_EQ(heldIn(player, SWORD), swords + 1) << "one of its choices opens it";
}

TEST_F(BagKeeps, WhatAUseCannotTakeComesBack) {
    // The column used says how many the request names, kept how many of those come back. For the
    // potions, 5 held and 5 used with 4 kept leaves 4.
    const struct {
        const char* what;
        int tid;
        std::int64_t used;
        std::int64_t kept;
    } cases[] = {
        {"a pool with room for one potion", POTION, 5, 4},
        {"one level for a use", LEVEL_PILL, 3, 2},
        {"a dress given once", OWN_SEX_DRESS, 2, 1},
        {"a dress of the other sex", OTHER_SEX_DRESS, 1, 1},
    };
    auto& pool = player.character().kept<SC_PLAYER_DRUG_BAG>();
    const std::int64_t full = ConfigManager::getSystemParam(param::PlayerBloodCapacity);
    // Room for one potion is made before the loop, and the pool's reference is read again after it
    // to see that it was filled to the brim and no further.
    pool.capacity = full - *ConfigManager::getItemData(POTION)->effect_param.begin();
    for (const auto& each : cases) {
        give(each.tid, each.used);
        const std::int64_t before = heldIn(player, each.tid);
        use(each.tid, each.used);
        EXPECT_EQ(heldIn(player, each.tid), before - each.used + each.kept) << each.what;
    }
    EXPECT_EQ(pool.capacity, full);

    player.gm(fmt::format("level {}", dev::Players::HIGHEST_LEVEL));
    // The pills that came back in the loop are still here, so one can be tried at the highest
    // level without giving more.
    const std::int64_t pills = heldIn(player, LEVEL_PILL);
    use(LEVEL_PILL, 1);
    EXPECT_EQ(heldIn(player, LEVEL_PILL), pills) << "a level pill at the highest level";
}

// The level that an item names is the player's before it is used or worn, whatever the request says.
TEST_F(BagKeeps, AnItemIsUsedOrWornOnlyFromItsLevel) {
    constexpr int HIGH_SWORD = 26010006;
    const int pillLevel = ConfigManager::getItemData(LEVEL_PILL)->minlv;
    // One level short of what the pill asks for, the nearest case that must still be refused.
    player.gm(fmt::format("level {}", pillLevel - 1));
    give(LEVEL_PILL, 1);
    give(HIGH_SWORD, 1);
    player.forget();
    // The pill is tried by id and by template, then the sword is put on, because these are
    // separate requests and each has to check the level.
    use(LEVEL_PILL, 1);
    player.send(CS_USE_BY_TID{LEVEL_PILL, 1, {}});
    player.send(CS_ON_EQUIP{firstOf(player, HIGH_SWORD)});
    EXPECT_EQ(heldIn(player, LEVEL_PILL), 1);
    EXPECT_EQ(dev::baseData(player.character()).level, pillLevel - 1);
    EXPECT_EQ(heldIn(player, HIGH_SWORD), 1);
    const auto refusals = player.received<SC_SYS_ERROR>();
    ASSERT_EQ(refusals.size(), 3U) << "each refusal is told";
    EXPECT_EQ(refusals.at(0).text_id, text::LevelTooLow);
    // Refusals come in the order of the requests, so the third belongs to the sword.
    EXPECT_EQ(refusals.at(2).packet_id, CS_ON_EQUIP::ID);

    player.gm(fmt::format("level {}", pillLevel));
    use(LEVEL_PILL, 1);
    EXPECT_EQ(heldIn(player, LEVEL_PILL), 0);
    // The pill raises the player by one: reaching pillLevel allows the use, and the use leads to
    // pillLevel + 1.
    EXPECT_EQ(dev::baseData(player.character()).level, pillLevel + 1);
}

TEST_F(BagKeeps, AnItemThatMayNotBeDestroyedStays) {
    give(KEEPSAKE, 1);
    give(SWORD, 1);
    player.send(CS_BAG_DESTORY{dev::Bag::BAG, firstOf(player, KEEPSAKE)});
    // The sword shows that the same request does destroy an ordinary item, so the keepsake stays
    // because of what it is.
    player.send(CS_BAG_DESTORY{dev::Bag::BAG, firstOf(player, SWORD)});
    EXPECT_EQ(heldIn(player, KEEPSAKE), 1);
    EXPECT_EQ(heldIn(player, SWORD), 0);
}

// A book of skill experience fills the pool that the companions' talents are raised with, not the xinfa's, and the
// double-experience charm doubles what monsters give.
TEST_F(BagKeeps, AnExperienceBookAndACharmGiveWhatTheySay) {
    using namespace AttributeConsts;
    constexpr int EXP_BOOK = 1140001;
    constexpr int CHARM = 5010001;
    // Reads the balance from the server on every call, so the same lambda serves for before and
    // after.
    const auto pool = [&](int kind) { return server.topic<dev::Players>().get(player.session(), kind); };
    give(EXP_BOOK, 2);
    give(CHARM, 1);
    const std::int64_t skillExp = pool(EQUIP_SKILL_EXP);
    const std::int64_t xinfaExp = pool(UPDATE_NIMBUS);
    use(EXP_BOOK, 2);
    // Two books in one use must give twice the amount in the item's row, and the xinfa's pool must
    // not move.
    EXPECT_EQ(pool(EQUIP_SKILL_EXP) - skillExp, 2 * *ConfigManager::getItemData(EXP_BOOK)->effect_param.begin());
    EXPECT_EQ(pool(UPDATE_NIMBUS), xinfaExp);
    // The rate is what comes on top of the normal experience: 0 adds nothing, 1 adds the same
    // again and so doubles it.
    EXPECT_EQ(server.topic<dev::ExpBonuses>().killRateOf(player.character()), 0);
    use(CHARM, 1);
    EXPECT_EQ(server.topic<dev::ExpBonuses>().killRateOf(player.character()), 1);
}

// The companions' two experiences arrive as items and go each into its own pool: xinfa experience raises the xinfa,
// skill experience the talents.
TEST_F(BagKeeps, EachExperienceOfTheCompanionsSkillsFillsItsOwnPool) {
    using namespace AttributeConsts;
    // The two rows name the pools crosswise, so an experience that went into the wrong pool fails
    // on both counts.
    const struct {
        int tid, pool, otherPool;
    } kinds[] = {{10038, UPDATE_NIMBUS, EQUIP_SKILL_EXP}, {10039, EQUIP_SKILL_EXP, UPDATE_NIMBUS}};
    const dev::Players& players = server.topic<dev::Players>();
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.tid);
        const std::int64_t pool = players.get(player.session(), kind.pool);
        const std::int64_t otherPool = players.get(player.session(), kind.otherPool);
        // Giving is enough here: the amount goes into the pool on arrival, and no use request
        // follows.
        server.topic<dev::Bag>().give(player.session(), kind.tid, 300);
        EXPECT_EQ(players.get(player.session(), kind.pool), pool + 300);
        EXPECT_EQ(players.get(player.session(), kind.otherPool), otherPool);
        EXPECT_EQ(heldIn(player, kind.tid), 0) << "an experience takes no place in the bag";
    }
}

// A book of xinfa goes into the depot while the depot has room.
TEST_F(BagKeeps, ABookOfXinfaBecomesACopyInTheDepotThatHasRoom) {
    constexpr int BOOK = 28010001;
    constexpr int XINFA = 5013;
    // The number of a system parameter that holds the capacity, not the capacity itself.
    constexpr int DEPOT_CAPACITY = 52;
    give(BOOK, 3);
    use(BOOK, 1);
    EXPECT_EQ(dev::PetStore::depotCount(player.session(), XINFA, 1), 1);
    EXPECT_EQ(heldIn(player, BOOK), 2);

    const int room =
        ConfigManager::getSystemParam<int>(DEPOT_CAPACITY).value_or(0) - dev::PetStore::depotSize(player.session());
    // The places left are filled with another xinfa, so the count of copies of the one under test
    // stays at 1.
    player.gm(fmt::format("xinfa 5011 1 {}", room));
    // With no place left neither of the two books is spent.
    use(BOOK, 2);
    EXPECT_EQ(dev::PetStore::depotCount(player.session(), XINFA, 1), 1);
    EXPECT_EQ(heldIn(player, BOOK), 2) << "a full depot takes none";
}

// A jump item is exchanged once it has expired, and a tidy keeps it.
TEST_F(BagKeeps, ATidyTakesWhatHasExpiredButAJumpItemThatIsStillExchanged) {
    constexpr int JUMP_ITEM = 1050001;
    constexpr int STONE = 2030001;
    player.gm(fmt::format("timeditem {} 1", JUMP_ITEM));
    player.gm(fmt::format("timeditem {} 1", STONE));
    // Lets the time of both items run out, so that the tidy meets them expired.
    advance(2s);
    player.send(CS_BAG_TIDY{.bag_kind = dev::Bag::BAG, .flag = 1});
    EXPECT_EQ(heldIn(player, JUMP_ITEM), 1);
    EXPECT_EQ(heldIn(player, STONE), 0);
}

// What has expired is used for nothing and pays for nothing; a jump item alone is still taken, to be exchanged.
TEST_F(BagKeeps, WhatHasExpiredIsNeitherUsedNorSpent) {
    using AttributeConsts::EQUIP_SKILL_EXP;
    constexpr int SKILL_BOOK = 1140001;
    constexpr int JUMP_ITEM = 1050001;
    const dev::Players& players = server.topic<dev::Players>();
    const auto skillExp = [&] { return players.get(player.session(), EQUIP_SKILL_EXP); };
    player.gm(fmt::format("timeditem {} 1", SKILL_BOOK));
    player.gm(fmt::format("timeditem {} 1", JUMP_ITEM));
    advance(2s);
    const std::int64_t before = skillExp();
    // By id the request points at the expired book itself, by template the server has to look for
    // one; both must find nothing to use.
    use(SKILL_BOOK, 1);
    player.send(CS_USE_BY_TID{SKILL_BOOK, 1, {}});
    EXPECT_EQ(heldIn(player, SKILL_BOOK), 1);
    EXPECT_EQ(skillExp(), before);
    // The book still lies in the bag, as heldIn has just shown, yet the bag's own count, which
    // costs are paid from, leaves it out.
    EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), SKILL_BOOK), 0) << "it counts for nothing";

    give(SKILL_BOOK, 1);
    // Sent by template, because an id from firstOf could name the expired book, which comes first
    // if the bag keeps its order.
    player.send(CS_USE_BY_TID{SKILL_BOOK, 1, {}});
    EXPECT_EQ(skillExp(), before + *ConfigManager::getItemData(SKILL_BOOK)->effect_param.begin())
        << "one that lasts is used in its place";
    EXPECT_EQ(heldIn(player, SKILL_BOOK), 1) << "the expired one is left";

    use(JUMP_ITEM, 1);
    EXPECT_EQ(heldIn(player, JUMP_ITEM), 0);

    player.gm(fmt::format("timeditem {} 1", SWORD));
    advance(2s);
    player.send(CS_ON_EQUIP{firstOf(player, SWORD)});
    EXPECT_EQ(heldIn(player, SWORD), 1) << "nor worn";
    // The container of worn pieces is looked at as well, since a sword could be missing from the
    // one or appear in the other.
    EXPECT_TRUE(dev::Bag::items(player.character(), dev::Bag::WORN).empty());

    constexpr int PET_PIECE = 10010002;
    player.gm("pet 101");
    player.gm(fmt::format("timeditem {} 1", PET_PIECE));
    advance(2s);
    // A reference to the server's record, so the check after the request sees the pet as the
    // server left it.
    const PetRecord& pet = dev::PetStore::petsOf(player.character()).at(0);
    player.send(CS_PUT_ON_EQUIP{.pet_id = pet.id, .item_id = firstOf(player, PET_PIECE)});
    EXPECT_EQ(heldIn(player, PET_PIECE), 1) << "nor worn by a companion";
    EXPECT_TRUE(pet.equip_list.empty());
}

// What the server gives into a full bag: the money that paid for it is never spent for nothing.
class FullBag : public AgainstServer {
protected:
    static constexpr int FILLING_SWORD = 26010004;  // one to a slot
    static constexpr int OVERFLOW_GOODS = 1002;
    static constexpr int OVERFLOW_POTION = 5050002;
    static constexpr std::int64_t OVERFLOW_PRICE = 20;
    static constexpr std::int64_t OVERFLOW_COUNT = 3;

    /// What the mailbox still holds to claim.
    static std::int64_t mailedTo(RawPlayer& player, int tid) {
        // The state of a mail already claimed. Such mails may stay in the list, and counting them
        // would count their goods twice once they are in the bag.
        constexpr int TAKEN = 2;
        std::int64_t mailed = 0;
        for (const MailRecord& mail : player.character().kept<SC_MAIL_LIST>().mails) {
            if (mail.state == TAKEN) continue;
            for (const MailAttachment& attachment : mail.attach_list)
                mailed += attachment.tid == tid ? attachment.num : 0;
        }
        return mailed;
    }
    // Gives one sword for each free slot, and the assertion confirms that the bag is really full.
    // A failed assertion here ends this helper but not the test that called it.
    static void fill(RawPlayer& player) {
        const auto free = dev::Bag::CAPACITY - std::ssize(dev::Bag::items(player.character()));
        player.gm(fmt::format("item {} {}", FILLING_SWORD, free));
        ASSERT_EQ(std::ssize(dev::Bag::items(player.character())), dev::Bag::CAPACITY);
    }
};

TEST_F(FullBag, PurchasesIntoAFullBagArriveInOneMailThatWaitsForRoom) {
    RawPlayer player(server, "full");
    // Enough for both purchases: each costs 3 * 20 = 60, so 140 is left after the first and the
    // second can be paid too.
    player.gm("gold 200");
    ASSERT_EQ(heldIn(player, OVERFLOW_POTION), 0);
    fill(player);

    const auto countsBefore = player.received<SC_MAIL_NUM>().size();
    player.send(CS_SHOP_BUY{.goods_id = OVERFLOW_GOODS, .item_id = OVERFLOW_POTION, .count = OVERFLOW_COUNT});
    EXPECT_EQ(player.gold(), 200 - OVERFLOW_COUNT * OVERFLOW_PRICE);
    // Held and mailed are added, so that goods that vanished or were delivered in both places
    // would show as a wrong sum.
    EXPECT_EQ(heldIn(player, OVERFLOW_POTION) + mailedTo(player, OVERFLOW_POTION), OVERFLOW_COUNT)
        << "what was paid for is held or mailed";
    ASSERT_GT(player.received<SC_MAIL_NUM>().size(), countsBefore) << "the player hears of the mail at once";
    EXPECT_EQ(player.received<SC_MAIL_NUM>().back().unreceived, 2) << "the welcome gifts and the purchase";

    // Taken after the first purchase has made its mail, so an unchanged number means that the
    // second one joined it.
    const auto mailsBefore = player.character().kept<SC_MAIL_LIST>().mails.size();
    player.send(CS_SHOP_BUY{.goods_id = OVERFLOW_GOODS, .item_id = OVERFLOW_POTION, .count = OVERFLOW_COUNT});
    EXPECT_EQ(mailedTo(player, OVERFLOW_POTION), 2 * OVERFLOW_COUNT);
    EXPECT_EQ(player.character().kept<SC_MAIL_LIST>().mails.size(), mailsBefore) << "what keeps coming fills one mail";

    player.send(CS_RECEIVE_MAIL{.mail_id = "0"});
    EXPECT_EQ(heldIn(player, OVERFLOW_POTION) + mailedTo(player, OVERFLOW_POTION), 2 * OVERFLOW_COUNT)
        << "a claim into a full bag keeps the mail";
}

// An attachment of more stacks than the bag has room for: what fits is taken, the rest waits in a mail of its own.
TEST_F(FullBag, AClaimThatFindsRoomForPartOfAnAttachmentKeepsTheRestToClaim) {
    constexpr int STONE = 2030001;  // 999 to a stack
    constexpr std::int64_t STONES = 2500;
    RawPlayer player(server, "full");
    fill(player);
    // Sent after the bag is full, which drives all 2500 stones into the mail. Given before, they
    // would have taken slots.
    player.gm(fmt::format("item {} {}", STONE, STONES));
    ASSERT_EQ(mailedTo(player, STONE), STONES) << "a full bag sends them all by mail";
    const auto& mails = player.character().kept<SC_MAIL_LIST>().mails;
    const auto stones = std::ranges::find_if(mails, [](const MailRecord& mail) {
        // The first attachment may be read only if there is one, so the check for an empty list
        // comes first.
        return !mail.attach_list.empty() && mail.attach_list.front().tid == STONE;
    });
    ASSERT_NE(stones, mails.end());
    // The id is copied because a claim may change the list of mails, after which the iterator
    // could no longer be used.
    const std::string mailId = stones->id;
    // Frees exactly one slot, as a sword fills one by itself. A stack of stones holds 999, so of
    // 2500 that many fit and 1501 are left over.
    player.send(CS_BAG_DESTORY{dev::Bag::BAG, firstOf(player, FILLING_SWORD)});

    player.send(CS_RECEIVE_MAIL{.mail_id = mailId});
    EXPECT_EQ(heldIn(player, STONE), 999) << "one stack into the one free slot";
    EXPECT_EQ(mailedTo(player, STONE), STONES - 999) << "the rest waits to be claimed";
    // The old id is sent a second time while the bag is full again. Stones held and mailed must
    // still make 2500, neither lost nor doubled.
    player.send(CS_RECEIVE_MAIL{.mail_id = mailId});
    EXPECT_EQ(heldIn(player, STONE) + mailedTo(player, STONE), STONES) << "a mail taken is not taken again";
}

TEST_F(FullBag, NoPieceIsTakenOffIntoAFullBag) {
    constexpr int PET_PEARL = 10010004;
    RawPlayer player(server, "full");
    player.gm(fmt::format("item {} 1", FILLING_SWORD));
    player.gm(fmt::format("item {} 1", PET_PEARL));
    player.gm("pets");
    // Dereferences what it finds without a check, so it may be asked only for templates that the
    // bag holds.
    const auto held = [&](int tid) {
        const auto& items = dev::Bag::items(player.character());
        return std::ranges::find(items, tid, &ItemRecord::tid)->id;
    };
    const ItemId sword = held(FILLING_SWORD);
    PetRecord& pet = dev::PetStore::petsOf(player.character()).at(0);
    // Both pieces are put on before the bag is filled. Filled afterwards, it takes swords into the
    // slots they left, so neither has a place to return to.
    player.send(CS_ON_EQUIP{sword});
    player.send(CS_PUT_ON_EQUIP{.pet_id = pet.id, .item_id = held(PET_PEARL)});
    ASSERT_EQ(dev::Bag::items(player.character(), dev::Bag::WORN).size(), 1);
    ASSERT_EQ(pet.equip_list.size(), 1);
    fill(player);

    player.forget();
    player.send(CS_OFF_EQUIP{sword});
    player.send(CS_GET_OFF_EQUIP{.pet_id = pet.id, .slot = 1, .kind = 0});
    // Exactly the capacity: a piece taken off in spite of the full bag would push the number above
    // it.
    EXPECT_EQ(std::ssize(dev::Bag::items(player.character())), dev::Bag::CAPACITY);
    EXPECT_EQ(dev::Bag::items(player.character(), dev::Bag::WORN).size(), 1) << "the sword stays worn";
    EXPECT_EQ(pet.equip_list.size(), 1) << "the pearl stays on the pet";
    const auto refusals = player.received<SC_SYS_ERROR>();
    ASSERT_EQ(refusals.size(), 2);
    EXPECT_EQ(refusals.front().packet_id, CS_OFF_EQUIP::ID);
    EXPECT_EQ(refusals.back().packet_id, CS_GET_OFF_EQUIP::ID);
    for (const SC_SYS_ERROR& refusal : refusals) EXPECT_EQ(refusal.text_id, text::BagIsFull);
}

}  // namespace
