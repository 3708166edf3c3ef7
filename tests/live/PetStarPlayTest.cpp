/*
 * Checks the stars of a pet at three depths: clicks through the client's views, raw requests
 * compared with the server's figures, and the settling of gains as a plain calculation. Expected
 * values are mostly read from the configuration tables, so the tests follow a change of the tables
 * as long as the rows they name exist. The figure tests take a baseline before the first star
 * request and compare later values with it. A star gives to the character, to the pet in a slot
 * and to the fighting pet, and each of these is tested on its own.
 */
#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/pet/PetGains.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Players.h"
#include "live/support/FittedPet.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/PetProtocol.h"
#include "protocol/StarPulseProtocol.h"
#include "protocol/SysProtocol.h"
#include "schema/pet_growth.h"
#include "texts/common.h"
#include "texts/pet_star.h"
#include "zelgame/common/AttrFight.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetStarVo.h"
#include "zelgame/pet/view/star/PetStarDevView.h"
#include "zelgame/pet/view/star/PetStarPopups.h"
#include "zelgame/pet/view/star/PetStarView.h"

namespace {

// Reads a star's level from either side, the server's record or the client's model, and looks up
// the table rows from which the tests work out what they expect.
class PetStarPlay : public AgainstServer {
protected:
    using AgainstServer::AgainstServer;

    // The server's view. A star without an entry is locked and counts as level 0, so loops that
    // raise a star can compare the result directly.
    static int levelIn(RawPlayer& player, int star) {
        const auto& stars = player.character().kept<SC_STAR_PULSE_DATA>().stars;
        const auto entry = std::ranges::find(stars, star, &StarPulseEntry::key);
        return entry == stars.end() ? 0 : entry->value;
    }
    // The client's view of the same level, which lags behind the server until the update arrives;
    // the tests therefore wait on it.
    static int levelOf(int star) {
        const auto entry = PetModel::get().getPetStarVo().getStarInfoById(star);
        return entry ? entry->value : 0;
    }
    // The table must have a row for this star and level, as the search result is dereferenced
    // directly. The reference points into the loaded table.
    static const StarPulseLevelRow& rowOf(int star, int level) {
        const auto& rows = conf(table::star_pluse_lv_cfg);
        return *std::ranges::find_if(rows, [&](const auto& row) { return row.id == star && row.lv == level; });
    }
    // Gives the first entry of the type, or 0 when there is none, so that a missing attribute
    // counts as no gain.
    static std::int64_t valueIn(const std::vector<AttrEntry>& list, int type) {
        const auto entry = std::ranges::find(list, type, &AttrEntry::type);
        return entry == list.end() ? 0 : entry->value;
    }
};

// The same helpers with client and server joined by sockets, for the test that follows the
// fighting pet's figures on the client.
class PetStarPlayOverSockets : public PetStarPlay {
protected:
    PetStarPlayOverSockets() : PetStarPlay(Link::Sockets) {}
};

TEST_F(PetStarPlay, TheFirstStarIsUnlockedRaisedInItsLevelUpViewAndBothOverviewsRead) {
    gm("level 80");
    gm("pet 101");
    gm("growthmaterial");
    PetController::get().openSubView(PetConst::ViewTab::PetStar);
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetStarView>()); });
    // The stars are clicked only after the view's motion has ended; the same wait is repeated on
    // coming back from the development view.
    advanceUntil([] { return !game().ui().findView<PetStarView>()->motion().isRunning(); });

    click("wtStar01/click");
    advanceUntil([] { return levelOf(1) == 1; });
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetStarUnlockView>()); });
    advance(std::chrono::seconds(1));
    click("btnClose");
    // Nothing here asks for this view: it has to appear by itself after the unlock popup is
    // closed.
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetStarDevView>()); });

    click("btnLvUp");
    advanceUntil([] { return levelOf(1) == 2; });
    click("btnMore");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetStarAttrAddView>()); });
    game().ui().close<PetStarAttrAddView>();

    click("btnBack");
    advanceUntil([] { return !game().ui().findView<PetStarDevView>(); });
    advanceUntil([] { return !game().ui().findView<PetStarView>()->motion().isRunning(); });
    click("btnCheck");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetStarAttrView>()); });
    // The view can be open before its power is known, so the total is waited for and not read at
    // once.
    advanceUntil([] { return PetModel::get().getPetStarVo().getTotalPower() > 0; });
}

