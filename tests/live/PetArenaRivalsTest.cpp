// The arena's rivals that the server makes up stand beside real players on the cards, in the tips and on the board, so
// they must pass for players: names of the world, each of its own, a portrait that a player may wear, and a line-up
// of different companions. And the road through them reads well: the fight's plates stay apart, and the one beaten is
// found again in the record.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/TempFolder.h"
#include "core/managers/ConfigManager.h"
#include "devserver/server/SavedFile.h"
#include "devserver/topics/session/Players.h"
#include "live/support/ArenaLineUp.h"
#include "live/support/RawPlayer.h"
#include "live/support/WorldNames.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Picturebox.h"
#include "protocol/CharacterProtocol.h"
#include "protocol/PetPVPProtocol.h"
#include "protocol/SettingProtocol.h"
#include "schema/avatar.h"
#include "schema/function_open.h"
#include "support/FighterPlates.h"
#include "support/RowLook.h"
#include "zelgame/character/view/PlayerRenameView.h"
#include "zelgame/petFight/view/PetFightView.h"
#include "zelgame/petPVP/PetPVPController.h"
#include "zelgame/petPVP/model/PetPVPModel.h"
#include "zelgame/petPVP/view/PetPVPMainView.h"
#include "zelgame/petPVP/view/PetPVPRankView.h"
#include "zelgame/petPVP/view/PetPVPRecordView.h"
#include "zelgame/petPVP/view/PetPVPResultViews.h"
#include "zelgame/petPVP/view/PetPVPTipsView.h"
#include "zelgame/trump/model/constData/TrumpDefine.h"

using namespace std::chrono_literals;

namespace {

constexpr int CARDS = 3;
/// As many places as a player's cards are drawn from.
constexpr int NEIGHBOURS = 10;
/// The row of `function_open` whose level a rename needs.
constexpr int RENAMING_OPENS = 122;
constexpr auto NEW_NAME = "温砚舟";
constexpr auto ARENA_STORE = "pet_arena.store";
constexpr int NEW_PORTRAIT = 1003;
/// The cards slide out and back in with new rivals.
constexpr auto CARDS_SLIDE = 1s;
/// The success window counts from the old rank to the new.
constexpr auto RANK_COUNT = 1.5s;
/// The refresh button's own count-down, and a little more.
constexpr auto REFRESH_WAIT = 5.5s;
constexpr std::string_view AVATAR_FOLDER = "icons/avatar/";

/// What follows the surname: all but the first letter, as the world's names go.
std::u32string givenNameOf(const std::string& name) {
    return Utf8::decode(name).substr(1);
}

/// The portrait's id when the picture is one of the chooser's, that players wear; 0 otherwise.
int playersPortraitIn(const std::string& picture) {
    if (!picture.starts_with(AVATAR_FOLDER)) return 0;
    const int id = std::atoi(picture.c_str() + AVATAR_FOLDER.size());
    const auto row = ConfigManager::getAvatar(id);
    return row && row->type == 0 ? id : 0;
}

/// Every name is one of the world's and none comes twice; within a run of neighbours none shares its given name.
void expectBelievableNames(const std::vector<std::string>& names, std::size_t run, const std::string& where) {
    SCOPED_TRACE(where);
    std::set<std::string> seen;
    for (std::size_t at = 0; at < names.size(); ++at) {
        EXPECT_TRUE(isWorldName(names.at(at))) << names.at(at);
        EXPECT_TRUE(seen.insert(names.at(at)).second) << names.at(at) << " twice";
        for (std::size_t before = at >= run ? at - run + 1 : 0; before < at; ++before) {
            EXPECT_NE(givenNameOf(names.at(before)), givenNameOf(names.at(at)))
                << names.at(before) << " and " << names.at(at) << " stand " << at - before << " apart";
        }
    }
}

class PetArenaRivals : public WithArenaLineUp {
protected:
    PetArenaRivals() : WithArenaLineUp(Link::Sockets) {}

    void SetUp() override {
        WithArenaLineUp::SetUp();
        TrumpDefine::TurnToFunc(TrumpDefine::WayType::VMJingJi);
        advanceUntil([] { return model().getTargets().size() == CARDS; });
        advance(CARDS_SLIDE);
        letMessagesPass();
    }

    static PetPVPModel& model() { return PetPVPController::getModel(); }

