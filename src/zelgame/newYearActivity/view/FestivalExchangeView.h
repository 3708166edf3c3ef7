// The exchange tab: every trade with the player's holdings against its costs, exchangeable ones first; a trade's
// button asks how many times in the number window.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/SpringExchange.h"
#include "layout/SpringExchangeNumber.h"
#include "zelgame/newYearActivity/model/FestivalExchangeRows.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"

class FestivalExchangeView : public View<layout::SpringExchange> {
public:
    using View::View;

    void active(const FestivalPageData& data = {});

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void rebuild();
    void onRowAdd(const zel::ItemEvent& event);
    void press(const FestivalExchangeItem& item);

    std::vector<FestivalExchangeItem> _items;
};

/// How many times to exchange a row at once, from 1 to what the row allowed when the window opened.
class SpringExchangeNumberView : public View<layout::SpringExchangeNumber> {
public:
    using View::View;

    void active(const FestivalExchangeItem& item);
    int getNumber() const { return _number; }

private:
    void bindAllEvents() override;
    void step(int by);
    void show(int number);
    void exchange();

    FestivalExchangeItem _item;
    int _number = 1;
};
