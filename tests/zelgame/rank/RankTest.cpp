#include <array>
#include <cstdlib>
#include <string>

#include "core/managers/ConfigManager.h"
#include "platform/ui/Label.h"
#include "protocol/RankProtocol.h"
#include "schema/mount_step.h"
#include "schema/wing_model.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/friend/view/FriendOperationView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/rank/RankController.h"
#include "zelgame/rank/model/RankDefine.h"
#include "zelgame/rank/model/RankModel.h"
#include "zelgame/rank/view/RankView.h"

using namespace std::chrono_literals;

namespace {

class Leaderboards : public InGame {
protected:
    /// How much more room a preview may leave on one side of it than on the other, in design units.
    static constexpr float MOST_UNEVEN_ROOM = 30;

    static RankModel& boards() { return RankController::getModel(); }

    /// The players of the boards, by their place among the ids 501 onwards; others by their id.
    static std::string nameOf(const std::string& id) {
        static constexpr std::array NAMES{"林清歌", "沈若溪", "宁远舟", "苏念瑶", "江景行", "顾长歌",
                                          "叶知秋", "白露凝", "陆听风", "温如玉", "萧临渊", "楚青衣"};
        constexpr int FIRST_ID = 501;
        const int at = std::atoi(id.c_str()) - FIRST_ID;
        return at >= 0 && at < static_cast<int>(NAMES.size()) ? NAMES.at(at) : "侠士" + id;
    }
    static RankEntry entry(const std::string& id, std::int64_t value) {
        return {.player_id = id,
                .player_name = nameOf(id),
                .player_level = static_cast<int>(value % 100) - 10,
                .player_vip = 2,
                .player_avatar = 1001,
                .rank_value = value,
                .model_id = 11000,
                .pet_id = id + "p",
                .pet_name = "灵狐",
                .pet_reincarnation = 1};
    }
    /// The first has flown up, beyond the top level, as the leader of a board often has.
    static std::vector<RankEntry> listOf(int count) {
        std::vector<RankEntry> list;
        // Fights above the player's own, each place lower than the one before; the last two digits give a level.
        constexpr std::int64_t TOP_FIGHT = 40'000;
        constexpr std::int64_t PLACE_STEP = 2'000;
        for (int place = 1; place <= count; ++place) {
            list.push_back(entry(std::to_string(500 + place), TOP_FIGHT - place * PLACE_STEP + (100 - place)));
        }
        list.front().flyup_times = 1;
        list.front().flyup_level = 3;
        return list;
    }
    /// The server answers each ask for a player's whole figure, in the dress of the sample.
    void answerFigures() {
        onRequest<CS_RANK_PLAYER_MODEL_DATA>([this](const CS_RANK_PLAYER_MODEL_DATA& ask) {
            receive(SC_RANK_PLAYER_MODEL_DATA{.player_id = ask.player_id, .figure = {.cloth = 11000}});
        });
    }
    /// The room that a preview leaves above and below what it draws in the box, under the name and over the value
    /// that stands at the box's foot, in strips of a few units.
    std::pair<float, float> roomAroundPreview(engine::Node& preview) {
        constexpr float STRIP = 5;
        const engine::Rect box = widget("previewBox").getDerivedRect();
        const float top = widget("previewName").getDerivedRect().y;
        const float bottom = widget("previewBox/valueArea").getDerivedRect().top();
        float lowest = top;
        float highest = bottom;
        for (float y = bottom; y < top; y += STRIP) {
            if (PictureLook::pixelsDrawnOver(game().director(), preview, {box.x, y, box.width, STRIP}) == 0) continue;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y + STRIP);
        }
        return {top - highest, lowest - bottom};
    }
    /// A preview fitted to the box stands in the middle of the room between the name and the value and leaves little
    /// of it.
    void expectFillsTheRoomUnderTheName(engine::Node& preview) {
        const auto [above, below] = roomAroundPreview(preview);
        const float room =
            widget("previewName").getDerivedRect().y - widget("previewBox/valueArea").getDerivedRect().top();
        EXPECT_GT(above, 0) << "clear of the name";
        EXPECT_GT(below, 0) << "over the value";
        EXPECT_LT(above + below, room / 4) << "as tall as the box has room for";
        EXPECT_NEAR(above, below, MOST_UNEVEN_ROOM) << "in the middle of the room";
    }
    /// A whole figure stands with its feet at the board's place, over the value under them, and grows until its top
    /// nears the name.
    void expectStandsAtTheBoardsPlace(engine::Node& figure) {
        EXPECT_FLOAT_EQ(figure.getPositionX(), RankDefine::WholeModelOffsetX);
        EXPECT_FLOAT_EQ(figure.getPositionY(), RankDefine::WholeModelOffsetY);
        const auto [above, below] = roomAroundPreview(figure);
        EXPECT_GT(above, 0) << "clear of the name";
        EXPECT_GT(below, 0) << "over the value";
        EXPECT_LT(above, 2 * UIModels::STAGE_MARGIN) << "as tall as its place lets it stand";
        EXPECT_EQ(PictureLook::pixelsDrawnOverStrokes(game().director(), figure, widget("previewName")), 0)
            << "the name stays whole over the figure";
        EXPECT_EQ(PictureLook::pixelsDrawnOverStrokes(game().director(), figure, widget("previewBox/valueArea")), 0)
            << "the value stays whole under its feet";
    }
    std::vector<int> askedBoards() const {
        std::vector<int> asked;
        for (const auto& request : sent<CS_RANK_LIST>()) asked.push_back(request.rank_type);
        return asked;
    }
};

