// What the guild's tests share: records of a small guild and the packets that make the player one of its members.
#pragma once

#include <string>
#include <vector>

#include "protocol/GuildProtocol.h"
#include "support/InGame.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/topCurrency/view/TopCurrencyView.h"

class GuildTest : public InGame {
protected:
    static constexpr auto GUILD_ID = "77";
    static constexpr auto SELF = "1001";

    static GuildMemberRecord member(std::string id, int rank, int online = 1, std::int64_t contribution = 0) {
        return {.player_id = std::move(id),
                .player_name = "成员",
                .player_avatar = 1001,
                .player_level = 40,
                .player_fight = 5000,
                .donate_contribution = contribution,
                .guild_job = rank,
                .online_state = online};
    }
    static GuildRecord guild(std::string id, int rank, std::int64_t fight = 1000) {
        return {.id = std::move(id),
                .name = "帮派" + std::to_string(rank),
                .level = 2,
                .member_num = 5,
                .fight = fight,
                .master_id = "m" + std::to_string(rank),
                .master_name = "凌霄子",
                .rank = rank};
    }
    static std::vector<GuildRecord> guilds(int firstRank, int count) {
        std::vector<GuildRecord> list;
        for (int rank = firstRank; rank < firstRank + count; ++rank) list.push_back(guild(std::to_string(rank), rank));
        return list;
    }

    GuildModel& model() { return GuildController::getModel(); }
    /// The currency bar stands over the windows: no window's title may lie under it.
    void expectTitleClearOfTheCurrencyBar(const BaseView& window) {
        ASSERT_TRUE(isOpen<TopCurrencyView>());
        const auto bar = view<TopCurrencyView>().getRootWidget()->getChild("bar");
        const auto title = window.getRootWidget()->getChild("dialogTitle");
        EXPECT_FALSE(title->getDerivedRect().intersects(bar->getDerivedRect()))
            << window.getName() << ": the currency bar lies over the title";
    }
    std::int64_t now() const { return GameData::get().getServerTime(); }

    /// The player in the guild at that rank, with the master and the guild's record known.
    void join(int rank = 5, int level = 3, std::string masterId = "m1") {
        receive(SC_PLAYER_GUILD{.guild_id = GUILD_ID, .job = rank});
        receive(SC_GUILD_INFO{.name = "青云阁",
                              .level = level,
                              .rank = 1,
                              .member_num = 3,
                              .master_id = masterId,
                              .master_name = "凌霄子"});
        std::vector<GuildMemberRecord> members{member(SELF, rank)};
        if (masterId != SELF) members.push_back(member(masterId, 1));
        receive(SC_GUILD_MMEBER_LIST{.members = members});
    }
};
