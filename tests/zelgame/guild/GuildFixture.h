// What the guild's tests share: records of a small guild and the packets that make the player one of its members.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "protocol/GuildProtocol.h"
#include "support/InGame.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/topCurrency/view/TopCurrencyView.h"

class GuildTest : public InGame {
protected:
    static constexpr auto GUILD_ID = "77";
    static constexpr auto SELF = "1001";
    static constexpr auto MASTER = "m1";
    static constexpr auto MASTER_NAME = "凌霄子";

    /// A name of its own for each member, the player's own for him and the master's the one the guild's record gives.
    static std::string memberName(const std::string& id) {
        static const std::vector<std::string> names{"凌霄子", "萧临渊", "林听雨", "沈若溪", "江景行", "宁远舟"};
        if (id == SELF) return "云长风";
        if (id == MASTER) return MASTER_NAME;
        std::size_t sum = 0;
        for (const char letter : id) sum += static_cast<unsigned char>(letter);
        return names.at(sum % names.size());
    }
    /// A member's record; the player's own carries his level and fight, as the HUD shows them.
    static GuildMemberRecord member(std::string id, int rank, int online = 1, std::int64_t contribution = 0) {
        const std::string name = memberName(id);
        const bool isSelf = id == SELF;
        return {.player_id = std::move(id),
                .player_name = name,
                .player_avatar = 1001,
                .player_level = isSelf ? MainPlayData::get().getLevel() : 40,
                .player_fight = isSelf ? MainPlayData::get().getFight() : 5000,
                .donate_contribution = contribution,
                .guild_job = rank,
                .online_state = online};
    }
    /// Guilds and masters of their own names, by rank, the higher ranked the stronger, larger and older; the names
    /// and masters come round again after the last, beyond any list a window shows.
    static GuildRecord guild(std::string id, int rank) {
        static const std::vector<std::string> names{
            "落霞山庄", "归云山庄", "听雨楼", "飞花谷", "烟雨门", "逍遥宫", "天剑盟", "凌霄殿",   "紫竹林",   "踏雪阁",
            "碧水阁",   "苍梧堂",   "惊鸿派", "流云寨", "问心堂", "朱雀楼", "观澜阁", "星河宗",   "寒江社",   "九天府",
            "长风镖局", "白鹿书院", "赤焰帮", "玄武堂", "青龙会", "醉仙居", "松风寺", "墨竹轩",   "金陵盟",   "南山会",
            "揽月台",   "栖霞岭",   "铁衣营", "沧浪亭", "望江楼", "天机阁", "云梦泽", "龙门客栈", "太白剑庐", "孤峰寨"};
        static const std::vector<std::string> masters{
            "凌霄子", "顾长歌", "陆照雪", "温如玉", "秦朗月", "白慕云", "叶孤城", "柳随风", "楚天阔", "唐青鸿",
            "萧逸尘", "燕归迟", "慕容雪", "贺兰辞", "司马青", "上官晴", "夏侯远", "南宫月", "谢流云", "苏慕白",
            "韩千山", "裴行之", "沈碧落", "杜若衡", "宋知远", "方寒舟", "邵青衣", "陈惊鸿", "何晚晴", "罗千帆",
            "聂远行", "霍青城", "冷月寒", "孟长庚", "卓千里", "岳千峰", "程雪衣", "易寒川", "云间月", "钟离秋"};
        constexpr int TOP_LEVEL = 6, RANKS_A_LEVEL = 6;
        constexpr std::int64_t TOP_FIGHT = 2'486'300, FIGHT_A_RANK = 61'870;
        const auto at = static_cast<std::size_t>(rank - 1);
        const int level = std::max(1, TOP_LEVEL - (rank - 1) / RANKS_A_LEVEL);
        return {.id = std::move(id),
                .name = names.at(at % names.size()),
                .level = level,
                .member_num = std::max(3, GuildModel::getGuildMaxMemberNum(level) - (rank - 1) % RANKS_A_LEVEL * 2),
                .fight = std::max<std::int64_t>(TOP_FIGHT - FIGHT_A_RANK * (rank - 1), 9'600),
                .master_id = "m" + std::to_string(rank),
                .master_name = masters.at(at % masters.size()),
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
    /// So that a picture shows only the window at hand, not an earlier step's message.
    void dropFloatingMessages() {
        game().ui().close("TipView");
        step();
    }
    void showGuilds(std::vector<GuildRecord> list, int maxPage = 1) {
        receive(SC_GUILD_LIST{.page = 1, .max_page = maxPage, .guilds = std::move(list)});
        step();
    }

    /// The player in the guild at that rank, with the master and the guild's record known.
    void join(int rank = 5, int level = 3, std::string masterId = MASTER) {
        receive(SC_PLAYER_GUILD{.guild_id = GUILD_ID, .job = rank});
        receive(SC_GUILD_INFO{.name = "青云阁",
                              .level = level,
                              .rank = 1,
                              .member_num = 3,
                              .master_id = masterId,
                              .master_name = memberName(masterId)});
        std::vector<GuildMemberRecord> members{member(SELF, rank)};
        if (masterId != SELF) members.push_back(member(masterId, 1));
        receive(SC_GUILD_MMEBER_LIST{.members = members});
    }
};

/// The player inside a guild: its master, or at the rank a test joins with.
class InTheGuild : public GuildTest {
protected:
    /// The player's own guild, of which he is the master, under a name.
    static SC_GUILD_INFO ownGuild(std::string name) {
        return {.name = std::move(name),
                .level = 3,
                .rank = 2,
                .member_num = 2,
                .master_id = SELF,
                .master_name = "云长风",
                .bulletin = "每晚八点帮派首领",
                .fund = 1200};
    }
    void asMaster() {
        join(1, 3, SELF);
        receive(ownGuild("青云阁"));
        GuildMemberRecord away = member("p2", 5, 0, 300);
        away.offline_time = now() + 100;
        receive(SC_GUILD_MMEBER_LIST{.members = {member(SELF, 1, 1, 5000), away}});
        step();
    }
};