TEST_F(Leaderboards, ARefreshAsksForTheFiveBoardsAFifthOfASecondApartAndANewOneStartsAgain) {
    receive(SC_RANK_UPDATE{});
    EXPECT_EQ(askedBoards(), (std::vector<int>{1}));
    advance(0.3s);
    EXPECT_EQ(askedBoards(), (std::vector<int>{1, 2}));
    receive(SC_RANK_UPDATE{});
    advance(1s);
    EXPECT_EQ(askedBoards(), (std::vector<int>{1, 2, 1, 2, 3, 4, 5}));
}

TEST_F(Leaderboards, TheOwnRowTakesItsPlaceFromTheListOrTheNotRankedText) {
    receive(SC_RANK_LIST{.rank_type = 1, .list = listOf(3)});
    MyRankData own = boards().getMyRankData(RankDefine::Fight);
    EXPECT_EQ(own.rank, 0);
    EXPECT_EQ(own.value, MainPlayData::get().getFight());
    EXPECT_EQ(own.guildName, "暂无");

    auto list = listOf(3);
    list.push_back(entry(MainPlayData::get().getPlayerId(), 55));
    receive(SC_RANK_LIST{.rank_type = 1, .list = list});
    own = boards().getMyRankData(RankDefine::Fight);
    EXPECT_EQ(own.rank, 4);
    EXPECT_EQ(own.value, 55);

    receive(SC_RANK_LIST{.rank_type = 9, .list = listOf(1)});
    EXPECT_EQ(takeWarnings().size(), 1U);
    EXPECT_FALSE(boards().findRankList(9));
    EXPECT_EQ(boards().getModelEffectId(RankDefine::Mount, 1).effectId, 0) << "no list, no preview";
}

TEST_F(Leaderboards, TheWindowAsksForABoardWithoutAListAndShowsItWhenItComes) {
    clearSent();
    open<RankView>();
    EXPECT_EQ(askedBoards(), (std::vector<int>{1}));
    EXPECT_TRUE(isVisible("emptyPanel"));
    receive(SC_RANK_LIST{.rank_type = 1, .list = listOf(12)});
    step();
    EXPECT_FALSE(isVisible("emptyPanel"));
    EXPECT_EQ(sent<CS_RANK_PLAYER_MODEL_DATA>().size(), 1U) << "the box is ticked: the top player's figure is asked";
    receive(SC_RANK_PLAYER_MODEL_DATA{.player_id = "501", .figure = {.cloth = 11000}});
    advance(0.5s);
    inspect<RankView>("fight");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("lvRank"))) << "no eighth row cut at the foot";
    // The columns stand under their heads, the player's own row's too, beside the bar.
    auto& ranking = widget<zel::PagedGridView>("lvRank");
    ASSERT_TRUE(ranking.showsScrollBar());
    EXPECT_LE(RowLook::furthestFromHeads(widget("heads"), ranking), 1);
    EXPECT_LE(RowLook::furthestFromHeads(widget("heads"), {findWidget("myRow")}), 1);

    click("lvRank/1");
    EXPECT_EQ(sent<CS_RANK_PLAYER_MODEL_DATA>().back().player_id, "502");
    click("lvRank/0");
    EXPECT_EQ(sent<CS_RANK_PLAYER_MODEL_DATA>().size(), 2U) << "a figure once received is used again";
    EXPECT_FALSE(isOpen<FriendOperationView>()) << "another row is only chosen";
    click("lvRank/0");
    EXPECT_TRUE(isOpen<FriendOperationView>()) << "a second touch on the chosen row opens the menu";
}

