// The revive window against the development server: a revive in place takes a revive potion, or gold where the bag
// holds none, and one that neither pays for is refused, and the window comes back; a revive asked for while a death's
// wait lasts comes only when it ends, and on the boss floors each death of the day makes the next wait longer.
#include <fmt/format.h>

#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Combat.h"
#include "live/support/Playing.h"
#include "protocol/MapProtocol.h"
#include "schema/monster.h"
#include "texts/relive.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/relive/view/ReliveView.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/tip/view/TipDialogView.h"

namespace {

using namespace std::chrono_literals;

constexpr int REVIVE_POTION = 18010001;
/// What a revive in place costs without a potion.
constexpr std::int64_t REVIVE_GOLD = 10;
constexpr int IN_PLACE = 1;
/// The first boss of the first boss floor, and the kind of death that a monster deals.
constexpr int FIRST_FLOOR_BOSS = 540110;
constexpr int BY_A_MONSTER = 1;

bool isDead() {
    return MainPlayerStateUtil::getPlayerIsDied();
}

}  // namespace

class RevivePlay : public AgainstServer {
protected:
    RevivePlay() : AgainstServer(Link::Sockets) {}
    void die() {
        gm("die");
        advanceUntil([this] { return isOpen<ReliveView>(); });
    }
    std::int64_t gold() { return dev::baseData(session()).gold; }
};

TEST_F(RevivePlay, ARevivalInPlaceTakesAPotionOrGoldAndOneThatNeitherPaysIsRefused) {
    gm(fmt::format("gold {}", REVIVE_GOLD + 5));
    die();
    click("btn_relivenow");
    click("btn_sure");
    advanceUntil([] { return !isDead(); });
    EXPECT_EQ(gold(), 5);

    gm(fmt::format("item {} 1", REVIVE_POTION));
    die();
    click("btn_relivenow");
    advanceUntil([] { return !isDead(); });
    EXPECT_EQ(BagModel::get().getCntByItemTId(REVIVE_POTION), 0);
    EXPECT_EQ(gold(), 5) << "the potion paid";

    // Five gold and no potion: a request that the window would not send.
    die();
    close<ReliveView>();
    sendNetMsg(CS_PLAYER_RELIVE{.relive_type = IN_PLACE});
    advanceUntil([this] { return isOpen<ReliveView>(); });
    EXPECT_TRUE(isDead());
    EXPECT_EQ(gold(), 5);
    click("btn_relivepoint");
    advanceUntil([] { return !isDead(); });
}

TEST_F(RevivePlay, ADeathByNoHandNamesNoKiller) {
    die();
    EXPECT_EQ(textOf("label_killtip"), "你被击败了");
    inspect<ReliveView>("no killer");
}

TEST_F(RevivePlay, ARevivalAskedForDuringTheDeathsWaitComesWhenTheWaitEnds) {
    constexpr std::int64_t WAIT = 5;
    const Owner test;
    server.topic<dev::Combat>().playerDying.connect({test, [this](dev::Actor&, dev::Actor&, SC_PLAYER_DEAD& report) {
                                                         report.relive_time = server.wholeNow() + WAIT;
                                                     }});
    die();
    EXPECT_FALSE(widget("btn_relivepoint").isEnabled() || widget("btn_relivenow").isEnabled());
    // As the automatic revival asks at once.
    sendNetMsg(CS_PLAYER_RELIVE{.relive_type = 0});
    advance(std::chrono::seconds(WAIT - 2));
    EXPECT_TRUE(isDead()) << "revived before the wait was over";
    advance(3s);
    EXPECT_FALSE(isDead());
}

TEST_F(RevivePlay, OnTheBossFloorsTheDeathsOfTheDayAreCountedAndFromTheThirdTheRevivalWaits) {
    // Each death at the hands of the floor's boss, as a player on a boss floor falls.
    const std::string boss = conf(table::monster).find(FIRST_FLOOR_BOSS)->name;
    const Owner test;
    server.topic<dev::Combat>().playerDying.connect({test, [&boss](dev::Actor&, dev::Actor&, SC_PLAYER_DEAD& report) {
                                                         report.attacker_name = boss;
                                                         report.dead_type = BY_A_MONSTER;
                                                     }});
    gm("level 45");
    gm("bossfloor 1");
    advanceUntil([] { return MapTypeUtil::isInBossFamily() && !MainPlayerStateUtil::getPlayerIsChangingMap(); });
    for (int deaths = 1; deaths <= 3; ++deaths) {
        SCOPED_TRACE(deaths);
        die();
        EXPECT_EQ(textOf("label_killtip"), lang(text::KilledByMonster, boss));
        EXPECT_EQ(BossFamilyController::getModel().getDieCount(), deaths);
        EXPECT_EQ(textOf("labDeathAccount"), std::to_string(deaths));
        EXPECT_EQ(widget("btn_relivepoint").isEnabled(), deaths < 3);
        if (deaths == 3) {
            // Ten seconds from the death, which the window shows a second later.
            advance(1s);
            inspect<ReliveView>("bossFloor");
            advance(6s);
            EXPECT_FALSE(widget("btn_relivepoint").isEnabled()) << "the wait ended early";
            advanceUntil([this] { return widget("btn_relivepoint").isEnabled(); });
        }
        click("btn_relivepoint");
        advanceUntil([] { return !isDead(); });
    }
}
