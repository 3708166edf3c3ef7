#include "core/managers/ConfigManager.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "params/diceTreasureHunt.h"
#include "protocol/DiceTreasureHuntProtocol.h"
#include "protocol/MailProtocol.h"
#include "protocol/SysProtocol.h"
#include "schema/yaopool_treasure_config.h"
#include "texts/common.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntController.h"
#include "zelgame/diceTreasureHunt/model/DiceTreasureHuntModel.h"
#include "zelgame/diceTreasureHunt/view/DiceTreasureHuntGridView.h"
#include "zelgame/diceTreasureHunt/view/DiceTreasureHuntSideViews.h"
#include "zelgame/diceTreasureHunt/view/DiceTreasureHuntView.h"
#include "zelgame/global/AttributeConsts.h"

namespace {

using namespace std::chrono_literals;

class DiceTreasureHuntPlay : public AgainstServer {
protected:
    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 45");
        gm("gold 1000");
        advanceUntil([] { return DiceTreasureHuntController::get().isFunctionOpen(); });
        DiceTreasureHuntController::get().openEnter();
        advanceUntil([&] { return isOpen<DiceTreasureHuntView>(); });
    }

    static DiceTreasureHuntModel& board() { return DiceTreasureHuntController::getModel(); }

    void throwAndWalk() {
        click("btnDice");
        advanceUntil([&] { return !view<DiceTreasureHuntView>().isDiceEnabled(); });
        advanceUntil([&] { return view<DiceTreasureHuntView>().isDiceEnabled(); });
    }
};

TEST_F(DiceTreasureHuntPlay, ThrowsWalkTheBoardToItsEndAndTheBoardIsReset) {
    throwAndWalk();
    EXPECT_GE(board().getCurGridIndex(), 1);
    EXPECT_EQ(board().getHuntFreeCount(), 2);
    advanceUntil([] { return !board().getRecordDataList().empty(); });
    if (isOpen<DiceTreasureHuntAwardView>()) click("btnConfirm");

    gm("dicegrid 24");
    advanceUntil([] { return board().getCurGridIndex() == 24; });
    throwAndWalk();
    EXPECT_EQ(board().getCurGridIndex(), 25);
    advanceUntil([&] { return isOpen<DiceTreasureHuntResultView>(); });
    click("btnReset");
    click("btn_sure");
    advanceUntil([] { return board().getCurGridIndex() == 0; });
    EXPECT_FALSE(isOpen<DiceTreasureHuntResultView>());
    EXPECT_EQ(board().getResetCount(), 1);
    EXPECT_EQ(view<DiceTreasureHuntGridView>().getCurGridIndex(), 0);
}

// A board closed before its walk opens no box on the way; the boxes that the throw passed are the player's all the
// same, and the next throw opens them.
TEST_F(DiceTreasureHuntPlay, TheBoxesOfAWalkCutShortByClosingTheBoardAreStillGiven) {
    click("btnDice");
    advanceUntil([] { return board().getDicePoint() > 0; });
    DiceTreasureHuntController::get().closeDiceTreasureHuntView();
    advance(3s);
    const auto& log = session().character->kept<SC_YAOPOOL_TREASURE_LOG_RETURN>().list;
    EXPECT_TRUE(log.empty()) << "no box was asked for";

    DiceTreasureHuntController::get().openEnter();
    advanceUntil([&] { return isOpen<DiceTreasureHuntView>(); });
    throwAndWalk();
    std::size_t boxed = 0;
    for (int grid = 1; grid <= board().getCurGridIndex(); ++grid)
        boxed += board().getGridBoxData(grid)->treasure_reward.size();
    const auto kept = std::min(boxed, static_cast<std::size_t>(ConfigManager::getSystemParam(param::DiceLogLength)));
    EXPECT_EQ(log.size(), kept) << "every grid passed in both throws gave its box once";
    advanceUntil([&] { return board().getRecordDataList().size() == kept; });
}

// The day's free throws come back at midnight, and the board says so to a player who is in the game.
TEST_F(DiceTreasureHuntPlay, ANewDayGivesTheFreeThrowsBackAtOnce) {
    auto& kept = session().character->kept<SC_YAOPOOL_TREASURE_INFO>();
    kept.free_count = board().getHuntMaxFreeCount();
    session().send(kept);
    advanceUntil([] { return board().getHuntFreeCount() == 0; });
    gm("newday");
    advance(500ms);
    EXPECT_EQ(board().getHuntFreeCount(), board().getHuntMaxFreeCount());
    EXPECT_TRUE(board().getRedDotState());
}