TEST_F(Leaderboards, TheOwnRowIsBlueAndAGuildAndATitleStandInTheirRows) {
    answerFigures();
    auto list = listOf(5);
    // A name of the longest a character may take, a guild and a title in one row.
    list[1].player_name = "江湖夜雨十年";
    list[1].guild_name = "青云门";
    list[1].suffix_title_id = 3;
    // The player's own row at the fourth place, with a fight between the third's and the fifth's.
    const std::int64_t ownFight = list[3].rank_value;
    list[3] = entry(MainPlayData::get().getPlayerId(), ownFight);
    list[3].player_name = MainPlayData::get().playerName;
    list[3].player_vip = MainPlayData::get().vip;
    receive(SC_RANK_LIST{.rank_type = RankDefine::Fight, .list = list});
    open<RankView>();
    advance(0.5s);  // the top player's figure comes
    EXPECT_EQ(textOf("lvRank/1/second"), "青云门");
    EXPECT_TRUE(isVisible("lvRank/1/titleIcon"));
    EXPECT_FALSE(isVisible("lvRank/0/titleIcon"));
    for (const char* part : {"name", "second", "value"}) {
        EXPECT_EQ(widget<zel::Label>(fmt::format("lvRank/3/{}", part)).getTextColor(), engine::Color::hex(0x006cff));
        EXPECT_EQ(widget<zel::Label>(fmt::format("lvRank/2/{}", part)).getTextColor(), engine::Color::hex(0x6b483b));
    }
    EXPECT_EQ(textOf("myValue"), std::to_string(ownFight)) << "the own row takes the list's value";
    // A title of four characters after the longest name: its letters are hardly smaller than the name's, in the
    // name's column.
    const float nameSize = widget<zel::Label>("lvRank/1/name").getFontSize();
    auto& title = widget("lvRank/1/titleIcon");
    EXPECT_GE(PictureLook::drawnArea(game().director(), title).height, 0.75F * nameSize);
    EXPECT_LE(title.getDerivedRect().right(), title.getParentWidget()->getDerivedRect().right());
    // A name stands where the others do with no VIP mark before it, in the list and in the own row below it.
    const float nameColumn = widget("lvRank/2/name").getDerivedRect().x;
    EXPECT_NEAR(widget("lvRank/3/name").getDerivedRect().x, nameColumn, 1);
    EXPECT_NEAR(widget("myName").getDerivedRect().x, nameColumn, 1);
    inspect<RankView>("own row and a title");
    click("lvRank/3");
    click("lvRank/3");
    EXPECT_FALSE(isOpen<FriendOperationView>()) << "the own row opens no menu";
}