    /// The names on the cards; each card's face is a portrait that players wear, and no two cards wear one.
    std::vector<std::string> readCards() {
        std::vector<std::string> names;
        std::set<std::string> faces;
        for (int card = 1; card <= CARDS; ++card) {
            const std::string path = "card" + std::to_string(card);
            names.push_back(textOf(path + "/labName"));
            const std::string face = widget<zel::Picturebox>(path + "/avatar").getPictureName();
            EXPECT_NE(playersPortraitIn(face), 0) << names.back() << "'s card shows " << face;
            EXPECT_TRUE(faces.insert(face).second) << names.back() << "'s card shows " << face << " as another";
        }
        return names;
    }
};

TEST_F(PetArenaRivals, TheCardsTheTipsAndTheBoardShowRivalsWhoPassForPlayers) {
    inspect<PetPVPMainView>("rivals");
    for (int draw = 1; draw <= 4; ++draw) {
        expectBelievableNames(readCards(), CARDS, "draw " + std::to_string(draw));
        click("btnRefresh");
        advance(REFRESH_WAIT);
    }

    // The tips of a card list the rival's line-up by name, one companion of each kind.
    click("card2");
    advanceUntil([&] { return isOpen<PetPVPTipsView>(); });
    inspect<PetPVPTipsView>("rival");
    EXPECT_NE(playersPortraitIn(widget<zel::Picturebox>("avatar").getPictureName()), 0);
    std::vector<std::string> companions;
    const std::size_t lineUp = model().getTargets().at(1).pet_list.size();
    for (std::size_t cell = 1; cell <= lineUp; ++cell) {
        const std::string path = "petCell" + std::to_string(cell);
        companions.push_back(textOf(path + "/labName"));
    }
    EXPECT_GE(companions.size(), 3U);
    EXPECT_EQ(std::set<std::string>(companions.begin(), companions.end()).size(), companions.size())
        << "a companion twice in one line-up";
    click("panel");

    click("btnRank");
    advanceUntil([&] { return isOpen<PetPVPRankView>() && model().getRankList().size() == 100; });
    inspect<PetPVPRankView>("rivals");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("gdRank"))) << "no rival cut above the own row";
    std::vector<std::string> board;
    for (const PetPVPRankRow& row : model().getRankList()) board.push_back(row.name);
    expectBelievableNames(board, NEIGHBOURS, "the board");
}

// A second player asks after every place, the foot of the ranking too, as a press on a line of the board does.
TEST_F(PetArenaRivals, EveryPlaceIsHeldByARivalWithAPortraitAndALineUpOfDifferentCompanions) {
    RawPlayer other(server, "other");
    other.gm("level 40");
    other.send(CS_PET_PVP_MAIN_VIEW{});
    const int last = other.received<SC_PET_PVP_MAIN_VIEW>().back().rank - 1;
    ASSERT_GT(last, 100);
    std::vector<std::string> names;
    for (int rank = 1; rank <= last; ++rank) {
        other.send(CS_PET_PVP_CHECK_TARGET{rank});
        const PetPVPTarget target = other.received<SC_PET_PVP_CHECK_TARGET>().back().target;
        SCOPED_TRACE(target.name);
        names.push_back(target.name);
        EXPECT_NE(playersPortraitIn(fmt::format("{}{}.png", AVATAR_FOLDER, target.head)), 0) << target.head;
        std::set<int> kinds;
        for (const PetPVPTargetPet& pet : target.pet_list) EXPECT_TRUE(kinds.insert(pet.tid).second) << pet.tid;
        EXPECT_GE(target.pet_list.size(), 3U);
    }
    expectBelievableNames(names, NEIGHBOURS, "every place");
}

// A player who joined the ranking and then took another name and portrait is shown to the others as he is now.
TEST_F(PetArenaRivals, APlayerWhoTakesAnotherNameAndPortraitIsShownAsHeIsNow) {
    RawPlayer other(server, "other");
    other.gm(fmt::format("level {}", ConfigManager::getFunctionOpenCfg(RENAMING_OPENS)->open_level));
    other.gm(fmt::format("item {} 1", PlayerRenameView::ChangeNameTid));
    other.send(CS_PET_PVP_MAIN_VIEW{});
    const int place = other.received<SC_PET_PVP_MAIN_VIEW>().back().rank;
    other.send(CS_PLAYER_RENAME{.name = NEW_NAME});
    other.send(CS_UPDATE_AVATAR{.avatar_id = NEW_PORTRAIT});
    ASSERT_EQ(dev::baseData(other.character()).name, NEW_NAME);

    PetPVPController::get().sendPetPvpCheckTarget(place);
    advanceUntil([&] { return isOpen<PetPVPTipsView>(); });
    EXPECT_EQ(textOf("labName"), NEW_NAME);
    EXPECT_EQ(widget<zel::Picturebox>("avatar").getPictureName(), fmt::format("{}{}.png", AVATAR_FOLDER, NEW_PORTRAIT));
}

