/*
 * Checks the item data below the bag window, and the cells that draw items elsewhere. The first
 * tests send bag messages through `load` and `update`, then read the model's indexes, the events
 * it raises and the requests the controllers send. Later ones follow the links that tell where an
 * item is had, over the whole item table. The last fill reward cells on an emptied `ExampleView`
 * and measure count, lock and picture, often filling the same cells twice, since what the first
 * filling left must not show after the second.
 */
#include <algorithm>

#include "params/items.h"
#include "platform/ui/TextWidget.h"
#include "platform/ui/rich/RichLabel.h"
#include "protocol/PropsProtocol.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "texts/common.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/example/view/ExampleView.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/model/vo/ItemTemplate.h"
#include "zelgame/props/view/PropItem.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Records are written by position: id, template, count, slot, then binding and expiry. Unlike with
// a window to open, ids and slots are sent just as the test gives them.
class Items : public InGame {
protected:
    static constexpr int POTION = 5050001;
    static constexpr int RUBY = 35010001;
    static constexpr int PLAIN_SWORD = 26010001;
    static constexpr int FINE_SWORD = 26010002;
    static constexpr int PET_ORB = 10010004;

    static BagModel& bag() { return BagModel::get(); }
    // `kind` picks the bag or the worn equipment; loading one leaves the other as it was, so a
    // test may fill both in turn.
    void load(std::vector<ItemRecord> items, int kind = BagModel::BAG) {
        receive(SC_BAG_DATA{kind, 100, std::move(items)});
    }
    // Changes and deletions travel in one message. A deletion reads id, template, count.
    void update(std::vector<ItemRecord> updates, std::vector<ItemDeletion> deletions = {}) {
        receive(SC_BAG_UPDATE{BagModel::BAG, std::move(updates), std::move(deletions)});
    }

    // Event handlers are registered under this owner, which lives as long as the fixture and so
    // outlasts the test body.
    Owner listener;
};

TEST_F(Items, AnUpdateTellsWhatRoseWhatChangedAndWhatWent) {
    load({{1, POTION, 3, 1}, {2, RUBY, 5, 2}, {3, PLAIN_SWORD, 1, 3}});
    BagRefreshInfo heard;
    EventBus::get().addEventListener<Event::BagRefresh>(&listener,
                                                        [&](const Event::BagRefresh& event) { heard = event; });
    // Against the bag loaded above: the potion rises from 3 to 5, the ruby falls from 5 to 4, item
    // 4 is new, and copper is a currency that takes no slot. Of the deletions, 3 is held and 77 is
    // not.
    update({{1, POTION, 5, 1}, {2, RUBY, 4, 2}, {4, FINE_SWORD, 1, 4}, {0, BagDefine::VirtualItem::Copper, 9, 0}},
           {{3, PLAIN_SWORD, 1}, {77, POTION, 1}});
    EXPECT_THAT(heard.addIdList, ElementsAre(1, 4));
    // Runs parallel to `addIdList` and holds the rise, not the new total: 2 more potions and 1 new
    // sword.
    EXPECT_THAT(heard.addIdNumList, ElementsAre(2, 1));
    EXPECT_THAT(heard.refreshIdList, ElementsAre(2));
    // The unknown id 77 is left out, so listeners hear only of items that were there.
    EXPECT_EQ(heard.delList.size(), 1U);
    // Items 1, 2 and 4; the copper is not counted.
    EXPECT_EQ(bag().getBagItemCount(), 3);
}

TEST_F(Items, TheIndexesFollowPartialDeletionsMovesAndEmptyCounts) {
    load({{1, RUBY, 5, 1}, {2, POTION, 1, 2}});
    // The deletion names 2 of the 5 rubies. The stack stays, with its count of 5, and is still
    // listed once among the gems.
    update({}, {{1, RUBY, 2}});
    EXPECT_EQ(bag().getGemNumByTid(RUBY), 5);
    EXPECT_EQ(bag().getBagItemListByType(BagDefine::ItemType::Gem).size(), 1U);

    // The two items swap slots within one message. The ruby is written to slot 2 while the potion
    // is still noted there, so moving the potion to slot 1 must not clear slot 2 behind it.
    update({{1, RUBY, 5, 2}, {2, POTION, 1, 1}});
    EXPECT_EQ(bag().getBagByType(BagModel::BAG).at(1)->itemTid, POTION);
    EXPECT_EQ(bag().getBagByType(BagModel::BAG).at(2)->itemTid, RUBY);

    // A count of zero removes the held ruby, and a negative count for an unknown id adds nothing,
    // which leaves the potion alone in the bag.
    update({{1, RUBY, 0, 2}, {9, POTION, -4, 9}});
    EXPECT_FALSE(bag().getHasGem(RUBY));
    EXPECT_EQ(bag().getBagByType(BagModel::BAG).size(), 1U);
}

