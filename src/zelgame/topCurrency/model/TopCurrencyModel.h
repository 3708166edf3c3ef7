// The state of the currency bar.
#pragma once

#include "core/base/EventBus.h"
#include "core/mvc/BaseModel.h"
#include "zelgame/topCurrency/TopCurrencyEvents.h"
#include "zelgame/topCurrency/model/constData/TopCurrencyConst.h"

// Holds the kind of money the bar shows and announces each call of the setter, even with an
// unchanged kind. The event carries no value, so the kind is stored before it is fired.
class TopCurrencyModel : public BaseModel {
public:
    TopCurrencyConst::ExtraType getExtraType() const { return _extraType; }
    void setExtraType(TopCurrencyConst::ExtraType kind) {
        _extraType = kind;
        fireGlobalEvent(Event::UpdateTopCurrencyExtraType{});
    }

private:
    TopCurrencyConst::ExtraType _extraType = TopCurrencyConst::ExtraType::None;
};
