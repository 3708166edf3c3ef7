/*
 * Drives the popup that greets a newly obtained pet, from the server's messages to the buttons the
 * player may press. The roster sent beforehand, together with the message's first flag, decides
 * the form: first pet, new kind, repeat, or advice to give the pet up. Tests that look at buttons
 * advance the clock first, because the popup settles only after its fade. The last test checks the
 * choice of form and buttons without a running game.
 */
#include <fmt/core.h>

#include "support/RowLook.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/model/obtain/ObtainedForms.h"
#include "zelgame/pet/view/merge/PetMergeView.h"
#include "zelgame/pet/view/obtain/PetObtainedPreView.h"
#include "zelgame/pet/view/obtain/PetObtainedSmallView.h"

namespace {

using namespace std::chrono_literals;
using ObtainedForms::Form;

class NewPetPopup : public WithPets {
protected:
    /// A pet of the template 101, as a book of cards gives it.
    void obtain(PetRecord record, int first) {
        record.attr_list.push_back({AttributeConsts::PET_FIGHT, NEW_PET_FIGHT + FIGHT_PER_LEVEL * record.level});
        // The card message names the pet by its ids alone, so the full record has to be in the
        // model before it.
        receive(SC_PET_INFO{1, record});
        receive(SC_PET_CARD_USE{.tid = record.tid, .pet_id = record.id, .first = first, .intimacy = record.intimacy});
    }

    /// Pets that rank above a new one in everything.
    void fillRoster(int count) {
        std::vector<PetRecord> roster;
        for (int i = 0; i < count; ++i) {
            PetRecord strong = pet("own" + std::to_string(i), i == 0 ? FIGHTING : FREE, 3, 30);
            // The remainder keeps the aptitude between 16 and 23 however large the roster is: the
            // ninth pet gets 16 again.
            strong.apti = STRONG_APTITUDE + i % STRONG_APTITUDES;
            strong.intimacy = 9000 + i;
            strong.attr_list = {{AttributeConsts::PET_FIGHT, STRONG_FIGHT + i}};
            roster.push_back(strong);
        }
        receive(SC_PET_LIST{roster});
    }

    // Each copy has the id "new", so a test that obtains a second pet must give that one another
    // id.
    static PetRecord weakCopy() {
        PetRecord copy = pet("new", FREE, 2, 30);
        copy.apti = WEAK_APTITUDE;
        copy.intimacy = 100;
        return copy;
    }

    PetObtainedSmallView& popup() { return view<PetObtainedSmallView>(); }