TEST_F(Items, AnUnknownTemplateIsSkippedAndNothingSurvivesAReturnToLogin) {
    load({{1, 987, 1, 1}, {2, POTION, 2, 2}});
    // The template is reported and its record dropped, but the record after it in the same message
    // is still loaded.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("can't find the item:987")));
    EXPECT_EQ(bag().getCntByItemTId(POTION), 2);
    load({{3, PLAIN_SWORD, 1, 1}}, BagDefine::BagType::EQUIP);
    // Leaving for the login has to empty the bag and the worn equipment alike, or the next player
    // would start with them.
    LoginController::get().doBackLogin();
    EXPECT_EQ(bag().getCntByItemTId(POTION), 0);
    EXPECT_EQ(bag().getPlayerEquipCountOnBody(), 0);
}

TEST_F(Items, OnlyAHeldItemReportsItsExpiryAndThenNoLongerCounts) {
    std::vector<ItemId> expired;
    EventBus::get().addEventListener<Event::BagItemExp>(
        &listener, [&](const Event::BagItemExp& event) { expired.push_back(event.itemId); });
    const auto soon = GameData::get().getServerTime() + 2;
    load({{1, POTION, 3, 1, 0, soon}, {2, POTION, 4, 2, 0, soon}});
    // A handle that outlives the item's place in the bag, as a window's would. Its item must not
    // report an expiry once the bag has let it go.
    const Item keptByAWindow = bag().getItemById(2);
    // Item 1 is sent again with the same expiry, which must not lead to a second report; item 2 is
    // deleted before its time.
    update({{1, POTION, 3, 1, 0, soon}}, {{2, POTION, 4}});
    advance(3s);
    EXPECT_THAT(expired, ElementsAre(1));
    // No deletion has come for item 1, yet its three potions no longer count once expired.
    EXPECT_EQ(bag().getCntByItemTId(POTION), 0);
}

TEST_F(Items, APetPiecesOwnFightLeavesOutWhatNeedsABetterPet) {
    const auto fightWith = [](std::vector<RandomAttr> attrs) {
        return PropsController::createPropsVo({.itemTid = PET_ORB}, attrs)->getFight();
    };
    // The empty list matters: a piece with a list, even an empty one, has a fight of its own,
    // while one made without a list has 0, as the last check shows.
    const Item bare = PropsController::createPropsVo({.itemTid = PET_ORB}, std::vector<RandomAttr>{});
    // The sums below build on this value: 144 + 6 = 150 attack, a tenth of it is 15, and at 5 a
    // point that is 75. The ratio 1000 thus stands for ten per cent.
    ASSERT_EQ(bare->getBaseAttrValue(), 144);
    // 6 attack is worth 30, and a tenth of the 150 then held another 75.
    EXPECT_EQ(fightWith({{5131201, 201, 6}, {5235405, 405, 1000}}), bare->getFight() + 30 + 75);
    // This attribute is the one that needs a better pet, so it adds nothing to the piece's own
    // fight.
    EXPECT_EQ(fightWith({{5235406, 406, 1000}}), bare->getFight());
    EXPECT_EQ(PropsController::createPropsVo({.itemTid = PET_ORB})->getFight(), 0);
}

TEST_F(Items, PotionsAreUsedOnlyAsFarAsThePoolHasRoom) {
    load({{1, POTION, 9, 1}});
    const int capacity = ConfigManager::getSystemParam(param::PlayerBloodCapacity);
    // The field holds what is in the pool, so this leaves room for 12,000. Of the five potions
    // asked for two fit whole, and the request is cut to two.
    MainPlayData::get().playerBloodRemainCapcity = capacity - 12'000;
    BagController::get().reqBagUseByTid(POTION, 5);
    EXPECT_EQ(lastSent<CS_USE_BY_TID>().count, 2);
    // Room for 4,999 is too little for a single potion, so no request goes out and the count of
    // sent ones stays at 1.
    MainPlayData::get().playerBloodRemainCapcity = capacity - 4'999;
    BagController::get().reqBagUseByTid(POTION, 5);
    EXPECT_EQ(sent<CS_USE_BY_TID>().size(), 1U);
}

