#include "zelgame/firstpay/model/FirstPayModel.h"

#include "core/GameConsts.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Time.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/firstpay.h"
#include "zelgame/global/MainPlayData.h"

namespace {

constexpr std::int64_t DAY = 86400;
constexpr int MAN_FASHION = 3;
constexpr int WOMAN_FASHION = 4;

int asFlag(int state) {
    return state == 1 ? 1 : 0;
}

}  // namespace

void FirstPayModel::init(int firstPay, int firstPayAward, int dayAward, std::int64_t firstPayTime) {
    _firstPay = asFlag(firstPay);
    _firstPayAward = asFlag(firstPayAward);
    _dayAward = asFlag(dayAward);
    _firstPayTime = firstPayTime;
}

bool FirstPayModel::isDailyPayAward() const {
    return _dayAward == 0 && MainPlayData::get().daypay > 0;
}

void FirstPayModel::clearData() {
    _firstPay = _firstPayAward = _dayAward = 0;
    _firstPayTime.reset();
}

// The day of the first recharge, once its gifts are claimed, offers no daily gifts; nor does a day whose are.
bool FirstPayModel::isEntryOffered(std::int64_t now) const {
    const bool paidToday = MainPlayData::get().daypay > 0;
    if (_firstPayAward == 1 && paidToday && _firstPayTime && Time::IsSameDate(*_firstPayTime, now)) return false;
    return !(_dayAward == 1 && paidToday);
}

int FirstPayModel::serverDay(std::int64_t now, std::int64_t openTime) {
    const std::int64_t sinceOpening = now + DAY - Time::getZeroTime(openTime);
    return sinceOpening > 0 ? static_cast<int>(sinceOpening / DAY) : 0;
}

const DayPayDataRow* FirstPayModel::dailyBand(int day) {
    for (const DayPayDataRow& row : conf(table::day_pay_data)) {
        if (row.lv_min <= day && day <= row.lv_max) return &row;
    }
    return nullptr;
}

const FirstPayAward* FirstPayModel::firstPayGift(int position) {
    const auto row = conf(table::first_pay_data).find(1);
    if (!row) {
        log_error_once("the first-recharge gifts have no row");
        return nullptr;
    }
    const auto gift = findNth(row->award_yb, position);
    if (!gift) log_error_once("the first-recharge gifts lack their entry {}", position);
    return gift.get();
}

const FirstPayAward* FirstPayModel::fashionGift(int sex) {
    if (sex == GameConsts::SEX_MAN) return firstPayGift(MAN_FASHION);
    if (sex == GameConsts::SEX_WOMAN) return firstPayGift(WOMAN_FASHION);
    return nullptr;
}
