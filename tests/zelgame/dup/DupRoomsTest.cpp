/*
 * Checks the rooms of the group dungeons: what the value object keeps of the current room, its
 * members and the invitations, and which requests may go out. A room message replaces the room as
 * a whole, while ready and leave messages change one member of it. The requests look at this state
 * first, at the runs left from the panel message and at the match from the room, so the tests set
 * both up before they ask for anything.
 */
#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/ui/rich/RichLabel.h"
#include "protocol/DupProtocol.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupMultiVo.h"
#include "zelgame/dup/topics/DupRooms.h"

// Named, so that its using-directive stays out of the other files built with it.
namespace DupRoomsTests {

using namespace DupDefine;

class DupRoomsTest : public InGame {
protected:
    // SELF has to be the id of the player logged in, since isLeader is asked without one.
    static constexpr std::int64_t SELF = 1001, MATE = 2002, OTHER = 3003;
    static constexpr int WIND = 4009, FOREST = 4001;

    static DupMultiVo& multi() { return *DupMainController::getModel().getDupVoAs<DupMultiVo>(MultiType); }
    static DupRooms& rooms() { return DupRooms::get(); }

    // Sends FOREST before WIND, the reverse of the table, so that a list left in the order of
    // arrival would show.
    void panel(int left) {
        receive(SC_DUP_MULTI_PANEL{
            .dup_list = {{.dup_id = FOREST}, {.dup_id = WIND}}, .left_count = left, .total_count = 3});
    }
    void room(std::int64_t roomId, std::vector<DupMultiMember> members, int dupId = WIND) {
        receive(SC_MULTI_ROOM_INFO{.room_id = roomId, .dup_id = dupId, .members = std::move(members)});
    }
    // By default a member is neither ready nor the leader.
    static DupMultiMember member(std::int64_t id, int ready = 0, int leader = 0, std::string name = "伙伴") {
        return {.id = id, .name = std::move(name), .ready = ready, .is_leader = leader};
    }
};

TEST_F(DupRoomsTest, TheDungeonsKeepTheTablesOrderAndTheRoomInfoSetsTheMatch) {
    EXPECT_EQ(multi().getDupIdList(), (std::vector<int>{4009, 4001, 4002, 4010, 4011}));
    panel(2);
    EXPECT_EQ(multi().getDupList().front().dup_id, WIND);

    room(77, {member(SELF, 1, 1)});
    EXPECT_TRUE(multi().checkIsMatch());
    EXPECT_EQ(multi().getMatchDupId()->dup_id, WIND);
    // A match needs both a room id and members; this message lacks the id and the next one the
    // members.
    room(0, {member(SELF, 1, 1)});
    EXPECT_FALSE(multi().checkIsMatch());
    room(77, {});
    EXPECT_FALSE(multi().checkIsMatch());
}

TEST_F(DupRoomsTest, TheRoomKnowsItsLeaderReadinessAndFullness) {
    room(77, {member(SELF, 0, 1)});
    // The leader is alone and not ready himself, yet the room counts as ready: his own readiness
    // is not asked for.
    EXPECT_TRUE(multi().checkAllReady());
    EXPECT_FALSE(multi().checkInSelfTeam(SELF)) << "a room of one";
    EXPECT_TRUE(multi().isLeader());

    // Now there is a member besides the leader, and the room waits for him.
    room(77, {member(SELF, 0, 1), member(MATE)});
    EXPECT_FALSE(multi().checkAllReady());
    EXPECT_FALSE(multi().isFull());
    EXPECT_TRUE(multi().checkInSelfTeam(MATE));
    receive(SC_MULTI_READY{.player_id = MATE, .ready = 1});
    EXPECT_TRUE(multi().checkAllReady());

    // Three members fill a room.
    room(77, {member(SELF, 0, 1), member(MATE, 1), member(OTHER, 1)});
    EXPECT_TRUE(multi().isFull());
}

TEST_F(DupRoomsTest, AMemberLeavingGoesAloneAndThePlayerLeavingEndsHisRoomAndMatches) {
    panel(2);
    room(77, {member(SELF, 1, 1), member(MATE)});
    receive(SC_MULTI_ROOMS{.dup_id = WIND, .rooms = {{.room_id = 5}}});
    receive(SC_MULTI_LEAVE_ROOM{.player_id = MATE});
    EXPECT_EQ(multi().getdupTeamInfo().members.size(), 1U);
    EXPECT_TRUE(multi().checkIsMatch());
    // The room and its match remain, but one member alone is no team.
    EXPECT_FALSE(multi().hasTeam());
    // The departure makes the client ask for the room again, once.
    EXPECT_EQ(sent<CS_MULTI_ROOM_INFO>().size(), 1U);

    // Listening starts only now, so the other member's departure is not counted.
    Heard<Event::UpdateMemberLeaveTeam> left;
    receive(SC_MULTI_LEAVE_ROOM{.player_id = SELF});
    EXPECT_EQ(multi().getTeamID(), 0);
    EXPECT_FALSE(multi().checkIsMatch());
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(left.front().playerId, SELF);
}

TEST_F(DupRoomsTest, ASecondInvitationIntoOneRoomIsDroppedAndALoginForgetsThemAll) {
    Heard<Event::ShowDupMultiInvite> shown;
    receive(SC_MULTI_INVITE{.player_id = MATE, .dup_id = WIND, .player_name = "甲", .room_id = 5});
    // The same room 5 from another player: the first invitation stays, and no second event is
    // raised. Room 6 counts as new.
    receive(SC_MULTI_INVITE{.player_id = OTHER, .dup_id = WIND, .player_name = "乙", .room_id = 5});
    receive(SC_MULTI_INVITE{.player_id = OTHER, .dup_id = FOREST, .player_name = "乙", .room_id = 6});
    EXPECT_EQ(multi().getInviteList().size(), 2U);
    EXPECT_EQ(multi().getInviteList().front().playerName, "甲");
    EXPECT_EQ(shown.size(), 2U);

    game().doBackLogin();
    EXPECT_TRUE(multi().getInviteList().empty());
}

TEST_F(DupRoomsTest, CreatingAsksNoRunsFirstWhileJoiningChecksTheRunsBeforeAnything) {
    // With no runs left, none of the three requests may go out.
    panel(0);
    rooms().requestJoinTeam(WIND, 5);
    rooms().requestQuickJoinTeam(WIND);
    rooms().requestCreateRoom(WIND);
    EXPECT_TRUE(sent<CS_MULTI_JOIN_ROOM>().empty());
    EXPECT_TRUE(sent<CS_MULTI_QUICK_JOIN_ROOM>().empty());
    EXPECT_TRUE(sent<CS_MULTI_CREATE_ROOM>().empty());
    EXPECT_TRUE(showsText("今日次数已用完"));

    panel(1);
    rooms().requestJoinTeam(WIND, 5);
    // The join above has had no answer yet, so the player is in no room and may still create one.
    rooms().requestCreateRoom(FOREST);
    EXPECT_EQ(sent<CS_MULTI_JOIN_ROOM>().at(0).room_id, 5);
    EXPECT_EQ(sent<CS_MULTI_CREATE_ROOM>().at(0).dup_id, FOREST);
}

TEST_F(DupRoomsTest, AJoinIsReadiedAtOnceAndARefusalSaysWhyAndRefreshesTheRooms) {
    receive(SC_MULTI_JOIN_ROOM{.result = 0});
    // The client reports itself ready without being asked, and requests the panel for the page it
    // opens.
    EXPECT_EQ(sent<CS_MULTI_READY>().at(0).ready, 1);
    EXPECT_EQ(sent<CS_DUP_MULTI_PANEL>().size(), 1U);
    EXPECT_TRUE(game().ui().findView("DupMultiPlayerView")) << "the rooms page opened for the room joined";

    clearSent();
    receive(SC_MULTI_JOIN_ROOM{.result = 2});
    EXPECT_TRUE(showsText("队伍人数已满"));
    EXPECT_EQ(sent<CS_MULTI_ROOMS>().size(), 1U);
    receive(SC_MULTI_JOIN_ROOM{.result = 9});
    // Result 9 has no text checked here, but the rooms are asked for again all the same, which
    // makes two since the list was cleared.
    EXPECT_EQ(sent<CS_MULTI_ROOMS>().size(), 2U);
}

TEST_F(DupRoomsTest, TheReadyNoticeNamesTheLeaderAsTextAndReadiesWhenConfirmedOrAtZero) {
    panel(1);
    // The name holds markup. It must show up letter for letter in the plain text; read as markup,
    // the tags would vanish and colour the name.
    room(77, {member(MATE, 0, 1, "<font color='#ff0000'>头领</font>"), member(SELF)});
    receive(SC_MULTI_READY_NOTICE{});
    const std::string shown = widget<zel::RichLabel>("content").getPlainText();
    EXPECT_NE(shown.find("<font color='#ff0000'>头领</font>"), std::string::npos) << shown;
    EXPECT_NE(shown.find("组队秘境·风"), std::string::npos) << shown;
    // Longer than the notice counts down, and no button is pressed, so the ready message comes
    // from the timer.
    advance(std::chrono::seconds(11));
    EXPECT_EQ(sent<CS_MULTI_READY>().size(), 1U);
}

TEST_F(DupRoomsTest, ALinkIntoARoomIsRefusedWhileMatched) {
    // A run is left, so only the room the player is in can be the reason for the refusal.
    panel(1);
    room(77, {member(SELF, 1, 1)});
    rooms().enterMultiDupByLink(FOREST, 9);
    EXPECT_TRUE(showsText("你已在副本队伍中"));
    EXPECT_TRUE(sent<CS_MULTI_JOIN_ROOM>().empty());
}

TEST_F(DupRoomsTest, TheDamageRankingIsOnlyPassedOn) {
    // The ranking is read from the event alone, with the values just as the message brought them.
    Heard<Event::UpdateMultiDupDamage> damage;
    receive(SC_DUP_MULTI_HURTRANK{.max_hp = 10000, .rank = {{.name = "x", .hurt = 500}}});
    ASSERT_EQ(damage.size(), 1U);
    EXPECT_EQ(damage.front().max_hp, 10000);
    EXPECT_EQ(damage.front().rank.at(0).hurt, 500);
}

}  // namespace DupRoomsTests
