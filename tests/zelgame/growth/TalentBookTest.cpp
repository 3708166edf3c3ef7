/*
 * Checks the talent book: activating, raising, the award countdown, the ways to get a pet and the
 * texts of the configured talents. SC_PET_PIC_LIST tells which pets are collected,
 * SC_PIC_GIFT_UPDATE then changes a single talent, and a separate answer confirms an activation or
 * a raise and brings the message. Talent widgets carry their group's number in front, as in
 * 1wtSkill1 and 5wtSkill1, and the book picks the group it opens at from the collected talents.
 */
#include <fmt/format.h>

#include "Growing.h"
#include "platform/ui/scroll/ScrollView.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SysProtocol.h"
#include "support/RowLook.h"
#include "zelgame/character/view/growth/PetTalentView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/pet/model/PetGiftCfg.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"

namespace {

class TalentBook : public Growing {
protected:
    static constexpr int DAILY_PET = 101;
    static constexpr int DAILY_TALENT = 6101;
    static constexpr int BEST_PET = 105;
    static constexpr int BEST_TALENT = 6105;
    static constexpr int PILL = 2190001;

    void openBook() { openTab(CharacterDefine::ViewIndex::Talent); }
};

TEST_F(TalentBook, ACollectedTalentIsActivatedAndThenRaisedWithItsItems) {
    openBook();
    click("btnUnActi");
    advance(0.5s);
    EXPECT_TRUE(showsText("才能激活"));
    EXPECT_TRUE(sent<CS_ACTIVE_GIFT>().empty());

    // Collected but not yet active: the entry gives id and level alone. The update below has 1 as
    // its third value, which makes the talent active.
    receive(SC_PET_PIC_LIST{{{BEST_PET, {.id = BEST_TALENT, .lv = 1}}}});
    click("btnUnActi");
    EXPECT_EQ(lastSent<CS_ACTIVE_GIFT>().gift_id, BEST_TALENT);
    receive(SC_PIC_GIFT_UPDATE{BEST_PET, {BEST_TALENT, 1, 1}});
    receive(SC_ACTIVE_GIFT{BEST_PET, BEST_TALENT});
    EXPECT_EQ(textOf("pagedLayout5/labCount"), "1/9")
        << "the red bond, exchange and god pets and the goddess's guardian have talents too";

    click("btnLvUp");
    advance(3s);
    EXPECT_TRUE(sent<CS_PIC_GIFT_LVUP>().empty());
    hold(PILL, 9);
    click("btnLvUp");
    click("btnLvUp");
    EXPECT_EQ(sent<CS_PIC_GIFT_LVUP>().size(), 1U) << "a second tap before the answer would pay for the next level";
    EXPECT_EQ(lastSent<CS_PIC_GIFT_LVUP>().tid, BEST_PET);
    // The update carries the new level and the answer after it triggers the message, so both are
    // sent, in this order.
    receive(SC_PIC_GIFT_UPDATE{BEST_PET, {BEST_TALENT, 2, 1}});
    receive(SC_PIC_GIFT_LVUP{BEST_PET, BEST_TALENT});
    advance(0.5s);
    EXPECT_TRUE(showsText("已升至2级"));
    advance(3s);
    inspect<PetTalentView>();
    auto& book = widget<zel::ScrollView>("plTalents");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(book)) << "the epic and legend books whole";
    // Proves that there is something to scroll, without which the missing bar would say nothing.
    EXPECT_GT(book.getScrollLimit(), 0);
    EXPECT_FALSE(book.showsScrollBar()) << "the book scrolls without a bar over its cells";
}

TEST_F(TalentBook, ItOpensAtTheWaitingTalentAndAnAwardCountsDownUntilItCanBeFetched) {
    receive(SC_PET_PIC_LIST{{{DAILY_PET, {.id = DAILY_TALENT, .lv = 1}}}});
    openBook();
    EXPECT_TRUE(isVisible("1wtSkill1/imgSelect"));
    EXPECT_FALSE(isVisible("pagedLayout5"));

    // Taken from the server's clock, which the countdown is measured against; five seconds ahead
    // reads 00:00:05.
    const std::int64_t dueAt = GameData::get().getServerTime() + 5;
    receive(SC_PIC_GIFT_UPDATE{DAILY_PET, {DAILY_TALENT, 1, 1, dueAt, 10, 1}});
    EXPECT_EQ(textOf("1wtSkill1/labTime"), "00:00:05");
    click("1wtSkill1");
    // Before the award is due a tap on the talent asks for nothing.
    EXPECT_TRUE(sent<CS_PIC_GIFT_AWARD>().empty());
    click("btnGetWay");
    inspect<PetTalentView>("ways");
    click("wtGetWay");
    advance(6s);
    EXPECT_TRUE(isVisible("1wtSkill1/labFetch"));
    click("1wtSkill1");
    EXPECT_EQ(lastSent<CS_PIC_GIFT_AWARD>().gift_id, DAILY_TALENT);

    click("btn_close");
    openBook();
    // Activated, the daily talent no longer draws the book to its group, even with its award due
    // and not yet answered.
    EXPECT_TRUE(isVisible("5wtSkill1/imgSelect"));
}