TEST_F(Leaderboards, EachBoardShowsItsColumnsAndAnEmptyOneIsNotAskedAgain) {
    constexpr int TOP_STEP = 10;
    answerFigures();
    for (int board = RankDefine::Level; board <= RankDefine::Wing; ++board) {
        auto list = listOf(6);
        if (board >= RankDefine::Mount) {
            // Steps as the mount and wing boards rank them, highest first.
            int step = TOP_STEP;
            for (auto& row : list) row.rank_value = step--;
        }
        if (board == RankDefine::Girl) {
            // Each row's companion is a pet of the sample, so that the showcase draws the leader's.
            const std::pair<int, const char*> companions[] = {{101, "青鸾"}, {106, "曦和"}, {212, "白薇"}};
            for (std::size_t i = 0; i < list.size(); ++i) {
                list.at(i).model_id = companions[i % 3].first;
                list.at(i).pet_name = companions[i % 3].second;
            }
        }
        receive(SC_RANK_LIST{.rank_type = board, .list = list});
    }
    receive(SC_RANK_LIST{.rank_type = RankDefine::Fight, .list = {}});
    clearSent();
    open<RankView>();
    EXPECT_TRUE(isVisible("emptyPanel"));
    EXPECT_TRUE(sent<CS_RANK_LIST>().empty()) << "an empty board is not asked for again";
    EXPECT_TRUE(isVisible("myRow")) << "the own row stays under an empty board";
    EXPECT_EQ(textOf("myValue"), std::to_string(MainPlayData::get().getFight()));
    inspect<RankView>("empty");
    const std::pair<int, const char*> boards[] = {{1, "level"}, {2, "pet"}, {3, "mount"}, {4, "wing"}};
    for (const auto& [tab, name] : boards) {
        click(fmt::format("lvTabs/{}", tab));
        advance(0.5s);
        EXPECT_EQ(view<RankView>().getSelectedBoard(), tab + 1);
        // The boards' column is the game's side tabs, the chosen one gold.
        EXPECT_EQ(widget(fmt::format("lvTabs/{}/tabChosen", tab)).getBackground(), "tab_side_selected.png");
        EXPECT_EQ(widget("lvTabs/0/tabNormal").getBackground(), "tab_side_normal.png");
        inspect<RankView>(name);
    }
    EXPECT_TRUE(showsText("阶"));
}

TEST_F(Leaderboards, EveryWholeFigureStandsAtTheBoardsPlaceAsLargeAsItLetsItWhateverItRidesOrWears) {
    constexpr int DRESS = 11000;
    constexpr int DARK_HORSE = 10003;
    constexpr int DRAGON = 10016;
    constexpr int CLOUD_WINGS = 10002;
    constexpr int TITLE = 3;
    struct Case {
        const char* what;
        RankFigureRecord figure;
        const char* picture;
    };
    const Case cases[] = {
        {"a bare character", {.cloth = DRESS}, "whole figure"},
        {"a winged rider with a title",
         {.cloth = DRESS, .ride = DARK_HORSE, .wing = CLOUD_WINGS, .title = TITLE},
         "whole figure, winged rider with a title"},
        {"a rider of the largest mount", {.cloth = DRESS, .ride = DRAGON}, "whole figure, rider of a dragon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RankController::getModel().rankRefreshNotice();
        receive(SC_RANK_LIST{.rank_type = RankDefine::Fight, .list = listOf(3)});
        onRequest<CS_RANK_PLAYER_MODEL_DATA>([this, &c](const CS_RANK_PLAYER_MODEL_DATA& ask) {
            receive(SC_RANK_PLAYER_MODEL_DATA{.player_id = ask.player_id, .figure = c.figure});
        });
        open<RankView>();
        advance(1s);
        inspect<RankView>(c.picture);
        const auto figure = PictureLook::figureIn(widget("previewBox"));
        ASSERT_TRUE(figure);
        expectStandsAtTheBoardsPlace(*figure);
        close<RankView>();
    }
}

// In a window no name stands between a figure's title and its wings: the plate keeps over the wings' raised tips, on
// foot and riding.
TEST_F(Leaderboards, AWingedFiguresTitleStandsClearOverTheTipsOfItsWings) {
    constexpr float CLEAR_UNDER_THE_PLATE = 3;
    for (const int ride : {0, 10003}) {
        SCOPED_TRACE(ride == 0 ? "on foot" : "riding");
        RankController::getModel().rankRefreshNotice();
        receive(SC_RANK_LIST{.rank_type = RankDefine::Fight, .list = listOf(3)});
        onRequest<CS_RANK_PLAYER_MODEL_DATA>([this, ride](const CS_RANK_PLAYER_MODEL_DATA& ask) {
            receive(SC_RANK_PLAYER_MODEL_DATA{.player_id = ask.player_id,
                                              .figure = {.cloth = 11000, .ride = ride, .wing = 10002, .title = 3}});
        });
        open<RankView>();
        advance(1s);
        const auto figure = PictureLook::figureIn(widget("previewBox"));
        ASSERT_TRUE(figure);
        const auto plate = PictureLook::spriteIn(*figure);
        ASSERT_TRUE(plate) << "the title's plate";
        const engine::Rect drawn = plate->getWorldBoundingBox();
        plate->setVisible(false);
        EXPECT_EQ(PictureLook::pixelsDrawnOver(
                      game().director(), *figure,
                      {drawn.x, drawn.y - CLEAR_UNDER_THE_PLATE, drawn.width, drawn.height + CLEAR_UNDER_THE_PLATE}),
                  0)
            << "the rest of the figure leaves the plate and a strip under it clear";
        plate->setVisible(true);
        close<RankView>();
    }
}

TEST_F(Leaderboards, ADressAloneStandsAtTheBoxsCentreAsLargeAsItLetsIt) {
    answerFigures();
    receive(SC_RANK_LIST{.rank_type = RankDefine::Fight, .list = listOf(3)});
    open<RankView>();
    advance(1s);
    click("wholeFigure");
    advance(1s);
    const int dress = boards().getModelEffectId(RankDefine::Fight, 1).effectId;
    auto& figure = widget(fmt::format("previewBox/effect{}preview", dress));
    inspect<RankView>("dress");
    EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), figure, widget("previewName").getDerivedRect()), 0);
    EXPECT_EQ(figure.getBox().offset, engine::Vec2()) << "at the box's centre";
    const auto [above, below] = roomAroundPreview(figure);
    EXPECT_GT(above, 0) << "clear of the name";
    EXPECT_GT(below, 0) << "over the value";
    EXPECT_LT(std::min(above, below), 2 * UIModels::STAGE_MARGIN) << "as large as its place lets it stand";
}

