#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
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
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetStarVo.h"
#include "zelgame/pet/view/star/PetStarDevView.h"
#include "zelgame/pet/view/star/PetStarPopups.h"
#include "zelgame/pet/view/star/PetStarView.h"

namespace {

class PetStarPlay : public AgainstServer {
protected:
    static int levelIn(RawPlayer& player, int star) {
        const auto& stars = player.character().kept<SC_STAR_PULSE_DATA>().stars;
        const auto entry = std::ranges::find(stars, star, &StarPulseEntry::key);
        return entry == stars.end() ? 0 : entry->value;
    }
    static int levelOf(int star) {
        const auto entry = PetModel::get().getPetStarVo().getStarInfoById(star);
        return entry ? entry->value : 0;
    }
};

TEST_F(PetStarPlay, TheFirstStarIsUnlockedRaisedInItsLevelUpViewAndBothOverviewsRead) {
    gm("level 80");
    gm("pet 101");
    gm("growthmaterial");
    PetController::get().openSubView(PetConst::ViewTab::PetStar);
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetStarView>()); });
    advanceUntil([] { return !game().ui().findView<PetStarView>()->motion().isRunning(); });

    click("wtStar01/click");
    advanceUntil([] { return levelOf(1) == 1; });
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetStarUnlockView>()); });
    advance(std::chrono::seconds(1));
    click("btnClose");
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
    advanceUntil([] { return PetModel::get().getPetStarVo().getTotalPower() > 0; });
}

// The server names the star before and the level it must reach, as the star's own line does.
TEST_F(PetStarPlay, AStarWhoseStarBeforeIsTooLowIsRefusedWithBoth) {
    RawPlayer player(server, "stars");
    player.gm("level 80");
    player.gm("pet 101");
    player.gm("growthmaterial");
    player.send(CS_UNLOCK_STAR_PULSE{.star_id = 2});
    const auto errors = player.received<SC_SYS_ERROR>();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().text_id, text::StarPredecessorLow);
    EXPECT_EQ(errors.back().args, (std::vector<std::string>{"天枢", "5"}));
}

// Every star's common attributes at its level are the character's.
TEST_F(PetStarPlay, TheStarsCommonAttributesRaiseTheCharactersFigures) {
    using namespace AttributeConsts;
    RawPlayer player(server, "bright");
    dev::Players& players = server.topic<dev::Players>();
    const auto figures = [&] {
        return std::vector{players.get(player.character(), UPDATE_ATTACK),
                           players.get(player.character(), UPDATE_DEFENSE),
                           players.get(player.character(), UPDATE_MAX_HP)};
    };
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
    player.gm("item 2350002 1");
    player.gm("item 2350001 2");
    for (const int level : {1, 2}) {
        SCOPED_TRACE(fmt::format("level {}", level));
        if (level == 1) player.send(CS_UNLOCK_STAR_PULSE{.star_id = 1});
        if (level == 2) player.send(CS_UP_STAR_PULSE_LV{.star_id = 1});
        const auto common = commonAt(level);
        ASSERT_EQ(common.size(), 3U);
        const auto now = figures();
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
    player.send(CS_UNLOCK_STAR_PULSE{.star_id = 1});
    while (levelIn(player, 1) < 9) player.send(CS_UP_STAR_PULSE_LV{.star_id = 1});
    EXPECT_EQ(dev::PetStore::attributeOf(pet, UPDATE_ATTACK), attack);

    player.send(CS_UP_STAR_PULSE_LV{.star_id = 1});
    ASSERT_EQ(levelIn(player, 1), 10);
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
    const std::string otherId = dev::PetStore::petsOf(player.character()).back().id;
    player.send(CS_PET_MERGE{.main_id = fittedId, .sub_id = otherId, .look_id = fittedId});
    const auto merged = std::ranges::find(dev::PetStore::petsOf(player.character()), fittedId, &PetRecord::id);
    ASSERT_NE(merged, dev::PetStore::petsOf(player.character()).end());
    EXPECT_EQ(dev::PetStore::attributeOf(*merged, UPDATE_ATTACK),
              dev::PetStore::grownAttributes(*merged).front().value + bonus.attr_value);

    player.send(CS_PET_COMBI_BREAK{.pet_id = fittedId});
    EXPECT_EQ(dev::PetStore::attributeOf(*merged, UPDATE_ATTACK),
              dev::PetStore::grownAttributes(*merged).front().value);
}

// No shop sells the level-up material, so a level-up that asks to buy what it lacks buys nothing and is refused.
TEST_F(PetStarPlay, ALevelUpThatLacksItsMaterialIsRefusedEvenWithAutoBuy) {
    using namespace AttributeConsts;
    RawPlayer player(server, "stars");
    player.gm("item 2350002 1");
    player.send(CS_UNLOCK_STAR_PULSE{.star_id = 1});
    dev::Players& players = server.topic<dev::Players>();
    players.set(player.session(), UPDATE_GOLD, 1000);
    players.set(player.session(), UPDATE_BIND_GOLD, 1000);
    player.forget();
    player.send(CS_UP_STAR_PULSE_LV{.star_id = 1, .auto_buy = 1});
    const auto errors = player.received<SC_SYS_ERROR>();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().text_id, text::ItemShortage);
    EXPECT_TRUE(player.received<SC_UPDATE_STAR_PULSE_DATA>().empty());
    EXPECT_EQ(players.get(player.session(), UPDATE_GOLD), 1000);
    EXPECT_EQ(players.get(player.session(), UPDATE_BIND_GOLD), 1000);
}

}  // namespace