    /// Within what their qualities allow: 16 to 23 for the roster's quality 3, 11 to 15 for the copy's 2.
    static constexpr int STRONG_APTITUDE = 16;
    static constexpr int STRONG_APTITUDES = 8;
    static constexpr int WEAK_APTITUDE = 12;
    /// A new pet's fight as its level gives it, below the roster's.
    static constexpr int NEW_PET_FIGHT = 600;
    // A copy at level 30 gets 600 + 40 * 30 = 1800, far below the 5000 at which the roster starts.
    static constexpr int FIGHT_PER_LEVEL = 40;
    static constexpr int STRONG_FIGHT = 5000;
};

TEST_F(NewPetPopup, TheFirstPetIsShownWithItsGiftAndOnlyAKeepButtonThatTouchesOnceFadedIn) {
    PetRecord first = pet("a", FREE, 3, 1);  // 青鸾, the first companion of the story
    first.skills = {talent(3101)};
    obtain(first, 1);
    ASSERT_TRUE(isOpen<PetObtainedSmallView>());
    EXPECT_EQ(popup().getForm(), Form::FirstGet);
    EXPECT_FALSE(popup().isSettled());
    advance(4s);
    EXPECT_TRUE(popup().isSettled());
    inspect<PetObtainedSmallView>("first");
    EXPECT_TRUE(isVisible("btnGet"));
    EXPECT_FALSE(isVisible("btnAdvise"));

    // Listening starts before the click, since events fired earlier are not collected.
    const auto closed = listenTo<Event::CloseGetPetView>();
    click("btnGet");
    EXPECT_FALSE(isOpen<PetObtainedSmallView>());
    ASSERT_EQ(closed->size(), 1U);
    EXPECT_EQ(closed->front().tid, 101);
}

TEST_F(NewPetPopup, ANewKindAmongOtherPetsTagsItsSkillOnlyWhenNoOtherPetHasIt) {
    fillRoster(2);
    PetRecord fresh = ofKind(weakCopy(), 102);
    fresh.skills = {talent(3102)};
    obtain(fresh, 1);
    ASSERT_EQ(popup().getForm(), Form::NewGet);
    advance(4s);
    inspect<PetObtainedSmallView>("new");
    EXPECT_TRUE(isVisible("wtGetNewPet/skillSlot/imgTag"));
    EXPECT_TRUE(isVisible("btnGet"));
    // The popup must be closed before the next pet comes, as a pet obtained while one is shown
    // gets no popup.
    click("btnGet");

    // The second pet has the same skill as the first, which is in the roster by now, so the tag
    // must go.
    PetRecord second = fresh;
    second.id = "second";
    obtain(second, 1);
    EXPECT_FALSE(isVisible("wtGetNewPet/skillSlot/imgTag"));
}

TEST_F(NewPetPopup, AKnownPetInASmallRosterAdvisesKeepingAndOffersTheMerge) {
    // Three pets are few enough for the advice to keep; the next test's nine turn the same copy
    // into one to give up.
    fillRoster(3);
    obtain(weakCopy(), 0);
    EXPECT_EQ(popup().getForm(), Form::RepeatGet);
    advance(4s);
    inspect<PetObtainedSmallView>("repeat");
    EXPECT_EQ(textOf("btnAdvise/lab2"), "保留");
    EXPECT_EQ(textOf("btnNoAdvise/lab2"), "合体");
    click("btnNoAdvise");
    EXPECT_FALSE(isOpen<PetObtainedSmallView>());
    EXPECT_TRUE(isOpen<PetMergeView>());
}

TEST_F(NewPetPopup, AGiveUpAdviceKeepsTheFirstPreviewAndScrollsOnlyPastFourAwards) {
    fillRoster(9);
    obtain(weakCopy(), 0);
    ASSERT_EQ(popup().getForm(), Form::GiveUpAdvice);
    // The popup asks for the awards itself as it opens; the reply follows as a separate message.
    EXPECT_EQ(lastSent<CS_PRE_VIEW_DROP_PET>().pet_id, "new");
    EXPECT_FALSE(isVisible("wtFight"));
    receive(SC_PRE_VIEW_DROP_PET{{{.tid = 1140001, .num = 500},
                                  {.tid = 2050001, .num = 1},
                                  {.tid = 2060001, .num = 1},
                                  {.tid = 2070001, .num = 1},
                                  {.tid = 2250001, .num = 2}}});
    // A second pet's preview, asked for while the popup is open, changes nothing.
    receive(SC_PRE_VIEW_DROP_PET{{{.tid = 2250002, .num = 9}}});
    advance(4s);
    inspect<PetObtainedSmallView>("giveUp");
    // The fifth award can be there only if the later preview with its single award was ignored.
    EXPECT_TRUE(isVisible("lvAwards/item5"));
    EXPECT_LE(widget("lvAwards/item4").getDerivedRect().right(), widget("lvAwards").getDerivedRect().right())
        << "four awards with their names fit before the strip scrolls";
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ListView>("lvAwards")))
        << "and the fifth's edge does not show";
    EXPECT_EQ(textOf("btnAdvise/lab2"), "放生");

    // The advised button asks for confirmation first, and the drop is sent after that.
    click("btnAdvise");
    click("btn_sure");
    EXPECT_EQ(lastSent<CS_PET_DROP>().pet_id, "new");
    EXPECT_FALSE(isOpen<PetObtainedSmallView>());

    // The next popup, another form in the same window, shows its fight power again.
    PetRecord fresh = ofKind(weakCopy(), 102);
    fresh.id = "fresh";
    obtain(fresh, 1);
    ASSERT_EQ(popup().getForm(), Form::NewGet);
    advance(4s);
    // The give-up form hid this widget, so a reused window has to turn it on again.
    EXPECT_TRUE(isVisible("wtFight"));
}

TEST_F(NewPetPopup, ASecondPetObtainedWhileTheFirstIsShownGetsNoPopup) {
    fillRoster(2);
    obtain(weakCopy(), 0);
    PetRecord other = weakCopy();
    other.id = "other";
    obtain(other, 0);
    // The second pet does not replace the first one's record in the open popup either.
    EXPECT_EQ(popup().getRecord().id, "new");
}

TEST_F(NewPetPopup, ThePreViewLeadsToThePopupOnceItsButtonHasFadedIn) {
    fillRoster(2);
    const PetRecord copy = weakCopy();
    receive(SC_PET_INFO{1, copy});
    // The model is asked directly and no card message is sent, so the popup cannot open by itself
    // before the preview's button is clicked.
    const auto record = PetModel::get().doWithObtainAPet(copy.tid, copy.id, 0, 100);
    ASSERT_TRUE(record);
    game().ui().open<PetObtainedPreView>(*record, fmt::format("icons/petname/{}.png", copy.tid));
    advance(1.5s);
    inspect<PetObtainedPreView>();
    click("btnReceive");
    EXPECT_FALSE(isOpen<PetObtainedPreView>());
    EXPECT_TRUE(isOpen<PetObtainedSmallView>());
}

TEST(ObtainedForms, TheMergeGuideAlwaysAdvisesTheMerge) {
    ObtainedPetRecord record;
    record.adviseType = ObtainedPetRecord::Keep;
    using ObtainedForms::buttonsOf;
    EXPECT_EQ(buttonsOf(Form::RepeatGet, record, false).advise, ObtainedForms::Get);
    // The last argument is the merge guide, which overrules the advice to keep.
    EXPECT_EQ(buttonsOf(Form::RepeatGet, record, true).advise, ObtainedForms::Merge);
    record.adviseType = ObtainedPetRecord::Merge;
    EXPECT_EQ(buttonsOf(Form::RepeatGet, record, false).noAdvise, ObtainedForms::Get);
    // The record still advises a merge, but being new outranks that, and being the first pet
    // outranks being new.
    record.isNew = true;
    EXPECT_EQ(ObtainedForms::formOf(record), Form::NewGet);
    record.isFirst = true;
    EXPECT_EQ(ObtainedForms::formOf(record), Form::FirstGet);
}

}  // namespace