TEST_F(Leaderboards, ACompanionsFigureLeavesTheNameAboveItInSight) {
    constexpr int GOD_PET = 106;
    constexpr int GOD_PET_MODEL = 71106;
    auto list = listOf(3);
    list.front().model_id = GOD_PET;
    list.front().pet_name = "曦和";
    receive(SC_RANK_LIST{.rank_type = RankDefine::Girl, .list = list});
    RankController::get().openEnter(RankDefine::Girl);
    advance(1s);
    ASSERT_TRUE(isVisible(fmt::format("previewBox/effect{}preview", GOD_PET_MODEL)));
    auto& figure = widget(fmt::format("previewBox/effect{}preview", GOD_PET_MODEL));
    EXPECT_EQ(textOf("previewName"), "曦和");
    inspect<RankView>("pet figure");
    for (const char* mark : {"previewName", "previewTurn"}) {
        EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), figure, widget(mark).getDerivedRect()), 0) << mark;
    }
    expectFillsTheRoomUnderTheName(figure);
}

TEST_F(Leaderboards, AMountStandsInTheMiddleOfTheRoomUnderItsNameWithItsHoovesInTheBox) {
    auto list = listOf(3);
    list.front().rank_value = 9;
    receive(SC_RANK_LIST{.rank_type = RankDefine::Mount, .list = list});
    RankController::get().openEnter(RankDefine::Mount);
    advance(1s);
    const int effectId = boards().getModelEffectId(RankDefine::Mount, 1).effectId;
    auto& mount = widget(fmt::format("previewBox/effect{}preview", effectId));
    expectFillsTheRoomUnderTheName(mount);
}

TEST_F(Leaderboards, AWingSpreadsItsTwoHalvesRoundTheMiddlePartOfItsFigure) {
    constexpr int STEP_WITH_MIDDLE = 7;
    // Steps as a wing board ranks them, highest first.
    auto list = listOf(3);
    int step = STEP_WITH_MIDDLE;
    for (RankEntry& row : list) row.rank_value = step--;
    receive(SC_RANK_LIST{.rank_type = RankDefine::Wing, .list = list});
    RankController::get().openEnter(RankDefine::Wing);
    advance(1s);
    const auto figure = ConfigManager::getWing(ConfigManager::getMainWing(STEP_WITH_MIDDLE)->figure);
    ASSERT_NE(figure->show_add_id, 0);
    EXPECT_TRUE(isVisible("previewBox/wing/middle")) << "the part between the wings";
    const float right = widget("previewBox/wing/right").getBox().offset.x;
    const float left = widget("previewBox/wing/left").getBox().offset.x;
    EXPECT_FLOAT_EQ(left - right, -2.0F * static_cast<float>(figure->show_add_offset_x)) << "the halves stand apart";
    inspect<RankView>("wing with its middle");
}

}  // namespace
