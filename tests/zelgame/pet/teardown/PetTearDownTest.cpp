/*
 * Plays the server's side of the card tear-down window: it feeds in the card list and the award
 * preview, presses the widgets and reads the requests that go out. A change of the choice shows up
 * as a new preview request, which is how the tests learn what is chosen. The last test checks the
 * short form of large numbers on its own, without a window.
 */
#include <gmock/gmock.h>

#include "protocol/PetProtocol.h"
#include "support/InGame.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/teardown/TearDownNumbers.h"
#include "zelgame/pet/view/teardown/PetTearDownView.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

constexpr int GREEN_CARD = 11010101;
constexpr int BLUE_CARD = 11010102;
constexpr int ORANGE_CARD = 11010104;

class CardTearDown : public InGame {
protected:
    // Returns void because ASSERT_TRUE leaves the function by a bare return; it ends this helper,
    // not the test that called it.
    void openWindow() {
        PetController::get().openPetTearDown();
        ASSERT_TRUE(isOpen<PetTearDownView>());
    }

    // Reads the choice from the latest preview request, so at least one must have been sent. The
    // ids are sorted so that the order in which cards were chosen does not matter.
    std::vector<int> chosenCards() {
        std::vector<int> cards;
        for (const PetDecomposeEntry& card : lastSent<CS_GET_DECOMPOSE_PET_AWARD>().cards) cards.push_back(card.pet_id);
        std::ranges::sort(cards);
        return cards;
    }
};

TEST_F(CardTearDown, AnEmptyListShowsTheHintAndTearingDownRefuses) {
    openWindow();
    EXPECT_EQ(sent<CS_GET_DECOMPOSE_PET>().size(), 1U);
    receive(SC_GET_DECOMPOSE_PET{});
    EXPECT_EQ(sent<CS_GET_DECOMPOSE_PET_AWARD>().size(), 3U);
    EXPECT_TRUE(isVisible("wtNothing"));
    inspect<PetTearDownView>("empty");
    click("btnTearDown");
    EXPECT_TRUE(showsText("请选择"));
    EXPECT_TRUE(sent<CS_DECOMPOSE_PET>().empty());
}

TEST_F(CardTearDown, TheBoxesChooseTheirColoursAndTouchesChooseTheRest) {
    openWindow();
    receive(SC_GET_DECOMPOSE_PET{{{GREEN_CARD, 2}, {BLUE_CARD, 1}, {ORANGE_CARD, 3}}});
    EXPECT_THAT(chosenCards(), testing::ElementsAre(GREEN_CARD, BLUE_CARD));
    // 15000 is shortened to 1.5万 and 2 stays as it is; the third label gets no entry in this
    // answer and must stay empty.
    receive(SC_GET_DECOMPOSE_PET_AWARD{{{.tid = 1140001, .num = 15000}, {.tid = 2250001, .num = 2}}});
    inspect<PetTearDownView>("chosen");
    EXPECT_EQ(textOf("wtSkillExp/labAdd"), "1.5万");
    EXPECT_EQ(textOf("wtDan/labAdd"), "2");
    EXPECT_EQ(textOf("wtBeautyHeart/labAdd"), "");

    // Unticking green unchooses the green card; the orange one is chosen only by a touch.
    click("wtCheckBoxGreen");
    EXPECT_THAT(chosenCards(), testing::ElementsAre(BLUE_CARD));
    // Places count from 0, so this is the third card of the list, the orange one.
    click("pgvPet/2");
    EXPECT_THAT(chosenCards(), testing::ElementsAre(BLUE_CARD, ORANGE_CARD));

    click("btnTearDown");
    ASSERT_EQ(sent<CS_DECOMPOSE_PET>().size(), 1U);
    // One entry for each chosen card id: the orange card is held three times and still takes a
    // single entry.
    EXPECT_EQ(lastSent<CS_DECOMPOSE_PET>().cards.size(), 2U);
}

// A second tap before the answer would ask for cards that are gone.
TEST_F(CardTearDown, ATearDownIsSentOnceUntilItsAnswer) {
    openWindow();
    receive(SC_GET_DECOMPOSE_PET{{{GREEN_CARD, 2}}});
    click("btnTearDown");
    click("btnTearDown");
    EXPECT_EQ(sent<CS_DECOMPOSE_PET>().size(), 1U);
    receive(SC_DECOMPOSE_PET{{{.tid = 2250001, .num = 2}}});
    // The fresh list chooses the remaining green card again without a touch, so the next press has
    // something to send.
    receive(SC_GET_DECOMPOSE_PET{{{GREEN_CARD, 1}}});
    close<GetItemView>();
    click("btnTearDown");
    EXPECT_EQ(sent<CS_DECOMPOSE_PET>().size(), 2U);
}

TEST_F(CardTearDown, TouchingTearDownBeforeTheListArrivesChoosesNothing) {
    openWindow();
    click("btnTearDown");
    EXPECT_TRUE(sent<CS_DECOMPOSE_PET>().empty());
}

TEST(TearDownNumbers, ShortenTenThousandsWithOneDecimalUpToAMillion) {
    using TearDownNumbers::shortNumber;
    // The cut digits are dropped, not rounded: 999999 gives 99.9万, not 100万. A decimal of zero is
    // left out, as in 1万, and from a million on no decimal is shown.
    for (const auto& [number, text] : std::vector<std::pair<std::int64_t, std::string>>{{9999, "9999"},
                                                                                        {10000, "1万"},
                                                                                        {15000, "1.5万"},
                                                                                        {999999, "99.9万"},
                                                                                        {1000000, "100万"},
                                                                                        {1500000, "150万"},
                                                                                        {99999999, "9999万"},
                                                                                        {100000000, "1亿"}})
        EXPECT_EQ(shortNumber(number), text) << number;
}

}  // namespace
