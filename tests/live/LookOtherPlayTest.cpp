/*
 * Looks at other players through the client and compares what it shows with what the server holds
 * or a rank row says. Raw players on the same server are the people looked at: gm commands give
 * them their data, and a short advance lets these take effect before the lookup. Lookups fill one
 * shared model, so a test that looks at several people waits for the right id in it as well as for
 * the open window. Refusals are read as text on the screen or, for a raw player, as error packets.
 */
#include <algorithm>

#include "devserver/topics/mount/Mounts.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/base/Numbers.h"
#include "protocol/MapProtocol.h"
#include "protocol/RankProtocol.h"
#include "protocol/SysProtocol.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GlobalController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/lookOther/LookOtherController.h"
#include "zelgame/lookOther/model/LookOtherDefine.h"
#include "zelgame/lookOther/model/LookOtherModel.h"
#include "zelgame/lookOther/view/LookOtherView.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/rank/RankController.h"
#include "zelgame/rank/model/RankDefine.h"
#include "zelgame/rank/model/RankModel.h"
#include "zelgame/rank/view/RankView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/PlayerVo.h"

using namespace std::chrono_literals;

namespace {

// The bots give the scene and the boards somebody to look at besides the raw players.
class LookOtherPlay : public AgainstServer {
protected:
    LookOtherPlay() : AgainstServer(Link::Sockets, {.bots = 3}) {}

