/*
 * Links the result windows to the award tables and the escort controller, so that the window
 * template needs neither. It holds no state; of() computes the awards and show() draws one of
 * them.
 */
#include "zelgame/convoy/view/ConvoyResultAwards.h"

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/ui/Label.h"
#include "texts/convoy.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/model/constData/ConvoyConst.h"
#include "zelgame/convoy/view/ConvoyLooks.h"

namespace ConvoyResultAwards {
namespace {
constexpr std::size_t SHOWN_RECORDS = 2;
}

std::vector<ConvoyResultAward> of(int convoyLevel, int awardLevel, int rate, ConvoyAwards::Kind kind) {
    std::vector<ConvoyResultAward> awards;
    // awardIdAt takes the award level first, while this function takes the escort level first.
    // Both are int, so swapping them would compile and pick a wrong award.
    const int awardId = ConvoyAwards::awardIdAt(awardLevel, convoyLevel, kind);
    // An award with fewer records gives a shorter list, and the window makes as many cells as the
    // list is long.
    for (const RewardRecord& record : ConvoyAwards::firstRecordsOf(awardId, SHOWN_RECORDS)) {
        awards.push_back({.itemTid = record.tid, .cnt = ConvoyAwards::cellCount(record.num, rate)});
    }
    return awards;
}

void show(const ConvoyResultAward& award, Ptr<zel::Widget> cell, Ptr<zel::Label> name) {
    ConvoyLooks::showItem(cell, award.itemTid, award.cnt);
    ConvoyLooks::showItemName(name, award.itemTid, NameColors::Bag);
}

bool isTimesLeft() {
    return ConvoyController::get().isConvoyTimesLeft();
}

// The escorts left come first and the limit second: 2 left of 3 reads as 2/3.
std::string againText() {
    const int limit = ConfigManager::getSystemParam(ConvoyConst::SysID::TimesLimit);
    return lang(text::EscortsLeftOf, ConvoyController::get().getConvoyTimesLeft(), limit);
}

void again() {
    ConvoyController::get().goToFindBeginNpc();
}

}  // namespace ConvoyResultAwards