// The server names the star before and the level it must reach, as the star's own line does.
TEST_F(PetStarPlay, AStarWhoseStarBeforeIsTooLowIsRefusedWithBoth) {
    RawPlayer player(server, "stars");
    player.gm("level 80");
    player.gm("pet 101");
    player.gm("growthmaterial");
    // The first star was never unlocked. Level, pet and material are all provided, so the star
    // before is what the refusal must be about.
    player.send(CS_UNLOCK_STAR_PULSE{.star_id = 2});
    const auto errors = player.received<SC_SYS_ERROR>();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().text_id, text::StarPredecessorLow);
    // The arguments are texts in the order of the message: the name of the star before, then the
    // level it must reach.
    EXPECT_EQ(errors.back().args, (std::vector<std::string>{"天枢", "5"}));
}

// Every star's common attributes at its level are the character's.
TEST_F(PetStarPlay, TheStarsCommonAttributesRaiseTheCharactersFigures) {
    using namespace AttributeConsts;
    RawPlayer player(server, "bright");
    player.gm("level 60");
    dev::Players& players = server.topic<dev::Players>();
    // The order attack, defence, health must match that of commonAt, because the two lists are
    // compared by position.
    const auto figures = [&] {
        return std::vector{players.get(player.character(), UPDATE_ATTACK),
                           players.get(player.character(), UPDATE_DEFENSE),
                           players.get(player.character(), UPDATE_MAX_HP)};
    };
    // Takes the first star's row for the level. The row must list all three types, since each
    // search result is dereferenced; a missing row gives an empty list, which the size check in
    // the loop catches.
    const auto commonAt = [](int level) {
        std::vector<std::int64_t> values;
        for (const auto& row : conf(table::star_pluse_lv_cfg)) {
            if (row.id != 1 || row.lv != level) continue;
            for (const int type : {UPDATE_ATTACK, UPDATE_DEFENSE, UPDATE_MAX_HP})
                values.push_back(std::ranges::find(row.common_attr, type, &AttrEntry::type)->value);
        }
        return values;
    };
    const auto before = figures();
    // The first item pays for the unlock, the second for the level-up.
    player.gm("item 2350002 1");
    player.gm("item 2350001 2");
    for (const int level : {1, 2}) {
        SCOPED_TRACE(fmt::format("level {}", level));
        // Unlocking already gives level 1, so the first raise leads to level 2.
        if (level == 1) player.send(CS_UNLOCK_STAR_PULSE{.star_id = 1});
        if (level == 2) player.send(CS_UP_STAR_PULSE_LV{.star_id = 1});
        const auto common = commonAt(level);
        ASSERT_EQ(common.size(), 3U);
        const auto now = figures();
        // A level's attributes replace those of the level below: at level 2 the figure is the one
        // from before the unlock plus level 2's row, without level 1's added.
        for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now.at(i), before.at(i) + common.at(i));
    }
}