    // Gives the model itself, so every call reads the latest lookup, and values wanted across
    // lookups must be kept apart.
    static LookOtherModel& looked() { return LookOtherController::getModel(); }
};

// One long road: a player on line, a bot, the first player again at a higher level, one who has
// left, and an id that nobody has.
TEST_F(LookOtherPlay, AnotherPlayerAndABotAreLookedAtAndAStrangerIsRefused) {
    gm("level 60");
    RawPlayer other(server, "second");
    // Slot 3 is strengthened to 6 and mount 1 brought to step 6. The lookup below must show these
    // numbers, while slot 4, left alone, must have no entry.
    other.gm("strength 3 6");
    other.gm("pet 101");
    other.gm("mountstep 1 6");
    advance(1s);
    LookOtherController::get().lookOther(other.id());
    advanceUntil([] { return game().ui().isOpened<LookOtherView>(); });
    EXPECT_EQ(looked().roleBaseInfo().name, other.name());
    ASSERT_FALSE(looked().rolePetInfo().empty());
    EXPECT_FALSE(looked().isOpenReincarnation()) << "below the level of reincarnation the rebirth sets stay hidden";
    ASSERT_TRUE(looked().getStrengLevelByPos(3)) << "the stored strengthening goes with the record";
    EXPECT_EQ(looked().getStrengLevelByPos(3)->str, 6);
    EXPECT_FALSE(looked().getStrengLevelByPos(4)) << "a slot never strengthened has no entry";
    // The expected figures come from the server's own data for the character, so they follow any
    // change in how attributes are worked out.
    const PlayerBaseData& held = dev::baseData(other.character());
    const std::pair<int, std::int64_t> figures[] = {{AttributeConsts::UPDATE_ATTACK, held.attack},
                                                    {AttributeConsts::UPDATE_HIT, held.hit},
                                                    {AttributeConsts::UPDATE_FIGHT_LEVEL, held.battle_lv},
                                                    {AttributeConsts::UPDATE_MAX_SHIELD, held.shield_max}};
    for (const auto& [type, value] : figures)
        EXPECT_EQ(looked().getAttrByKey(type), value) << "attribute " << type << " as his own window shows it";
    const SC_CONSUME_ATTR mount = server.topic<dev::Mounts>().attributesOf(other.character(), 1);
    // The list must not be empty, or the loop over the mount's attributes would pass without
    // comparing anything.
    ASSERT_TRUE(looked().roleRideInfo() && !mount.cur_attr.empty());
    EXPECT_EQ(looked().roleRideInfo()->step, 6);
    const auto& ride = looked().roleRideInfo()->attrList;
    EXPECT_EQ(LookOtherModel::getAttrByKeyInList(ride, AttributeConsts::RIDE_FIGHT), mount.power);
    for (const MountAttrRecord& attr : mount.cur_attr)
        EXPECT_EQ(LookOtherModel::getAttrByKeyInList(ride, attr.type), attr.value) << "as his mount page shows it";

    // Closed so that the next wait cannot be met by this window.
    game().ui().close<LookOtherView>();
    // The id is taken from the front of the list, which needs at least one player in the scene.
    advanceUntil([] { return !SceneController::getAllPlayersVoList().empty(); });
    const std::string botId = SceneController::getAllPlayersVoList().front()->getId();
    LookOtherController::get().lookOther(botId, LookOtherDefine::LookTab::Ride);
    advanceUntil([&] { return game().ui().isOpened<LookOtherView>() && looked().roleBaseInfo().id == botId; });
    ASSERT_FALSE(looked().rolePetInfo().empty());
    EXPECT_EQ(looked().roleBaseInfo().fight, dev::Players::fightAtLevel(looked().roleBaseInfo().level))
        << "a bot shows the fight power of a player of its level";
    EXPECT_GT(looked().roleRideInfo()->step, 0);
    // Counts the filled positions from 1 to WornPositions; one is enough, as which pieces a bot
    // wears is left open.
    int worn = 0;
    for (int pos = 1; pos <= LookOtherModel::WornPositions; ++pos)
        worn += looked().getPlayerEquipOnBodyByPos(pos) ? 1 : 0;
    EXPECT_GT(worn, 0) << "a bot wears equipment";
    const auto weapon = looked().getPlayerEquipOnBodyByPos(1);
    ASSERT_TRUE(weapon);
    EXPECT_FALSE(weapon->getGemList().empty()) << "with a gem on its weapon";
    // One pet with a skill at index 1 is enough here, whereas the loop after it asks a head of
    // every pet.
    bool hasXinfa = false;
    for (const OtherPet& other : looked().rolePetInfo()) hasXinfa = hasXinfa || other.pet->getLearnSkillByIndex(1);
    EXPECT_TRUE(hasXinfa) << "and its pets wear xinfa";
    for (const OtherPet& looks : looked().rolePetInfo())
        EXPECT_TRUE(looks.pet->getHead()) << looks.pet->getName() << "'s cell in the list shows its head";

    // The looker stays at level 60 and only the other's level is raised, so it is the level of the
    // one looked at that opens the rebirth sets.
    other.gm("level 70");
    advance(1s);
    LookOtherController::get().lookOther(other.id());
    // The bot's window has not been closed, so it is the id that tells when the new record has
    // come.
    advanceUntil([&] { return game().ui().isOpened<LookOtherView>() && looked().roleBaseInfo().id == other.id(); });
    EXPECT_TRUE(looked().isOpenReincarnation());

    // One who has gone off line is looked at from his stored character.
    std::string awayId;
    // Id and name are kept outside the block, as the raw player is gone at its end. The advance
    // inside lets the pet arrive before he leaves, the one after it lets the server see him go.
    std::string awayName;
    {
        RawPlayer away(server, "away");
        away.gm("pet 101");
        advance(1s);
        awayId = away.id();
        awayName = away.name();
    }
    advance(1s);
    LookOtherController::get().lookOther(awayId);
    advanceUntil([&] { return game().ui().isOpened<LookOtherView>() && looked().roleBaseInfo().id == awayId; });
    EXPECT_EQ(looked().roleBaseInfo().name, awayName);
    EXPECT_EQ(looked().rolePetInfo().size(), 1U);

    LookOtherController::get().lookOther("nobody");
    advanceUntil([this] { return showsText("没有找到该玩家"); });
}

// The menu that a tap on another player's name opens (a rank row, a guild log, a chest's helper) shows the card the
// server gives of him, with the guild buttons that the ranks of both allow.
TEST_F(LookOtherPlay, ThePlayerMenuShowsAGuildMateWithHisRankAndAStrangerIsRefused) {
    gm("guildjoin 1 1");
    RawPlayer mate(server, "second");
    mate.gm("guildjoin 1 5");
    mate.gm("level 44");
    advance(1s);
    GlobalController::get().sendUpdateHelperInfo(mate.id());
    advanceUntil([] { return game().ui().isOpened("FriendOperationView"); });
    EXPECT_TRUE(showsText(mate.name()));
    EXPECT_TRUE(showsText("44"));
    EXPECT_TRUE(showsText("踢出帮派")) << "the master may put a member of his own guild out";
    EXPECT_TRUE(showsText("转让帮主"));
    // Closed before the second request, so that the last check proves the refusal opened no menu.
    game().ui().close("FriendOperationView");
    advance(0.1s);

    GlobalController::get().sendUpdateHelperInfo("nobody");
    advanceUntil([this] { return showsText("没有找到该玩家"); });
    EXPECT_FALSE(game().ui().isOpened("FriendOperationView"));
}

// A newcomer below the levels of the lookup and the boards is refused both once each request, and is not told that
// the boards have changed.
TEST_F(LookOtherPlay, ANewcomerNeitherLooksAtOthersNorReadsTheBoards) {
    RawPlayer newcomer(server, "second", RawPlayer::Unmade{});
    newcomer.makeCharacter();
    RawPlayer ranked(server, "third");
    advance(1s);
    // Four lookups, of kinds 1 to 4, go out, yet one error is expected for them: the refusal is
    // not repeated for the same request.
    for (int kind = 1; kind <= 4; ++kind)
        newcomer.send(CS_REQUEST_OTHERS_INFO{.player_id = MainPlayData::get().getPlayerId(), .kind = kind});
    newcomer.send(CS_RANK_LIST{.rank_type = RankDefine::Fight});
    newcomer.send(CS_RANK_PLAYER_MODEL_DATA{.player_id = MainPlayData::get().getPlayerId(), .rank_type = 1});
    gm("level 70");  // a ranked value changes, which the boards tell at their next look
    // Long enough for the boards to take their next look and send the update that the last check
    // expects.
    advance(12s);
    const auto refusals = newcomer.received<SC_SYS_ERROR>();
    const auto refused = [&](int packetId) { return std::ranges::count(refusals, packetId, &SC_SYS_ERROR::packet_id); };
    EXPECT_EQ(refused(CS_REQUEST_OTHERS_INFO::ID), 1);
    EXPECT_EQ(refused(CS_RANK_LIST::ID), 1);
    EXPECT_EQ(refused(CS_RANK_PLAYER_MODEL_DATA::ID), 1);
    EXPECT_TRUE(newcomer.received<SC_RESPONSE_OFFLINE_INFO>().empty());
    EXPECT_TRUE(newcomer.received<SC_PLAYER_PET_INFO>().empty());
    EXPECT_TRUE(newcomer.received<SC_RANK_LIST>().empty());
    EXPECT_TRUE(newcomer.received<SC_RANK_UPDATE>().empty());
    // Shows that an update did go out in this time; without it, the newcomer's empty list would
    // prove nothing.
    EXPECT_FALSE(ranked.received<SC_RANK_UPDATE>().empty()) << "one whose boards are open is told";
}

// The preview of each board opens the lookup of the bot of the row on that board's page, with what the row shows.
TEST_F(LookOtherPlay, ABotLookedAtFromTheBoardsHasTheStepsAndTheCompanionOfItsRows) {
    using namespace RankDefine;
    gm("level 45");
    const std::pair<int, int> pages[] = {{Mount, LookOtherDefine::LookTab::Ride},
                                         {Wing, LookOtherDefine::LookTab::Plume},
                                         {Girl, LookOtherDefine::LookTab::Pet}};
    for (const auto& [board, page] : pages) {
        SCOPED_TRACE(board);
        RankController::get().openEnter(board);
        advanceUntil([board] { return RankController::getModel().findRankList(board) != nullptr; });
        const auto list = RankController::getModel().findRankList(board);
        // The player may stand on the board himself, so the first row that is not his is taken.
        const auto row = std::ranges::find_if(
            *list, [](const RankEntry& entry) { return entry.player_id != MainPlayData::get().getPlayerId(); });
        ASSERT_NE(row, list->end());
        const int position = static_cast<int>(row - list->begin());
        // The first row needs no click before the preview. If the player holds place 0 and a bot
        // place 1, lvRank/1 is clicked.
        if (position > 0) click(fmt::format("lvRank/{}", position));
        click("previewBox");
        advanceUntil(
            [&] { return game().ui().isOpened<LookOtherView>() && looked().roleBaseInfo().id == row->player_id; });
        const auto& frame = *game().ui().findView<LookOtherView>();
        // The selected index is a place among the tabs shown, so it is turned into the tab's id
        // before it is compared with the page.
        EXPECT_EQ(nth(frame.getTabData(), frame.getSelectPageIndex()).id, page);
        // What rank_value holds depends on the board: the step for mounts and wings, the fight
        // power of one pet for Girl.
        if (board == Mount) {
            EXPECT_EQ(looked().roleRideInfo()->step, row->rank_value);
        }
        if (board == Wing) {
            EXPECT_EQ(looked().roleWingsInfo()->step, row->rank_value);
        }
        if (board == Girl) {
            // The row names its pet by id, and the bot may have several, so the match is searched
            // for and not taken from the front.
            const auto pet = std::ranges::find_if(
                looked().rolePetInfo(), [&](const OtherPet& other) { return other.pet->getId() == row->pet_id; });
            ASSERT_NE(pet, looked().rolePetInfo().end());
            EXPECT_EQ(pet->pet->getFight(), row->rank_value);
            EXPECT_EQ(pet->reincarnation_count, row->pet_reincarnation);
        }
        // Both windows are closed so that the next board starts afresh and its wait is not met by
        // this lookup.
        game().ui().close<LookOtherView>();
        game().ui().close<RankView>();
        advance(0.5s);
    }
}

}  // namespace
