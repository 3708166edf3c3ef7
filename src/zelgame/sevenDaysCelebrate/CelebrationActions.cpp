/*
 * Handles what follows a tap on a go button and the server's answer to a claim. go splits the link
 * list, then either follows the one link through followLink or hands the whole row to the link-way
 * window. The claim reply reads the kind and id kept in the rules object to find which awards to
 * show.
 */
#include "zelgame/sevenDaysCelebrate/CelebrationActions.h"

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "schema/link_func_map.h"
#include "texts/common.h"
#include "zelgame/common/WayLinks.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateController.h"
#include "zelgame/sevenDaysCelebrate/model/CelebrationRules.h"
#include "zelgame/tip/TipController.h"

namespace CelebrationActions {

namespace {

constexpr int CLAIM_OK = 0;
constexpr int CLAIM_NOT_REACHED = 1;
constexpr int CLAIM_ALREADY_GOT = 2;

}  // namespace

bool followLink(int linkId) {
    const auto row = ConfigManager::getFuncIdByLinkId(linkId);
    // The row is tested before its fields are read; function 0 counts as closed, like a function
    // that is not open.
    if (!row || row->function_id == 0 || !FuncOpenController::get().isFuncOpen(row->function_id)) {
        TipController::get().showMsgOnNode(lang(text::ActivityClosed));
        return false;
    }
    return PropsController::get().openGetWayLink({.id = linkId});
}

bool go(const std::string& connect, const std::string& getdes) {
    const auto links = WayLinks::pieces(connect);
    if (links.size() > 1) {
        SevenDaysCelebrateController::get().openSevenDaysCelebrateLinkWayView({.connect = connect, .getdes = getdes});
        // False here means only that no link was followed yet; the window was asked to open.
        return false;
    }
    // An empty list and a lone piece that is no number both end in the same closed message.
    const auto link = links.empty() ? std::nullopt : WayLinks::numberOf(links.front());
    if (!link) {
        TipController::get().showMsgOnNode(lang(text::ActivityClosed));
        return false;
    }
    return followLink(*link);
}

void showClaimReply(CelebrationRules& rules, int result) {
    // Released before the result is looked at, so a refusal frees the next claim as a success
    // does.
    rules.claimLatch().release();
    const PendingClaim claim = rules.getAwardTypeAndId();
    showClaimReply(result, result == CLAIM_OK ? rules.getAwardData(claim.kind, claim.id) : std::vector<RewardRecord>{});
}

void showClaimReply(int result, const std::vector<RewardRecord>& awards) {
    switch (result) {
        case CLAIM_OK: TipController::get().showGetGiftResult(awards); break;
        case CLAIM_NOT_REACHED: TipController::get().showMsgOnNode(lang(text::AwardNotReached)); break;
        case CLAIM_ALREADY_GOT: TipController::get().showMsgOnNode(lang(text::AwardAlreadyClaimed)); break;
        default: break;
    }
}

}  // namespace CelebrationActions