// A ranking saved before the opponents were named as they are now keeps its places, and each generated opponent on it
// takes his name and portrait of now; a player's place keeps what was saved of him.
TEST_F(PetArenaRivals, ARankingSavedWithEarlierNamesKeepsItsPlacesAndTakesTheNamesOfNow) {
    const TempFolder folder;
    const nlohmann::json earlier = {{"id", "arena1"}, {"seed", 1}, {"name", "云清歌"}, {"head", 4110}, {"level", 80}};
    const nlohmann::json player = {{"id", "gone"}, {"name", "韩北辰"}, {"head", 1002}, {"level", 40}};
    dev::SavedFile::save(folder.path(), ARENA_STORE, {{"ladder", {earlier, player}}});
    dev::Server restarted(clock, files, {.dataFolder = folder.path()});
    RawPlayer viewer(restarted, "viewer");
    viewer.gm("level 40");
    viewer.send(CS_PET_PVP_RANK_VIEW{.first = 1, .last = 2});
    const std::vector<PetPVPRankRow> rows = viewer.received<SC_PET_PVP_RANK_VIEW>().back().rows;
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows.at(0).player_id, "arena1");
    EXPECT_TRUE(isWorldName(rows.at(0).name)) << rows.at(0).name;
    EXPECT_NE(rows.at(0).name, "云清歌");
    EXPECT_EQ(rows.at(1).name, "韩北辰");
    viewer.send(CS_PET_PVP_CHECK_TARGET{1});
    const int head = viewer.received<SC_PET_PVP_CHECK_TARGET>().back().target.head;
    EXPECT_NE(playersPortraitIn(fmt::format("{}{}.png", AVATAR_FOLDER, head)), 0) << head;
}

// The road through one rival: the challenge, its fight watched a while with every plate apart, 跳过, the result, the
// cards and the board drawn again, and the record that names him.
TEST_F(PetArenaRivals, ARivalIsChallengedWatchedSkippedAndNamedInTheRecord) {
    const std::string rival = textOf("card1/labName");
    click("card1/btnFight");
    advanceUntil([&] { return isOpen<PetFightView>() && isVisible("btnSkip"); });
    for (int frame = 0; frame < 240; ++frame) {
        if (frame == 90) inspect<PetFightView>("rivals");
        const std::string overlap = overlappingPlates(*view<PetFightView>().getFightArea());
        EXPECT_TRUE(overlap.empty()) << overlap << " at frame " << frame;
        if (!overlap.empty()) break;
        step();
    }
    EXPECT_EQ(textOf("labEnemyName"), rival);
    click("btnSkip");
    advanceUntil([&] { return isOpen<PetPVPSuccessView>(); });
    advance(RANK_COUNT);
    inspect<PetPVPSuccessView>("rivals");
    click("btnOk");
    EXPECT_FALSE(isOpen<PetFightView>());

    advanceUntil([] {
        return std::ranges::all_of(model().getTargets(),
                                   [](const PetPVPTarget& target) { return target.rank < model().getRank(); });
    });
    advance(CARDS_SLIDE);
    inspect<PetPVPMainView>("rivals after a win");
    expectBelievableNames(readCards(), CARDS, "the cards after the win");

    click("btnRank");
    advanceUntil([&] { return isOpen<PetPVPRankView>() && model().getRankList().size() == 100; });
    std::vector<std::string> board;
    for (const PetPVPRankRow& row : model().getRankList()) board.push_back(row.name);
    expectBelievableNames(board, NEIGHBOURS, "the board after the win");
    close<PetPVPRankView>();

    click("btnRecord");
    advanceUntil([&] { return isOpen<PetPVPRecordView>(); });
    inspect<PetPVPRecordView>("rivals");
    ASSERT_EQ(model().getRecords()->size(), 1U);
    EXPECT_EQ(model().getRecords()->front().name, rival);
}

}  // namespace