TEST_F(Items, EquipmentIsBetterOnlyWithMoreFightAndUnboundPetPiecesAskFirst) {
    load({{1, PLAIN_SWORD, 1, 1}, {2, FINE_SWORD, 1, 2}, {3, PET_ORB, 1, 3}});
    load({{4, PLAIN_SWORD, 1, BagDefine::PlayerEquipType::Weapon}}, BagDefine::BagType::EQUIP);
    // The same sword as the worn one has equal fight, and equal is not better.
    EXPECT_FALSE(BagController::get().isBatterEquip(*bag().getItemById(1)));
    EXPECT_TRUE(BagController::get().isBatterEquip(*bag().getItemById(2)));
    BagController::get().reqOnEquip(3);
    // Half a second on, still nothing is sent: the pet piece is unbound and the question has to be
    // confirmed first.
    advance(500ms);
    EXPECT_TRUE(sent<CS_ON_EQUIP>().empty());
    click("btn_sure");
    EXPECT_EQ(lastSent<CS_ON_EQUIP>().id, 3);
}

TEST_F(Items, GetWaysPairCaptionsWithLinksAndEveryLinkOpensWithoutError) {
    EXPECT_THAT(ItemTemplate(2030001).getGetWays(), ElementsAre(testing::FieldsAre("野外挂机", 126, std::nullopt),
                                                                testing::FieldsAre("元宝商城", 1, std::nullopt)));
    EXPECT_EQ(ItemTemplate(12010001).getGetWays().at(2).caption, "觉醒副本3关");
    int leading = 0;
    // Walks the link numbers up to the last source. Windows are closed after each one, so they do
    // not pile up and each link starts from the same place.
    for (int link = 0; link <= BagDefine::Source::PetSpell; ++link) {
        leading += PropsController::get().openGetWayLink({.id = link});
        game().ui().closeAllTopUIWithoutAllwayAlivie();
    }
    // The sum of the calls that returned true. Adding or removing a link that leads somewhere
    // changes it.
    EXPECT_EQ(leading, 163);
}

TEST_F(Items, AGetWayIsFollowedOnlyWhenTheFunctionBehindItIsOpen) {
    namespace Source = BagDefine::Source;
    // The argument lists the exceptions: all functions are open but the gold shop, which is why
    // its link is refused until the second call below opens it as well.
    openAllFunctions({FuncOpenDefine::FuncId::Shop_Gold});
    Heard<Event::PROPS_LINK> followed;
    // Tells whether the click was followed, by whether the link event was heard. Earlier events
    // are cleared first, or one followed link would make all later ones look followed.
    const auto clickWay = [&followed](int link) {
        followed.clear();
        PropsController::get().onGetWayClick({.id = link});
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        return !followed.empty();
    };
    EXPECT_FALSE(clickWay(Source::Hook)) << "its row names no function, which is never open";
    EXPECT_FALSE(clickWay(172)) << "no row";
    EXPECT_TRUE(clickWay(Source::NewYearLottery)) << "festival links go without a test";
    EXPECT_TRUE(clickWay(Source::PetDecompose));
    EXPECT_FALSE(clickWay(Source::SHOP_LY_BUY));
    // A refusal is explained to the player, so waiting for the text also checks that the click did
    // not fail in silence.
    advanceUntil([this] { return showsText(lang(text::FunctionOpensAtLevel, 1)); });

    openAllFunctions();
    EXPECT_TRUE(clickWay(Source::SHOP_LY_BUY));
    EXPECT_FALSE(clickWay(Source::GUILD_BOSS)) << "without a guild";
    advanceUntil([this] { return showsText(lang(text::NotInGuild)); });
}

// Hunting in the field, which every piece drops in, names no function and so is never followed: another way must lead,
// for the equipment and for what bosses, shops and the pet dungeon give beside it.
TEST_F(Items, EquipmentAndItsLikesHaveAWayThatLeadsSomewhere) {
    constexpr int ALSO_ELSEWHERE[] = {10010002, 10020004, 5050001, 1060005};
    openAllFunctions();
    Heard<Event::PROPS_LINK> followed;
    for (const ItemDataRow& row : ConfigManager::getItemData()) {
        // Takes each piece of player equipment, and from the other types only the ids listed
        // above.
        if (row.type != BagDefine::ItemType::PlayerEquip && !std::ranges::count(ALSO_ELSEWHERE, row.id)) continue;
        // Cleared once for each item and not for each way, since a single way that leads somewhere
        // is enough.
        followed.clear();
        for (const GetWay& way : ItemTemplate(row.id).getGetWays()) {
            PropsController::get().onGetWayClick({.id = way.link});
            game().ui().closeAllTopUIWithoutAllwayAlivie();
        }
        EXPECT_FALSE(followed.empty()) << row.id << " " << row.name;
    }
}

