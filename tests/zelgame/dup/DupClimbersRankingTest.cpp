#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/ui/Label.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/DupProtocol.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/view/resultView/DupPressureRankView.h"
#include "zelgame/friend/view/FriendOperationView.h"
#include "zelgame/guild/model/constData/GuildDefine.h"

namespace {

// The player is 1001, 云长风. Dress 11000 shows the effect 21002.
class DupTowerRanking : public InGame {
protected:
    static constexpr std::int64_t SELF = 1001, FIRST = 7, THIRD = 9;
    static constexpr int MAN = 11000, WOMAN = 12000, SWORD = 1302;

    /// The tower, whose 排行榜 asks for the ranking: the player has climbed six floors.
    void openTower() {
        constexpr int FIRST_FLOOR = 7001, PASSED = 7006, TOP = 7010;
        std::vector<DupTowerFloor> floors;
        for (int id = FIRST_FLOOR; id <= TOP; ++id) floors.push_back({.dup_id = id, .is_first = id <= PASSED ? 1 : 0});
        receive(SC_DUP_STRESS2_PANEL{.dup_stress2_info = floors, .next_dupid = PASSED + 1, .pass_dupid = PASSED});
        ASSERT_TRUE(DupMainController::get().openEnter(DupDefine::PressureType));
        step();
    }
    void ranking(std::vector<DupTowerRankEntry> list) {
        receive(SC_DUP_STRESS2_RANK{.list = std::move(list)});
        step();
    }
    static DupTowerRankEntry climber(std::int64_t id, std::string name, int floor, int title = 0) {
        DupTowerRankEntry entry{.player_id = id,
                                .player_name = std::move(name),
                                .vip = 2,
                                .value = floor,
                                .fight = 5000 + floor,
                                .suffix_title = title,
                                .dress = dressOf(id),
                                .level = 40,
                                .guild_name = "青云",
                                .avatar = 1001};
        // The player's own row carries what his own panels show: VIP 0, level 30, fight 12000.
        if (id == SELF) {
            entry.vip = 0;
            entry.fight = 12000;
            entry.level = 30;
        }
        return entry;
    }
    // 苏念瑶 is a woman and wears the women's robe; the others the men's.
    static int dressOf(std::int64_t id) { return id == THIRD ? WOMAN : MAN; }
    void look(std::int64_t playerId) {
        receive(
            SC_DUP_STRESS2_RANK_MODEL{.player_id = playerId, .look = {.cloth = dressOf(playerId), .weapon = SWORD}});
        step();
    }
    DupPressureRankView& window() { return view<DupPressureRankView>(); }
};

TEST_F(DupTowerRanking, AnEmptyRankingShowsOnlyItsNote) {
    ranking({});
    ASSERT_TRUE(isOpen<DupPressureRankView>());
    inspect<DupPressureRankView>("empty");
    EXPECT_TRUE(isVisible("wtEmpty"));
    EXPECT_FALSE(isVisible("wtList"));
    EXPECT_FALSE(isVisible("wtModel"));
    EXPECT_TRUE(sent<CS_DUP_STRESS2_RANK_MODEL>().empty());
}

TEST_F(DupTowerRanking, TheOwnPlaceIsMarkedAndOnlyTheChosenClimbersLookIsShown) {
    openTower();
    // Each title is one the climber has reached: 初登问鼎 from floor 5, 塔中豪杰 from floor 10.
    std::vector<DupTowerRankEntry> climbers{climber(FIRST, "谢照野", 10, 2), climber(SELF, "云长风", 6),
                                            climber(THIRD, "苏念瑶", 5, 1)};
    // Below them the ranking goes on further than its list shows at once.
    const std::vector<std::string> below = {"叶知秋", "陆听风", "温如玉", "萧临渊", "楚青衣", "白露凝", "顾长歌"};
    for (std::size_t at = 0; at < below.size(); ++at) {
        climbers.push_back(
            climber(THIRD + 1 + static_cast<std::int64_t>(at), below.at(at), 4 - static_cast<int>(at) / 3));
    }
    ranking(climbers);
    // The player's own row under the list stands in the columns of its rows, and no row stands cut above it.
    ASSERT_TRUE(widget<zel::PagedGridView>("lvRank").showsScrollBar());
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("lvRank")));
    for (const auto& [own, row] : {std::pair{"myFloor", "lvRank/0/floor"}, std::pair{"myFight", "lvRank/0/fight"}}) {
        EXPECT_EQ(widget(own).getDerivedRect().x, widget(row).getDerivedRect().x) << own;
    }
    EXPECT_EQ(window().getSelectIndex(), 1);
    EXPECT_EQ(lastSent<CS_DUP_STRESS2_RANK_MODEL>().player_id, FIRST);
    EXPECT_EQ(textOf("myFloor"), "第6层");
    EXPECT_EQ(textOf("lvRank/1/floor"), "第6层");
    EXPECT_EQ(widget<zel::Label>("lvRank/1/name").getTextColor(), GuildDefine::GuildMemberMaster);
    EXPECT_EQ(widget<zel::Label>("lvRank/2/name").getTextColor(), GuildDefine::GuildMemberOnLine);
    EXPECT_TRUE(isVisible("lvRank/2/titleIcon"));
    EXPECT_FALSE(isVisible("lvRank/1/titleIcon"));

    click("lvRank/2");
    look(FIRST);  // late, for a row no longer chosen
    EXPECT_EQ(textOf("labName"), "") << "the late answer is dropped";
    look(THIRD);
    advance(std::chrono::milliseconds(500));
    EXPECT_EQ(textOf("labName"), "苏念瑶");
    inspect<DupPressureRankView>("ranked");
    // The climber stands with his feet at the box's place for a whole look, under his name and over his fight.
    const auto whole = PictureLook::figureIn(widget("modelBox"));
    ASSERT_TRUE(whole);
    EXPECT_FLOAT_EQ(whole->getPositionX(), 160);
    EXPECT_FLOAT_EQ(whole->getPositionY(), 100);
    for (const char* line : {"labName", "labFight"})
        EXPECT_EQ(PictureLook::pixelsDrawnOverStrokes(game().director(), *whole, widget(line)), 0) << line;
}

TEST_F(DupTowerRanking, WithoutTheWholeLookADressShowsAtOnceAndAChosenRowOpensThePlayerMenu) {
    openTower();
    ranking({climber(FIRST, "谢照野", 10), climber(THIRD, "苏念瑶", 3)});
    const std::size_t asked = sent<CS_DUP_STRESS2_RANK_MODEL>().size();
    click("wtGouBox");
    EXPECT_FALSE(window().showsWholeLook());
    click("lvRank/1");
    EXPECT_EQ(sent<CS_DUP_STRESS2_RANK_MODEL>().size(), asked) << "a dress asks nothing";
    EXPECT_EQ(textOf("labName"), "苏念瑶");
    advance(std::chrono::seconds(1));
    inspect<DupPressureRankView>("dress");
    click("lvRank/1");
    EXPECT_TRUE(isOpen<FriendOperationView>());
}

TEST_F(DupTowerRanking, APlayerOutsideTheListSeesHisOwnDataUnranked) {
    ranking({climber(FIRST, "谢照野", 10)});
    EXPECT_EQ(textOf("myMark/place"), "未上榜");
    EXPECT_EQ(textOf("myFloor"), "第0层");
    EXPECT_EQ(textOf("myName"), "云长风");
}

}  // namespace
