/*
 * Plays changes of the fight value into a running game as global events and follows the popup that
 * counts a gain up. The fixture's change() fires the player's event, while the pet's popup is
 * driven by an event of its own. Simulated time is then moved on, and the text shown, the open
 * views and the events heard are checked against it.
 */
#include "support/Heard.h"
#include "support/InGame.h"
#include "zelgame/fightShow/FightShowEvents.h"
#include "zelgame/fightShow/view/FightShowView.h"
#include "zelgame/global/PlayerEvents.h"

namespace {

class FightShow : public InGame {
protected:
    static void change(std::int64_t from, std::int64_t to, int type = FightShowConst::Player) {
        fireGlobalEvent(Event::UpdateFight{{from, to, type}});
    }
};

TEST_F(FightShow, TheGainRollsDigitByDigitAndHandsOverToTheHud) {
    const Heard<Event::FightShowEnd> ends;
    change(100, 1334);
    std::vector<std::string> shown{textOf("blNum")};
    while (shown.back() != "+1234") {
        // Waiting for a change of text skips the silent ticks, so each shown value is recorded
        // once.
        advanceUntil([&] { return textOf("blNum") != shown.back(); });
        shown.push_back(textOf("blNum"));
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"+0", "+1", "+2", "+3", "+4", "+14", "+24", "+34", "+134", "+234", "+1234"}));
    inspect<FightShowView>();

    // Still within the 0.8 s the popup lingers, so the second gain takes over the open popup and a
    // single end is heard.
    advance(600ms);
    change(1334, 1344);
    EXPECT_EQ(textOf("blNum"), "+0") << "a new gain starts from nothing shown";
    advance(120ms);  // a silent tick for the 0 of the units, then the tens
    EXPECT_EQ(textOf("blNum"), "+10");
    advance(700ms);
    EXPECT_EQ(textOf("blNum"), "+10");
    advance(400ms);
    EXPECT_FALSE(isOpen<FightShowView>());
    EXPECT_EQ(ends.size(), 1U);
}

TEST_F(FightShow, TheRollTakesATickForEachStepAndThePopupLingersAfterIt) {
    // 1234 rolls in ten shown steps, three silent ticks between digits and one that ends it: 0.7 s, then 0.8 s.
    change(100, 1334);
    advance(1480ms);
    EXPECT_TRUE(isOpen<FightShowView>());
    advance(50ms);
    EXPECT_FALSE(isOpen<FightShowView>());
}

TEST_F(FightShow, WhatIsNotWorthAPopupOnlyTellsTheHud) {
    const Heard<Event::UpdateHudFight> told;
    // In turn: a rise from 0, a gain of 9, a loss, and a pet's gain.
    change(0, 5000);
    change(100, 109);
    change(100, 50);
    change(100, 5000, FightShowConst::Pet);
    EXPECT_EQ(told.size(), 4U);
    EXPECT_FALSE(isOpen<FightShowView>() || isOpen<PetFightShowView>());
}

TEST_F(FightShow, APetsPopupClosesWithoutAWord) {
    const Heard<Event::FightShowEnd> ends;
    fireGlobalEvent(Event::UpdateTalentFight{1, 20});
    fireGlobalEvent(Event::UpdateTalentFight{1, INT64_MAX});
    EXPECT_TRUE(isOpen<PetFightShowView>());
    advance(300ms);
    inspect<PetFightShowView>();
    advanceUntil([&] { return !isOpen<PetFightShowView>(); });
    EXPECT_TRUE(ends.empty());
}

}  // namespace
