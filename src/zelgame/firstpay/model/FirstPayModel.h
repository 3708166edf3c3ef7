// Whether the player has made the first recharge and claimed its gifts, and whether today's gifts are claimed.
#pragma once

#include <cstdint>
#include <optional>

#include "core/mvc/BaseModel.h"

struct DayPayDataRow;
struct FirstPayAward;

class FirstPayModel : public BaseModel {
public:
    /// States other than 1 count as 0.
    void init(int firstPay, int firstPayAward, int dayAward, std::int64_t firstPayTime);
    int getFirstPayState() const { return _firstPay; }
    int getFirstPayAward() const { return _firstPayAward; }
    int getDayAward() const { return _dayAward; }
    std::optional<std::int64_t> getFirstPayTime() const { return _firstPayTime; }
    /// Paid and not yet claimed.
    bool isFirstPayAward() const { return _firstPay == 1 && _firstPayAward == 0; }
    /// Paid today and today's gifts not yet claimed.
    bool isDailyPayAward() const;
    void clearData();

    /// Whether the HUD offers the first-recharge entry, before the function test.
    bool isEntryOffered(std::int64_t now) const;

    /// The server day, the opening day being day 1; 0 before the opening.
    static int serverDay(std::int64_t now, std::int64_t openTime);
    /// The daily band of a server day, if one holds it.
    static const DayPayDataRow* dailyBand(int day);
    /// The first-recharge gift at a position from 1, when the table holds one; the sex chooses the fashion.
    static const FirstPayAward* firstPayGift(int position);
    static const FirstPayAward* fashionGift(int sex);

private:
    int _firstPay = 0, _firstPayAward = 0, _dayAward = 0;
    std::optional<std::int64_t> _firstPayTime;
};
