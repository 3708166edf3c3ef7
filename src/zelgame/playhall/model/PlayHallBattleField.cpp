// The cards of the hall's battlefield page and the battlefield tab's red dot.
#include <algorithm>
#include <map>

#include "core/managers/ConfigManager.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/petGuildWar/PetGuildWarController.h"
#include "zelgame/petGuildWar/model/PetGuildWarModel.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace {

namespace Id = PlayHallDefine::ActivityIdList;

// Part of the key under which an entered mark is kept, together with the activity id. Running and
// sign-up have separate marks, so a PetGuildWar card looked at during sign-up turns red again when
// the war starts.
constexpr int RUNNING_STAGE = 1;
constexpr int SIGN_UP_STAGE = 0;

/// The state of a card's name picture.
int nameImgStateOf(int id) {
    const auto& table = PlayHallDefine::IdToNameIconState;
    const auto found = std::ranges::find(table, id, &std::pair<int, int>::first);
    // An id with no entry gets 0, the same value that PetGuildWar maps to.
    return found == table.end() ? 0 : found->second;
}

/// The functions that must be open for a card to be red.
int lockOf(int id) {
    switch (id) {
        case Id::PetGuildWar: return FuncId::PetGuildWar;
        case Id::TowerPVP: return FuncId::PataPVP;
        case Id::PeakCompetition: return FuncId::PeakCompetition;
        case Id::AreaWar: return FuncId::AreaWar;
        // 0 means that no function guards the card, so isCardLocked lets it through. PetDreamland
        // takes this path.
        default: return 0;
    }
}

bool isTerritoryGiftWaiting() {
    return AreaWarController::get().isCanGetWelfare();
}

}  // namespace

bool PlayHallModel::getPeakCompetitionRedDotState() const {
    if (isBattleFieldEntered(Id::PeakCompetition, RUNNING_STAGE)) return false;
    return PeakCompetitionController::getModel().getIsPrepareStage();
}

// The running state is settled first and returns early, so sign-up is looked at only while the
// activity is not running. Only PetGuildWar has a sign-up; any other idle card leaves with the
// default NotRunning and no red dot.
BattleFieldCard PlayHallModel::battleFieldCardOf(const ActivityAllRow& row) const {
    BattleFieldCard card{.id = row.id,
                         .name = row.name_c,
                         .nameImgState = nameImgStateOf(row.id),
                         .img = "jpg/battle/" + row.act_icon,
                         .openTimeDesc = row.act_start_time,
                         .openTimestamp = getOpenTimestamp(row.id),
                         .isOngoing = checkIsActivityIng(row.id)};
    if (card.isOngoing) {
        card.activityState = BattleFieldCard::Ongoing;
        card.isRed = row.id == Id::PeakCompetition ? getPeakCompetitionRedDotState()
                                                   : !isBattleFieldEntered(row.id, RUNNING_STAGE);
        return card;
    }
    if (row.id != Id::PetGuildWar) return card;
    card.signTimeDesc = row.act_apply_time;
    const auto& war = PetGuildWarController::getModel();
    if (war.getState() != PetGuildWarConst::State::Sign) return card;
    // A player who has signed up gets no red dot, and isCanSign stays false, so the card sorts
    // with the idle ones.
    if (war.getSignState()) {
        card.activityState = BattleFieldCard::Signed;
        return card;
    }
    card.activityState = BattleFieldCard::CanSign;
    card.isCanSign = true;
    card.isRed = !isBattleFieldEntered(row.id, SIGN_UP_STAGE);
    return card;
}

bool PlayHallModel::isCardLocked(int id) const {
    const int function = lockOf(id);
    return function != 0 && !FuncOpenController::get().isFuncOpen(function);
}

std::vector<BattleFieldCard> PlayHallModel::getBattleFieldNeedDatas() const {
    std::vector<BattleFieldCard> cards;
    for (const auto& row : conf(table::activity_all).rows()) {
        if (row.type != PlayHallDefine::BattleField) continue;
        BattleFieldCard card = battleFieldCardOf(row);
        // A locked card is still listed, only without its red dot. The lock is tested before the
        // AreaWar gift, so a waiting gift cannot light a locked card.
        if (isCardLocked(row.id)) {
            card.isRed = false;
        } else if (row.id == Id::AreaWar) {
            card.isRed = card.isRed || isTerritoryGiftWaiting();
        }
        cards.push_back(std::move(card));
    }
    // A running card opening at 20:00 comes before a sign-up card of 21:00, and both come before
    // an idle one of 12:00. The stable sort keeps the table's order for equal times.
    std::ranges::stable_sort(cards, [](const BattleFieldCard& a, const BattleFieldCard& b) {
        if (a.isOngoing != b.isOngoing) return a.isOngoing;
        if (a.isCanSign != b.isCanSign) return a.isCanSign;
        return a.openTimestamp < b.openTimestamp;
    });
    // One empty card at most is added: three cards become four, and four stay four. It goes in
    // after the sort because its openTimestamp of 0 would put it ahead of the idle cards.
    if (cards.size() < static_cast<std::size_t>(PlayHallDefine::BattleFieldActivityMaxNum)) cards.push_back({});
    return cards;
}

bool PlayHallModel::checkIsRedOnTabBattleField() const {
    for (const auto& row : conf(table::activity_all).rows()) {
        if (row.type == PlayHallDefine::BattleField && battleFieldCardOf(row).isRed) return true;
    }
    // The gift is asked for separately because battleFieldCardOf does not include it.
    return isTerritoryGiftWaiting();
}
