#include "zelgame/combSerCelebrate/CombSerCelebrateController.h"

#include "protocol/CombSerCelebrateProtocol.h"

void CombSerCelebrateController::onSCMergeKhAchieveList(const SC_MERGE_KH_ACHIEVE_LIST& packet) {
    onSCGetmergeCountReturn(packet.merge_count);
    setMergeKhAchieveList(packet.list);
}