// A star's combination bonus of its tenth level goes to the pet in its slot for as long as the pet is fitted there.
TEST_F(PetStarPlay, ATenthLevelsCombinationBonusRaisesThePetInItsSlot) {
    using namespace AttributeConsts;
    RawPlayer player(server, "fitted");
    const PetRecord& pet = fitFirstPet(player, 101);
    ASSERT_EQ(pet.state, PetConst::PetState::Combine);
    const std::int64_t attack = dev::PetStore::attributeOf(pet, UPDATE_ATTACK);
    // The unlock gives level 1, so eight raises lead to level 9. The loop ends only if the player
    // holds the material for all of them.
    player.send(CS_UNLOCK_STAR_PULSE{.star_id = 1});
    while (levelIn(player, 1) < 9) player.send(CS_UP_STAR_PULSE_LV{.star_id = 1});
    // Up to level 9 the pet gains no attack from the star, which makes the later difference the
    // tenth level's alone.
    EXPECT_EQ(dev::PetStore::attributeOf(pet, UPDATE_ATTACK), attack);

    player.send(CS_UP_STAR_PULSE_LV{.star_id = 1});
    ASSERT_EQ(levelIn(player, 1), 10);
    // Takes the last combination entry of the row for level 10. The two asserts that follow make
    // sure that it is attack and belongs to slot 1, where the pet is fitted.
    const auto bonus = [] {
        for (const auto& row : conf(table::star_pluse_lv_cfg)) {
            if (row.id == 1 && row.lv == 10) return row.combi_attr.back();
        }
        return StarPulseFitAttr{};
    }();
    ASSERT_EQ(bonus.combi_pos, 1);
    ASSERT_EQ(bonus.attr_type, UPDATE_ATTACK);
    EXPECT_EQ(dev::PetStore::attributeOf(pet, UPDATE_ATTACK), attack + bonus.attr_value);

    // A merge grows the pet anew from its kind; the bonus stays while it is fitted.
    const std::string fittedId = pet.id;
    player.gm("pet 101");  // `pet` may move with the roster
    // The pet just added is the last of the roster and is the one given up in the merge.
    const std::string otherId = dev::PetStore::petsOf(player.character()).back().id;
    player.send(CS_PET_MERGE{.main_id = fittedId, .sub_id = otherId, .look_id = fittedId});
    const auto merged = std::ranges::find(dev::PetStore::petsOf(player.character()), fittedId, &PetRecord::id);
    ASSERT_NE(merged, dev::PetStore::petsOf(player.character()).end());
    // The first grown attribute is taken as the attack. Working from the merged record's own
    // growth keeps the check independent of what the merge did to the base figures.
    EXPECT_EQ(dev::PetStore::attributeOf(*merged, UPDATE_ATTACK),
              dev::PetStore::grownAttributes(*merged).front().value + bonus.attr_value);

    // Out of the slot, the same record must fall back to its grown attack with no bonus left over.
    player.send(CS_PET_COMBI_BREAK{.pet_id = fittedId});
    EXPECT_EQ(dev::PetStore::attributeOf(*merged, UPDATE_ATTACK),
              dev::PetStore::grownAttributes(*merged).front().value);
}

// No shop sells the level-up material, so a level-up that asks to buy what it lacks buys nothing and is refused.
TEST_F(PetStarPlay, ALevelUpThatLacksItsMaterialIsRefusedEvenWithAutoBuy) {
    using namespace AttributeConsts;
    RawPlayer player(server, "stars");
    player.gm("level 60");
    // Enough for the unlock alone; nothing is given for the level-up.
    player.gm("item 2350002 1");
    player.send(CS_UNLOCK_STAR_PULSE{.star_id = 1});
    dev::Players& players = server.topic<dev::Players>();
    // Both balances are well filled, so a purchase would have been affordable and would show in
    // the figures checked at the end.
    players.set(player.session(), UPDATE_GOLD, 1000);
    players.set(player.session(), UPDATE_BIND_GOLD, 1000);
    // The unlock has sent messages of its own; without this the check for no star update could
    // fail because of them.
    player.forget();
    player.send(CS_UP_STAR_PULSE_LV{.star_id = 1, .auto_buy = 1});
    EXPECT_EQ(player.lastRefusal(), text::ItemShortage);
    EXPECT_TRUE(player.received<SC_UPDATE_STAR_PULSE_DATA>().empty());
    EXPECT_EQ(players.get(player.session(), UPDATE_GOLD), 1000);
    EXPECT_EQ(players.get(player.session(), UPDATE_BIND_GOLD), 1000);
}

