/*
 * Shows four ranks with how full they are and gives one of them to the member whose id active
 * stored. Each draw puts the selection back on the normal rank. A tap passes through
 * onEntryPicked, which refuses ranks the player may not give and ranks that are full, and
 * otherwise moves the selection across the radio buttons. The choice lives only in those buttons:
 * onAppoint reads them back and sends the rank.
 */
#include "zelgame/guild/view/ChangeGuildDutyView.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "texts/guild.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace GuildDefine;

/// How many members may hold each rank that has a cap; the master's is never given here.
constexpr std::array RANK_CAPS{std::pair{GUILD_POSITION_DEPUTYMAST, 2}, std::pair{GUILD_POSITION_ELDERS, 2},
                               std::pair{GUILD_POSITION_ELITE, 4}};
// Redrawing, picking and appointing all walk this list, so a rank left out of it, such as the
// master's, cannot be sent from here.
constexpr std::array GIVEN_RANKS{GUILD_POSITION_DEPUTYMAST, GUILD_POSITION_ELDERS, GUILD_POSITION_ELITE,
                                 GUILD_POSITION_NORMAL};

constexpr auto ROOM_LEFT_COLOR = engine::Color::rgb(0x10, 0xa0, 0x5d);
constexpr auto FULL_COLOR = engine::Color::rgb(0x98, 0x31, 0x31);
constexpr auto GIVABLE_COLOR = engine::Color::rgb(0xaf, 0x6e, 0x2d);

/// 0 for a rank without a cap.
int capOf(int rank) {
    for (const auto& [capped, cap] : RANK_CAPS) {
        if (capped == rank) return cap;
    }
    return 0;
}

// The test for a cap above 0 keeps uncapped ranks open; without it a cap of 0 would make the
// normal rank full at any head count. Deputy master, with a cap of 2, is full from the second
// holder on.
bool isFull(int rank) {
    const int cap = capOf(rank);
    return cap > 0 && GuildController::getModel().getMemberJobNumber(rank) >= cap;
}

int ownRank() {
    return GuildController::getModel().guildJob;
}

}  // namespace

void ChangeGuildDutyView::bindAllEvents() {
    bindEvent(_ui.btn_appoint, &ChangeGuildDutyView::onAppoint);
    bindEvent(_ui.dutyItem, [this] { onEntryPicked(GUILD_POSITION_DEPUTYMAST); });
    bindEvent(_ui.eldersItem, [this] { onEntryPicked(GUILD_POSITION_ELDERS); });
    bindEvent(_ui.eliteItem, [this] { onEntryPicked(GUILD_POSITION_ELITE); });
    bindEvent(_ui.normalItem, [this] { onEntryPicked(GUILD_POSITION_NORMAL); });
    // An entry and the radio button inside it share one handler, so a tap on either meets the same
    // checks.
    bindEvent(_ui.dutyItem.rb1, [this] { onEntryPicked(GUILD_POSITION_DEPUTYMAST); });
    bindEvent(_ui.eldersItem.rb2, [this] { onEntryPicked(GUILD_POSITION_ELDERS); });
    bindEvent(_ui.eliteItem.rb3, [this] { onEntryPicked(GUILD_POSITION_ELITE); });
    bindEvent(_ui.normalItem.rb4, [this] { onEntryPicked(GUILD_POSITION_NORMAL); });
}

void ChangeGuildDutyView::active(const std::string& playerId) {
    _playerId = playerId;
    drawEntries();
}

void ChangeGuildDutyView::drawEntries() {
    const GuildModel& model = GuildController::getModel();
    const auto drawCapacity = [&model](const Ptr<zel::Label>& label, int rank) {
        const int held = model.getMemberJobNumber(rank);
        label->setText(fmt::format("{}/{}", held, capOf(rank)));
        label->setTextColor(isFull(rank) ? FULL_COLOR : ROOM_LEFT_COLOR);
    };
    drawCapacity(_ui.dutyItem.dutyCapacity, GUILD_POSITION_DEPUTYMAST);
    drawCapacity(_ui.eldersItem.dutyCapacity, GUILD_POSITION_ELDERS);
    drawCapacity(_ui.eliteItem.dutyCapacity, GUILD_POSITION_ELITE);

    const auto drawName = [](const Ptr<zel::Label>& label, int rank) {
        // The same comparison as in onEntryPicked, so the colour tells beforehand which ranks will
        // be refused for standing.
        label->setTextColor(rank <= ownRank() ? GuildMemberOutLine : GIVABLE_COLOR);
    };
    drawName(_ui.dutyItem.duty, GUILD_POSITION_DEPUTYMAST);
    drawName(_ui.eldersItem.duty, GUILD_POSITION_ELDERS);
    drawName(_ui.eliteItem.duty, GUILD_POSITION_ELITE);
    drawName(_ui.normalItem.duty, GUILD_POSITION_NORMAL);
    // Selecting normal for each opening keeps a pick made for an earlier member from carrying
    // over.
    for (const int rank : GIVEN_RANKS) radioOf(rank)->setSelected(rank == GUILD_POSITION_NORMAL);
}

Ptr<zel::RadioButton> ChangeGuildDutyView::radioOf(int rank) const {
    switch (rank) {
        case GUILD_POSITION_DEPUTYMAST: return _ui.dutyItem.rb1;
        case GUILD_POSITION_ELDERS: return _ui.eldersItem.rb2;
        case GUILD_POSITION_ELITE: return _ui.eliteItem.rb3;
        default: return _ui.normalItem.rb4;
    }
}

void ChangeGuildDutyView::onEntryPicked(int rank) {
    const auto radio = radioOf(rank);
    // Ranks compare by number, and a smaller number stands higher: only ranks numbered above the
    // player's own can be given, not an equal one.
    if (rank <= ownRank()) {
        TipController::get().showMsgOnNode(lang(text::GuildDutyNotAllowed));
        radio->setSelected(false);
        return;
    }
    if (isFull(rank)) {
        TipController::get().showMsgOnNode(lang(text::GuildDutyFull));
        // Clearing the button matters because onAppoint would otherwise find the refused rank
        // selected.
        radio->setSelected(false);
        return;
    }
    // Writing all the buttons leaves exactly one selected, also when the tap landed on the entry
    // and not on its button.
    for (const int other : GIVEN_RANKS) radioOf(other)->setSelected(other == rank);
}

void ChangeGuildDutyView::onAppoint() {
    const auto chosen = std::ranges::find_if(GIVEN_RANKS, [this](int rank) { return radioOf(rank)->isSelected(); });
    if (chosen == GIVEN_RANKS.end()) {
        TipController::get().showMsgOnNode(lang(text::GuildDutyNoneChosen));
    } else {
        GuildController::get().sendManageJob(_playerId, *chosen);
    }
    close();
}
