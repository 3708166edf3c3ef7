// The VIP dungeons: one boss each, behind a VIP level, once a day, with one reset a day bought for gold.
#include <algorithm>

#include "devserver/server/Session.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupKinds.h"
#include "devserver/topics/dup/DupRun.h"
#include "devserver/topics/shop/Recharge.h"
#include "schema/dup_config.h"
#include "zelgame/dup/DupDefine.h"

namespace dev {
namespace {

/// The states of the lobby page: below the VIP level, never cleared, run today and resettable, cleared before and
/// not run today (so swept), run today after the day's reset.
enum VipState : int { LOCKED = 0, ENTERABLE = 1, SPENT = 2, SWEEPABLE = 3, SPENT_AFTER_RESET = 4 };
constexpr int GOLD_A_VIP_LEVEL = 20;

int stateOf(DupSaves& saves, const DupConfigRow& row, int vipLevel) {
    if (vipLevel < row.vip_lv) return LOCKED;
    if (saves.runsToday(row.id) == 0) return saves.hasCleared(row.id) ? SWEEPABLE : ENTERABLE;
    return saves.daily(row.id, "resets") == 0 ? SPENT : SPENT_AFTER_RESET;
}

class VipKind : public DupKind {
public:
    void sendTrace(Dungeons& /*dungeons*/, Session& session, const DupRun& run) const override {
        // The boss is the mission's first monster, the vault's guard that the lobby's cell shows.
        const auto& monsters = run.row->mission_list.front().mon_list;
        session.send(SC_DUP_VIP_TRACE{.end_time = run.endsAt,
                                      .is_pass = run.passed ? 1 : 0,
                                      .boss_tid = monsters.empty() ? 0 : monsters.front().key});
    }

    /// A dungeon cleared before and not yet run today is swept for its repeat awards, as a run of the day.
    std::vector<DupSweepRecord> sweep(Dungeons& dungeons, Session& session, int dupId) const override {
        const auto row = ConfigManager::getDupCfg(dupId);
        DupSaves saves = dungeons.savesOf(*session.character);
        const int vip = dungeons.server().topic<Recharge>().vipLevel(*session.character);
        if (!row || stateOf(saves, *row, vip) != SWEEPABLE) return {};
        saves.countRun(dupId);
        return {Dungeons::sweepRecordOf(*row)};
    }

    void sendPanel(Dungeons& dungeons, Session& session) const override {
        DupSaves saves = dungeons.savesOf(*session.character);
        const int vip = dungeons.server().topic<Recharge>().vipLevel(*session.character);
        SC_DUP_VIP_PANEL panel;
        for (const DupConfigRow& row : ConfigManager::getDupCfg()) {
            if (row.type != DupDefine::VipType) continue;
            panel.list.push_back(
                {.dup_id = row.id, .state = stateOf(saves, row, vip), .reset_needgold = vipResetPriceOf(row)});
        }
        std::ranges::sort(panel.list, {}, &DupVipState::dup_id);
        session.send(panel);
    }
};

}  // namespace

int vipResetPriceOf(const DupConfigRow& row) {
    return GOLD_A_VIP_LEVEL * std::max(1, row.vip_lv);
}

bool mayResetVip(DupSaves& saves, const DupConfigRow& row, int vipLevel) {
    return stateOf(saves, row, vipLevel) == SPENT;
}

const DupKind& vipKind() {
    static const VipKind kind;
    return kind;
}

}  // namespace dev