// The stars' battle attributes are the fighting pet's: damage share and damage defence of its own, and a share of
// attack that raises its attack and its power; a pet that goes to rest loses them.
TEST_F(PetStarPlayOverSockets, TheStarsBattleAttributesGoToTheFightingPetUntilItRests) {
    using namespace AttributeConsts;
    gm("level 80");
    gm("pet 101");
    gm("petout 1");
    gm("growthmaterial");
    const auto fighter = [] { return PetModel::get().getPetInfoByIndex(1); };
    advanceUntil([&] { return fighter() && fighter()->getState() == PetConst::PetState::Fight; });
    // The baseline with no star unlocked. The pet must return to exactly these two values once it
    // rests.
    const std::int64_t attack = fighter()->getAttrByKey(UPDATE_ATTACK);
    const std::int64_t fight = fighter()->getFight();
    const std::vector<AttrEntry>& battle = rowOf(1, 1).battle_attr;
    // Without a share of attack in the row, the expected raise would be 0 and the comparison would
    // prove nothing.
    ASSERT_GT(valueIn(battle, ATTACK_RATE), 0);

    PetController::get().requsetUnlockStarPulse(1);
    // Waits for one attribute only. The others are read at once, so they must have arrived
    // together with it.
    advanceUntil([&] { return fighter()->getAttrByKey(DAMAGE_APPORTIONMENT) > 0; });
    EXPECT_EQ(fighter()->getAttrByKey(DAMAGE_APPORTIONMENT), valueIn(battle, DAMAGE_APPORTIONMENT));
    EXPECT_EQ(fighter()->getAttrByKey(DAMAGE_DEFENSE), valueIn(battle, DAMAGE_DEFENSE));
    // Rates count in ten-thousandths: an attack of 2000 at a rate of 500 gives 2000 * 500 / 10000
    // = 100. The division drops the remainder, so a small attack could give 0, which the next line
    // rules out.
    const std::int64_t raise = attack * valueIn(battle, ATTACK_RATE) / 10000;
    ASSERT_GT(raise, 0);
    EXPECT_EQ(fighter()->getAttrByKey(UPDATE_ATTACK), attack + raise);
    EXPECT_EQ(fighter()->getFight(), fight + AttrFight::rounded({{UPDATE_ATTACK, raise}}));
    // The HUD's pet plate shows the fighting pet's record, which follows.
    EXPECT_EQ(MainPetData::get().fight, fighter()->getFight());

    gm("petout 0");
    advanceUntil([&] { return fighter()->getState() == PetConst::PetState::Free; });
    EXPECT_EQ(fighter()->getAttrByKey(DAMAGE_APPORTIONMENT), 0);
    EXPECT_EQ(fighter()->getAttrByKey(DAMAGE_DEFENSE), 0);
    // The raise is taken back in full, with no remainder from the rounding.
    EXPECT_EQ(fighter()->getAttrByKey(UPDATE_ATTACK), attack);
    EXPECT_EQ(fighter()->getFight(), fight);
}

// The aptitude that a star gives every slot raises the share of its figures that a fitted pet gives the player.
TEST_F(PetStarPlay, TheStarsAptitudeRaisesTheShareThatAFittedPetGivesThePlayer) {
    using namespace AttributeConsts;
    RawPlayer player(server, "shares");
    const PetRecord& pet = fitFirstPet(player, 101);
    // Stock for raising the star from level 1 to its limit; the loop below needs every one of
    // those raises to be paid for.
    player.gm("item 2350001 2000");
    dev::Players& players = server.topic<dev::Players>();
    const std::int64_t attack = players.get(player.character(), UPDATE_ATTACK);
    const std::int64_t petAttack = dev::PetStore::attributeOf(pet, UPDATE_ATTACK);
    // The pet starts without aptitude, so whatever it has at the end comes from the star.
    ASSERT_EQ(dev::PetStore::attributeOf(pet, PET_APTITUDE), 0);

    player.send(CS_UNLOCK_STAR_PULSE{.star_id = 1});
    // The highest level comes from the unlock table, not from a number written here.
    const int top = conf(table::star_pulse_unlock_cfg).find(1)->star_limit;
    while (levelIn(player, 1) < top) player.send(CS_UP_STAR_PULSE_LV{.star_id = 1});
    ASSERT_EQ(levelIn(player, 1), top);
    std::int64_t aptitude = 0;
    // Position 0 stands for every slot and 1 for the slot of this pet, so both count; entries for
    // other slots are left out.
    for (const auto& bonus : rowOf(1, top).combi_attr) {
        if (bonus.attr_type == PET_APTITUDE && (bonus.combi_pos == 0 || bonus.combi_pos == 1))
            aptitude += bonus.attr_value;
    }
    ASSERT_GT(aptitude, 0);
    EXPECT_EQ(dev::PetStore::attributeOf(pet, PET_APTITUDE), aptitude);
    // Read again because the star's combination bonuses may have raised the pet's own attack as
    // well as its share.
    const std::int64_t petAttackNow = dev::PetStore::attributeOf(pet, UPDATE_ATTACK);
    // The old share is taken out and the new one put in. With a pet attack of 1000 and an intimacy
    // of 2000 the share was 200; at 1100 and 500 more aptitude it is 1100 * 2500 / 10000 = 275. A
    // common attack of 50 then makes the rise 50 + 275 - 200 = 125. The shares are divided
    // separately, so each is rounded down by itself.
    EXPECT_EQ(players.get(player.character(), UPDATE_ATTACK),
              attack + valueIn(rowOf(1, top).common_attr, UPDATE_ATTACK) +
                  petAttackNow * (pet.intimacy + aptitude) / 10000 - petAttack * pet.intimacy / 10000);
}