// The countdown's second of arrival may be skipped: the server's clock set forward, or the game held up.
TEST_F(TalentBook, AnAwardWhoseLastSecondsAreSkippedCanStillBeFetched) {
    receive(SC_PET_PIC_LIST{{{DAILY_PET, {.id = DAILY_TALENT, .lv = 1}}}});
    openBook();
    const std::int64_t dueAt = GameData::get().getServerTime() + 5;
    receive(SC_PIC_GIFT_UPDATE{DAILY_PET, {DAILY_TALENT, 1, 1, dueAt, 10, 1}});
    advance(1.5s);
    EXPECT_TRUE(isVisible("1wtSkill1/labTime"));

    // About four seconds were left, and the clock jumps to two past the due time. A countdown
    // waiting for exactly zero would miss it and keep showing the time.
    receive(SC_SYS_PING{.server_time = dueAt + 2});
    advance(1s);
    EXPECT_FALSE(isVisible("1wtSkill1/labTime"));
    EXPECT_TRUE(isVisible("1wtSkill1/labFetch"));
}

// The bond box is a way of its own: the box opens at once, where the other ways go through the item links.
TEST_F(TalentBook, AKindsWaysAreListedAndTheBondBoxOpensItself) {
    constexpr int BOND_PET = 212, BOND_TALENT = 6212;
    receive(SC_PET_PIC_LIST{{{BOND_PET, {.id = BOND_TALENT, .lv = 1}}}});
    openBook();
    click("btnGetWay");
    // Rows count from 0, so a third row means that at least three ways are listed.
    EXPECT_TRUE(isVisible("lvWays/2/btnWay"));
    inspect<PetTalentView>("ways, several");
    click("lvWays/0/btnWay");
    EXPECT_EQ(sent<CS_TREASURE_BOX_INFO>().size(), 1U);
    EXPECT_FALSE(isVisible("wtGetWay"));
}

TEST_F(TalentBook, AWayWhoseLinkIsNoNumberIsLeftOutAndTheOthersKeepTheirNames) {
    constexpr int ODD_WAYS_PET = 115, ODD_WAYS_TALENT = 6117;
    receive(SC_PET_PIC_LIST{{{ODD_WAYS_PET, {.id = ODD_WAYS_TALENT, .lv = 1}}}});
    openBook();
    click("btnGetWay");
    inspect<PetTalentView>("ways, five");
    // A way must be dropped together with its name. Were only the link skipped, the names behind
    // it would move up by one and row 2 would read otherwise.
    EXPECT_EQ(textOf("lvWays/2/btnWay"), "帮派商店");
    EXPECT_TRUE(isVisible("lvWays/4/btnWay"));
    EXPECT_FALSE(showsText("活动获得")) << "its link is \"x\"";
}

TEST_F(TalentBook, TheFigureShowsThePetsCardAndNothingForAPetThatNoCardBrings) {
    constexpr int GUARDIAN_PET = 504, GUARDIAN_TALENT = 6504;
    // Either of two views may show a card, so both are looked for; otherwise the guardian's check
    // could pass with the other one open.
    const auto cardTipShows = [] {
        return game().ui().isOpened("TipNormalPetShowView") || game().ui().isOpened("TipSeniorPetShowView");
    };
    receive(SC_PET_PIC_LIST{{{GUARDIAN_PET, {.id = GUARDIAN_TALENT, .lv = 1}}}});
    openBook();
    click("wtModel");
    EXPECT_FALSE(cardTipShows());

    // The book chooses its talent when it opens, so it is closed before the new list comes.
    click("btn_close");
    receive(SC_PET_PIC_LIST{{{DAILY_PET, {.id = DAILY_TALENT, .lv = 1}}}});
    openBook();
    click("wtModel");
    EXPECT_TRUE(cardTipShows());
}

TEST_F(TalentBook, ARaiseOutOfViewStillRedrawsTheDetailsButMakesNoSound) {
    receive(SC_PET_PIC_LIST{{{DAILY_PET, {.id = DAILY_TALENT, .lv = 1}}}});
    openBook();
    receive(SC_PIC_GIFT_UPDATE{DAILY_PET, {DAILY_TALENT, 2, 1}});
    EXPECT_TRUE(isVisible("btnLvUp"));
    // Scrolls the raised talent's cell out of view, which the line after next confirms; the
    // details beside it stay.
    widget<zel::ScrollView>("plTalents").jumpToTop();
    advance(0.5s);
    EXPECT_FALSE(isVisible("1wtSkill1"));

    receive(SC_PIC_GIFT_UPDATE{DAILY_PET, {DAILY_TALENT, 3, 1}});
    receive(SC_PIC_GIFT_LVUP{DAILY_PET, DAILY_TALENT});
    advance(0.5s);
    // The button stood there at level 2, so its absence at level 3 shows that the details were
    // redrawn. The message stays away because the cell is out of view.
    EXPECT_FALSE(isVisible("btnLvUp"));
    EXPECT_FALSE(showsText("已升至"));
}

// The detail panel reads a talent's effect at its level and at the next: every level of every talent has one, and
// where a level gives an amount, the next level's reads otherwise.
TEST_F(TalentBook, EveryLevelOfEveryTalentSaysWhatItGives) {
    namespace Kind = PetConst::GiftEffectType;
    for (const PicGiftRow& level : conf(table::pic_gift_cfg)) {
        SCOPED_TRACE(fmt::format("talent {} at level {}", level.id, level.level));
        const PetSkillVo talent(level.id, level.level);
        EXPECT_FALSE(talent.getDes().empty());
        // Combination and Alive talents give no amount, so their text may stay the same from level
        // to level. A last level has no row after it and is not compared.
        const bool hasAmount = level.effect_type != Kind::Combination && level.effect_type != Kind::Alive;
        if (hasAmount && ConfigManager::getPetGiftCfg(level.id, level.level + 1)) {
            EXPECT_NE(talent.getDes(), talent.getNextDes());
        }
    }
}

}  // namespace
