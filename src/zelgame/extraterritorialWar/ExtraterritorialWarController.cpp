#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"

#include "protocol/DupProtocol.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"

namespace {

/// The dungeon frame's packet leaves out a list it has nothing to say about.
template <class Record>
std::optional<std::vector<Record>> given(const std::vector<Record>& list) {
    return list.empty() ? std::nullopt : std::optional(list);
}

}  // namespace

void ExtraterritorialWarController::onSCDupMultiRegionPanel(const SC_DUP_MULTI_REGION_PANEL& packet) {
    getModel().bossVo().updateTicketBoughtData(given(packet.ticket_list), given(packet.limit_list),
                                               given(packet.entered_list));
}