// How what the character gives a pet is sorted into its figures, its attributes of its own and its power.
TEST_F(PetStarPlay, FlatGainsSharesAndAptitudeEachCountTheirWayInAPetsFigures) {
    using namespace AttributeConsts;
    const dev::PetGains::Figures base{.attack = 1000, .defense = 500, .hp = 20000};
    // Answers -1 for an attribute that is not listed, which tells it apart from one that is listed
    // with the value 0.
    const auto own = [](const dev::PetGains::Settled& settled, int type) {
        const auto entry = std::ranges::find(settled.own, type, &AttrUpdateEntry::type);
        return entry == settled.own.end() ? -1 : entry->value;
    };
    // A share raises the figure with the flat gains in it; the entry for all attributes is every share.
    const auto settled = dev::PetGains::settle(base, {{ATTACK_RATE, 1000},
                                                      {UPDATE_ATTACK, 1000},
                                                      {ADD_PET_ALL_ATTR, 500},
                                                      {PET_APTITUDE, 300},
                                                      {DAMAGE_APPORTIONMENT, 100},
                                                      {DAMAGE_APPORTIONMENT, 50}});
    // The flat 1000 joins the base first, making 2000; the shares 1000 and 500 add up to 1500,
    // which gives 300 more and 2300 in all. Defence has only the 500 for all attributes and
    // becomes 525, and health becomes 21000.
    EXPECT_EQ(settled.figures.attack, 2000 + 2000 * 1500 / 10000);
    EXPECT_EQ(settled.figures.defense, 500 + 500 * 500 / 10000);
    EXPECT_EQ(settled.figures.hp, 20000 + 20000 * 500 / 10000);
    EXPECT_EQ(own(settled, PET_APTITUDE), 300);
    // Two gains of the same type are added, 100 + 50. The 500 for all attributes is not part of
    // this sum.
    EXPECT_EQ(own(settled, DAMAGE_APPORTIONMENT), 150);
    // The entry for all attributes reaches the critical rate as well, though no gain names it.
    EXPECT_EQ(own(settled, CRIT_RATE), 500);
    EXPECT_EQ(own(settled, DAMAGE_DEFENSE), 0) << "told as 0, so that a pet that had it loses it";
    // The power is that of the flat gain and of what the shares add; aptitude counts only in a fitted pet's share.
    EXPECT_EQ(
        settled.fight,
        AttrFight::rounded(
            {{UPDATE_ATTACK, 1000 + 300}, {UPDATE_DEFENSE, 25}, {UPDATE_MAX_HP, 1000}, {DAMAGE_APPORTIONMENT, 150}}));
    // The base figures have no part in this power: with no gains it is 0, however strong the pet
    // is.
    EXPECT_EQ(dev::PetGains::settle(base, {}).fight, 0);
}

}  // namespace