TEST_F(Items, EveryTemplateHasACellThatCanBeFilledAgain) {
    const auto root = open<ExampleView>().getRootWidget();
    root->destroyAllChildren();
    const auto grid = root->createChild("grid", "Grid");
    grid->editBox().columns = 17;
    std::vector<RewardRecord> rewards;
    for (const ItemDataRow& row : ConfigManager::getItemData())
        rewards.push_back({row.id, row.id % 7 == 0 ? 12'999 : row.id % 3, row.id % 2});
    // 153 cells fill nine rows of 17. Taking the smaller number means the list is only ever cut,
    // not padded with empty rewards.
    rewards.resize(std::min<std::size_t>(rewards.size(), 153));
    AwardCells::show(grid, rewards, {.size = 64, .most = 153}).at(1).setAwardGetState(true);
    inspect<ExampleView>("items");

    // Filled again with one reward, the grid must hide the cells left over from before. 12,999 is
    // cut to 1.2万 and not rounded up to 1.3万.
    AwardCells::show(grid, std::vector<RewardRecord>{{POTION, 12'999}});
    EXPECT_EQ(textOf("award1/lblCnt"), "1.2万");
    EXPECT_FALSE(isVisible("award2"));
}

TEST_F(Items, ALongCountStaysInItsCellAndClearOfTheBindLock) {
    const auto root = open<ExampleView>().getRootWidget();
    root->destroyAllChildren();
    const auto row = root->createChild("row", "Row");
    struct Case {
        float side;
        int count;
        bool lockAtTheFoot;
        bool clearOfTheLock = true;
    };
    // Where a count of four figures cannot stand beside the lock, the lock takes the upper corner; only the smallest
    // cell is too low for both, and there the count still stays in its cell.
    for (const auto [side, count, lockAtTheFoot, clearOfTheLock] :
         {Case{40, 6000, false, false}, Case{44, 1500, false}, Case{54, 9000, false}, Case{54, 2, true},
          Case{64, 5000, true}, Case{64, 12'999, true}, Case{88, 5000, true}, Case{88, 3, true}}) {
        AwardCells::show(row, std::vector<RewardRecord>{{RUBY, count, 1}}, {.size = side});
        // The rectangles below are read only after a frame has laid the cell out.
        step();
        const engine::Rect cell = widget("award1").getDerivedRect();
        const engine::Rect lock = widget("award1/imgLock").getDerivedRect();
        const engine::Rect words = textFrameOf("award1/lblCnt");
        EXPECT_GE(words.x, cell.x) << side << " " << count;
        EXPECT_LE(words.right(), cell.right()) << side << " " << count;
        if (clearOfTheLock) {
            EXPECT_FALSE(words.intersects(lock)) << side << " " << count;
        }
        // With y growing upwards, a smaller centre means the lower half of the cell.
        EXPECT_EQ(lock.center().y < cell.center().y, lockAtTheFoot) << side << " " << count;
        // Joining the lock to the cell leaves the cell unchanged only if the lock lies wholly
        // inside it.
        EXPECT_EQ(cell.united(lock), cell) << side << " " << count;
    }
}

// A window that draws its cells small still shows a lock that reads as one, within its cell and clear of the count.
TEST_F(Items, TheBindLockOfACellDrawnSmallKeepsALegibleSize) {
    const auto root = open<ExampleView>().getRootWidget();
    root->destroyAllChildren();
    constexpr float LEAST_LOCK = 12;
    for (const float scale : {0.5F, 0.8F, 1.0F}) {
        // Scaled by ten, the names come out as holder5, holder8 and holder10, without a decimal
        // point, and each path below finds its own cell.
        const auto holder = root->createChild(fmt::format("holder{}", scale * 10), "Widget");
        holder->setSize({64, 64});
        PropItem::createItem(holder, PropsController::createPropsVo({.itemTid = RUBY, .cnt = 200, .isBind = 1}),
                             {.scale = scale});
        step();
        const std::string path = holder->getName() + "/propItem";
        const engine::Rect cell = widget(path).getDerivedRect();
        const engine::Rect lock = widget(path + "/layerContent/imgLock").getDerivedRect();
        // Half a unit of leeway, so at half scale the lock may not simply shrink along with the
        // cell.
        EXPECT_GE(lock.height, LEAST_LOCK - 0.5F) << scale;
        EXPECT_GE(lock.x, cell.x) << scale;
        EXPECT_GE(lock.y, cell.y) << scale;
        EXPECT_LE(lock.top(), cell.top() + 0.01F) << scale;
        EXPECT_FALSE(textFrameOf(path + "/layerContent/lblCnt").intersects(lock)) << scale;
    }
}

TEST_F(Items, ALayoutsOwnPlacesTakeTheKnownRewardsInOrderAndThePlacesLeftAreEmptiedOrHidden) {
    const auto root = open<ExampleView>().getRootWidget();
    root->destroyAllChildren();
    const auto row = root->createChild("row", "Row");
    std::vector<AwardPlace> places;
    for (int place = 1; place <= 3; ++place) {
        const auto box = row->createChild(fmt::format("place{}", place), "Column");
        box->setSize({120, 120});
        const auto cell = box->createChild("cell");
        cell->setSize({72, 72});
        places.push_back({.cell = cell, .name = box->createChild<zel::RichLabel>("name"), .box = box});
    }
    // Reads the label straight from the cell, so it may be asked only of a place that has been
    // filled.
    const auto count = [&](std::size_t place) {
        return places.at(place).cell->getChild("lblCnt").as<zel::TextWidget>()->getText();
    };
    // A place never filled has no `propItem` at all, and an emptied one may keep it hidden; both
    // count as empty.
    const auto isFilled = [&](std::size_t place) {
        const auto item = places.at(place).cell->getChild("propItem");
        return item && item->isVisible();
    };
    // The unknown template stands in the middle, so the third reward has to move up to the second
    // place instead of leaving a gap there.
    const std::vector<RewardRecord> rewards{{RUBY, 2}, {999'999'999, 1}, {PET_ORB, 3}};

    EXPECT_EQ(AwardCells::fill(places, rewards).size(), 2U);
    EXPECT_EQ(takeErrors().size(), 1U) << "the unknown template, left out";
    EXPECT_EQ(count(0), "2");
    EXPECT_EQ(count(1), "3");
    EXPECT_NE(places[1].name->getPlainText(), "");
    // Two known rewards for three places: the last one loses its item and name but keeps its box,
    // as `hidesEmpty` is off here.
    EXPECT_FALSE(isFilled(2));
    EXPECT_TRUE(places[2].box->isVisible());
    EXPECT_EQ(places[2].name->getPlainText(), "");

    // Now one reward for three places, and the boxes of the two left over are hidden with them.
    AwardCells::fill(places, {{RUBY, 1}}, {.hidesEmpty = true});
    EXPECT_FALSE(places[1].box->isVisible());
    EXPECT_FALSE(places[2].box->isVisible());
    // The second place was hidden just before; filling it again has to bring back its box as well
    // as its item.
    AwardCells::fill(places, rewards, {.hidesEmpty = true});
    EXPECT_TRUE(places[1].box->isVisible() && isFilled(1));
    EXPECT_FALSE(places[2].box->isVisible());
}

TEST_F(Items, OneCellShowsItsRewardAndIsEmptiedByAnUnknownTemplate) {
    const auto root = open<ExampleView>().getRootWidget();
    root->destroyAllChildren();
    const auto cell = root->createChild("cell");
    cell->setSize({72, 72});
    const auto isFilled = [&] {
        const auto item = cell->getChild("propItem");
        return item && item->isVisible();
    };
    ASSERT_TRUE(AwardCells::showOne(cell, {RUBY, 4}));
    EXPECT_TRUE(isFilled());
    EXPECT_EQ(cell->getChild("lblCnt").as<zel::TextWidget>()->getText(), "4");
    // The result tells whether a reward is shown. On failure the cell is emptied too, so the
    // earlier ruby cannot pass for the new reward.
    EXPECT_FALSE(AwardCells::showOne(cell, {999'999'999, 1}));
    EXPECT_FALSE(isFilled()) << "the ruby shown before is gone";
}

}  // namespace
