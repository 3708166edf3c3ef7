#include <functional>
#include <tuple>

#include <fmt/format.h>

#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/CharacterProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/trump/TrumpController.h"

namespace {

class PlayerFigures : public AgainstServer {
protected:
    PlayerFigures() : AgainstServer(Link::Sockets) {}

    using Figures = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>;

    static Figures figures() {
        const MainPlayData& player = MainPlayData::get();
        return {player.attack, player.defense, player.max_hp, player.shield_max};
    }
    /// What the figures the client shows rose by when the server has taken the step.
    Figures riseOf(const std::function<void()>& step) {
        const auto [attack, defence, life, shield] = figures();
        step();
        advance(2s);
        const auto [attackAfter, defenceAfter, lifeAfter, shieldAfter] = figures();
        return {attackAfter - attack, defenceAfter - defence, lifeAfter - life, shieldAfter - shield};
    }
    void settle(const std::string& command) {
        gm(command);
        advance(2s);
    }
};

// Each owned title and dress, each raised fly-up point and the treasure's level add their attributes to what the
// server makes of the player, which the client shows.
TEST_F(PlayerFigures, TitlesDressesFlyupPointsAndTheTreasureAddToThePlayersFigures) {
    settle("level 110");
    settle("item 21010001 5");
    settle("item 21011001 5");
    settle("item 2240002 5");
    settle("item 2240003 5");
    settle("item 2610001 6");
    settle("trump 300");

    // The second title: 60 attack and 30 defence.
    EXPECT_EQ(riseOf([this] { gm("title 2"); }), Figures(60, 30, 0, 0)) << "a title owned, not worn";
    // The starter dress from its first step to its second: 40 attack, 20 defence and 800 life more.
    EXPECT_EQ(riseOf([] { BagController::get().reqDressStren(MainPlayData::get().dress); }), Figures(40, 20, 800, 0));
    // The first point's first level: 40, 20 and 800, and a shield of 600.
    EXPECT_EQ(riseOf([] { CharacterController::get().requireFlyupUpgrade(1, false); }), Figures(40, 20, 800, 600));
    // The treasure from its first level to its second: 25, 12 and 500 more.
    EXPECT_EQ(riseOf([] { TrumpController::get().csTrumpUpgrade(); }), Figures(25, 12, 500, 0));

    // All of it is kept, and told again at the next entry.
    const Figures shown = figures();
    returnToLogin();
    logIn("first");
    EXPECT_EQ(figures(), shown);
}

// The record that a player enters with holds what every source adds, his first title's among them: working the
// figures out anew changes nothing.
TEST_F(PlayerFigures, TheRecordAPlayerEntersWithHoldsWhatEverySourceAdds) {
    const Figures entered = figures();
    const std::int64_t fight = MainPlayData::get().fight;
    server.topic<dev::Players>().refreshStrength(session());
    advance(1s);
    EXPECT_EQ(figures(), entered);
    EXPECT_EQ(MainPlayData::get().fight, fight);
}

// Taking off a title that is not the worn one leaves the worn one on, whatever the client asks.
TEST_F(PlayerFigures, OnlyTheWornTitleComesOff) {
    constexpr int WORN = 2;
    constexpr int OTHER = 1;
    RawPlayer player(server, "titles");
    player.gm(fmt::format("title {}", WORN));
    player.send(CS_PLAYER_USE_TITLE{.title_id = WORN, .wear = 1});
    advance(0.1s);
    const int& worn = dev::baseData(player.character()).title_id;
    ASSERT_EQ(worn, WORN);

    player.forget();
    player.send(CS_PLAYER_USE_TITLE{.title_id = OTHER, .wear = 0});
    advance(0.1s);
    EXPECT_EQ(worn, WORN);
    EXPECT_TRUE(player.received<SC_PLAYER_USE_TITLE>().empty());

    player.send(CS_PLAYER_USE_TITLE{.title_id = WORN, .wear = 0});
    advance(0.1s);
    EXPECT_EQ(worn, 0);
    const auto told = player.received<SC_PLAYER_USE_TITLE>();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told.back().title_id, 0);
}

// Those who see a player on the map see the title he puts on or takes off above his name.
TEST_F(PlayerFigures, AnotherPlayerSeesTheTitleWornAndTakenOff) {
    constexpr int TITLE = 2;
    RawPlayer other(server, "other");
    other.send(CS_MAP_ENTER{});
    // The title shown above his name, 0 for none; -1 while he is not in view.
    const auto titleSeen = [&] {
        const auto seen = SceneQueries::getActorVo(other.id());
        if (!seen) return -1;
        return seen->getTitleList().empty() ? 0 : seen->getTitleList().back();
    };
    advanceUntil([&] { return titleSeen() != -1; });
    other.gm(fmt::format("title {}", TITLE));

    other.send(CS_PLAYER_USE_TITLE{.title_id = TITLE, .wear = 1});
    advance(1s);
    EXPECT_EQ(titleSeen(), TITLE);
    other.send(CS_PLAYER_USE_TITLE{.title_id = TITLE, .wear = 0});
    advance(1s);
    EXPECT_EQ(titleSeen(), 0);
}

}  // namespace
