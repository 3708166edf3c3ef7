// Everyone the player meets goes by a name that a player of this world could have chosen: the server's bots about him,
// a second player, the sample guilds' members and the wanderers who apply to them, and those who fill the boards.
#include <set>
#include <string>
#include <vector>

#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "live/support/WorldNames.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/rank/RankController.h"
#include "zelgame/rank/model/RankDefine.h"
#include "zelgame/rank/model/RankModel.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

using namespace std::chrono_literals;

namespace {

constexpr int HOME_MAP = 101;
constexpr int BOTS = 12;

class PeopleOfTheWorld : public AgainstServer {
protected:
    PeopleOfTheWorld() : AgainstServer(Link::Memory, {.bots = BOTS}) {}

    /// Each name is one of the world's, and none is given twice.
    static void expectWorldNames(const std::vector<std::string>& names, const std::string& where) {
        SCOPED_TRACE(where);
        EXPECT_GE(names.size(), 3U);
        std::set<std::string> seen;
        for (const std::string& name : names) {
            EXPECT_TRUE(isWorldName(name)) << name;
            EXPECT_TRUE(seen.insert(name).second) << name << " twice";
        }
    }
};

TEST_F(PeopleOfTheWorld, TheBotsAnotherPlayerTheGuildsAndTheBoardsGoByNamesOfTheWorldEachOfTheirOwn) {
    gm("level 45");
    RawPlayer other(server, "second");
    arrive(other);
    advanceUntil([] { return MainPlayData::get().mapId == HOME_MAP && MainPlayerStateUtil::getPlayerIsIdle(); });
    advanceUntil([&] { return SceneModel::get().getPlayer(other.id()) != nullptr; });
    std::vector<std::string> seen;
    for (const auto& [id, player] : SceneModel::get().getAllPlayers()) seen.push_back(player->getName());
    expectWorldNames(seen, "the players on the map");

    gm("rankfill 40");
    RankController::get().openEnter();
    advanceUntil([] {
        const auto list = RankController::getModel().findRankList(RankDefine::Fight);
        return list && list->size() > 40;
    });
    std::vector<std::string> ranked;
    for (const RankEntry& entry : *RankController::getModel().findRankList(RankDefine::Fight))
        ranked.push_back(entry.player_name);
    expectWorldNames(ranked, "the fight board");

    // The master of a sample guild, to whom wanderers apply.
    gm("guildjoin 1 1");
    GuildModel& guild = GuildController::getModel();
    advanceUntil([&] { return guild.getMemberList().size() > 1 && !guild.applyMyGuildList.empty(); });
    std::vector<std::string> members;
    for (const GuildMemberVo& member : guild.getMemberList()) members.push_back(member.playerName);
    for (const GuildApplyVo& applicant : guild.applyMyGuildList) members.push_back(applicant.playerName);
    expectWorldNames(members, "the guild's members and applicants");
}

}  // namespace
