/*
 * Checks which exchange entries the model offers, in what order, and when its tab shows a red dot.
 * Each test asks for the entries for one sex, then changes the bag or feeds in the server's counts
 * and reads the list again.
 */
#include "Smithing.h"
#include "protocol/ExchangeProtocol.h"
#include "zelgame/exchange/ExchangeController.h"
#include "zelgame/exchange/model/ExchangeModel.h"

namespace {

class ExchangeRules : public Smithing {
protected:
    static ExchangeModel& model() { return ExchangeController::getModel(); }
    void offer(int sex) {
        MainPlayData::get().sex = sex;
        ExchangeController::get().csExchangeInfo();
    }
    // Keeps only the ids, in display order, so that a test can compare the whole sorting at once.
    static std::vector<int> order() {
        std::vector<int> ids;
        for (const ExchangeEntry& entry : model().getNeededDataInUI()) ids.push_back(entry.id);
        return ids;
    }
};

TEST_F(ExchangeRules, EntriesOfTheOtherSexAreNotOfferedAndTheExchangeableComeFirst) {
    offer(1);
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 6, 5, 3}));
    hold(2180001, 2);
    hold(2180003, 2);
    hold(2180004, 2);
    // Entry 6 moves to the front and the others keep their order among themselves.
    EXPECT_EQ(order(), (std::vector<int>{6, 1, 2, 5, 3}));
    // Five exchanges use up the times of entry 2, and 77 is an id that the list does not have.
    receive(SC_EXCHANGE_INFO{.list = {{2, 5}, {77, 1}}});
    hold(2010001, 4);
    hold(2020001, 2);
    const auto rows = model().getNeededDataInUI();
    EXPECT_EQ(rows.back().id, 2) << "without times left it goes after every entry with some";
    EXPECT_FALSE(rows.back().canExchange());
    offer(2);
    EXPECT_EQ(order().size(), 5U);
    EXPECT_EQ(model().getExchangedNum(77), 1) << "a count for an unknown entry is kept, and shown nowhere";
}

TEST_F(ExchangeRules, OpeningThePageDismissesOnlyWhatCouldBeExchangedThen) {
    offer(1);
    hold(2030001, 5);
    EXPECT_TRUE(model().isRedOnTab(1));
    // Notes the entries that are exchangeable at this moment; one that joins them afterwards is
    // not covered, so the dot returns.
    model().updateIgnoreExchangeableTab();
    EXPECT_FALSE(model().isRedOnTab(1));
    hold(2180001, 2);
    hold(2180003, 2);
    hold(2180004, 2);
    EXPECT_TRUE(model().isRedOnTab(1)) << "what became exchangeable later";
}

}  // namespace