// Past the free throws a throw costs an exchange item, bought with gold when the player asked for it: a throw that
// can be paid neither way says which is short, not the purchase's question.
TEST_F(DiceTreasureHuntPlay, APaidThrowThatCannotBePaidSaysWhatIsShort) {
    RawPlayer thrower(server, "dicer");
    thrower.gm("level 45");
    ASSERT_LT(server.topic<dev::Players>().get(thrower.session(), AttributeConsts::UPDATE_GOLD), 20);
    const auto throwDice = [&](bool buysMissing) { thrower.send(CS_YAOPOOL_TREASURE{.flag = buysMissing ? 1 : 0}); };
    for (int free = 0; free < 3; ++free) throwDice(false);
    ASSERT_EQ(thrower.received<SC_YAOPOOL_TREASURE_RETURN>().size(), 3U);

    throwDice(false);
    EXPECT_EQ(thrower.lastError(),
              (SC_SYS_ERROR{.packet_id = CS_YAOPOOL_TREASURE::ID, .text_id = text::NotEnoughItems}));
    throwDice(true);
    EXPECT_EQ(thrower.lastError(),
              (SC_SYS_ERROR{.packet_id = CS_YAOPOOL_TREASURE::ID, .text_id = text::NotEnoughGold}));
    thrower.gm("gold 10000");
    throwDice(true);
    EXPECT_EQ(thrower.received<SC_YAOPOOL_TREASURE_RETURN>().size(), 4U) << "the item is bought and thrown";
}

// Below the board's level nothing of it is played: no free throw, no box, no reset, and the board stays at its start.
TEST_F(DiceTreasureHuntPlay, BelowItsLevelTheBoardRefusesEveryRequest) {
    RawPlayer early(server, "early");
    early.gm("level 39");
    early.gm("gold 10000");
    early.send(CS_YAOPOOL_TREASURE{.flag = 1});
    early.send(CS_YAOPOOL_TREASURE_BOX{.grid_index = 1});
    early.send(CS_YAOPOOL_TREASURE_RESET{});
    EXPECT_TRUE(early.received<SC_YAOPOOL_TREASURE_RETURN>().empty());
    EXPECT_TRUE(early.received<SC_YAOPOOL_TREASURE_BOX_RETURN>().empty());
    EXPECT_TRUE(early.received<SC_YAOPOOL_TREASURE_RESET_RETURN>().empty());
    const auto errors = early.received<SC_SYS_ERROR>();
    ASSERT_EQ(errors.size(), 3U);
    for (const SC_SYS_ERROR& error : errors) EXPECT_EQ(error.text_id, text::FunctionNotOpen) << error.packet_id;
    EXPECT_EQ(early.character().kept<SC_YAOPOOL_TREASURE_INFO>().grid_index, 0);
    EXPECT_EQ(server.topic<dev::Players>().get(early.session(), AttributeConsts::UPDATE_GOLD), 10000);
}

// What a throw buys is spent at once: with the bag full nothing goes by mail and the throw is made.
TEST_F(DiceTreasureHuntPlay, AThrowBoughtIntoAFullBagIsMadeAndMailsNothing) {
    constexpr int FILLING_SWORD = 26010004;  // one to a slot
    RawPlayer thrower(server, "dicer");
    thrower.gm("level 45");
    thrower.gm(fmt::format("item {} {}", FILLING_SWORD,
                           dev::Bag::CAPACITY - std::ssize(dev::Bag::items(thrower.character()))));
    ASSERT_EQ(std::ssize(dev::Bag::items(thrower.character())), dev::Bag::CAPACITY);
    for (int free = 0; free < 3; ++free) thrower.send(CS_YAOPOOL_TREASURE{.flag = 0});
    thrower.gm("gold 10000");
    const auto gold = [&] { return server.topic<dev::Players>().get(thrower.session(), AttributeConsts::UPDATE_GOLD); };
    const std::int64_t before = gold();
    const auto mailsBefore = thrower.character().kept<SC_MAIL_LIST>().mails.size();
    thrower.send(CS_YAOPOOL_TREASURE{.flag = 1});
    EXPECT_EQ(thrower.received<SC_YAOPOOL_TREASURE_RETURN>().size(), 4U);
    EXPECT_EQ(before - gold(), ConfigManager::getSystemParam(param::DiceThrowItems) *
                                   ConfigManager::getSystemParam(param::DiceExchangeItemGold));
    EXPECT_EQ(thrower.character().kept<SC_MAIL_LIST>().mails.size(), mailsBefore);
}

}  // namespace
