// A chapter of the pet manual: the kinds of one tab as cards, three to a page.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/PetRoster.h"
#include "zelgame/pet/model/vo/PetFwd.h"

struct BagRefreshInfo;
struct PicGiftRow;

namespace Event {
struct PetGiftAwardGet;
struct PetGiftLvup;
struct PetGiftUpdata;
}  // namespace Event

/// One instance serves every chapter; the manual's frame has it show one with `changeTab`.
class PetManualView : public View<layout::PetRoster> {
public:
    using Card = layout::PetRoster::WtPetRosterItem;

    using View::View;

    void active();
    void deactive() override;

    /// Shows the chapter, on the page of that kind when it is given; its card then blinks once.
    void changeTab(int tabIndex, std::optional<int> petTid = {});
    int getCurrentPage() const { return _page; }
    /// From 1, in the order that the page shows.
    std::optional<int> positionOf(int tid) const;

    // The tutorial's hooks.
    void guideGiftUp();
    void guideGetPetSkillExp();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void turnPage(int by);
    void onPageMoved();
    void showPage(int page);
    void refreshPageDots();
    void refreshShownCards();
    Ptr<const PetInfoVo> entryAt(int index) const;

    void onGiftUpdate(const Event::PetGiftUpdata& gift);
    void onGiftLevelUp(const Event::PetGiftLvup& gift);
    void onGiftAwarded(const Event::PetGiftAwardGet& award);
    void onBagRefresh(const BagRefreshInfo& change);
    void onTaskOrLevel();
    void checkGuide();
    /// Places the guide's copy of a gift over the gift of the companion being collected.
    void placeOverGuidedLevelUp(Ptr<zel::Widget> copy) const;
    void placeOverCollectedGift(Ptr<zel::Widget> copy) const;

    // A card, in PetManualCards.cpp.
    void onPetItemAdd(const zel::ItemEvent& event);
    void resetCard(const Card& card);
    void fillCard(const Card& card, int index);
    void showFigure(const Card& card, const PetInfoVo& entry);
    void onPetItemModelClick(int tid);
    void blinkChosen(const Card& card, const PetInfoVo& entry);
    void showOwnSkill(const Card& card, const PetInfoVo& entry);
    void showGift(const Card& card, const PetInfoVo& entry);
    void showCollected(const Card& card, const PetInfoVo& entry, const PicGiftRow* level);
    void showLevelPrice(const Card& card, const PetInfoVo& entry, const PicGiftRow& level);
    void showNotCollected(const Card& card, const PetInfoVo& entry);
    void refreshItemAwardTime(const Card& card, const Pet& entry);
    void refreshGiftDic(const Card& card, const PetInfoVo& entry);
    void showGetWay(const Card& card, const PetInfoVo& entry, int position);
    void onGetWayBtnClicked(const Card& card);
    void closeOpenDropDown();
    void onGetWayClick(int linkId, int tid);
    void onPetGiftClick(int index);
    void onGiftLevelUpClick(int index);
    void onPetGetClick(int index);
    void playLevelUpFeedback(const Card& card, const PetInfoVo& entry);

    int _tab = 1;
    PetList _entries;
    int _collectedCount = 0;
    int _cardCount = 0;
    int _page = 0;
    std::optional<int> _chosenPet;
    /// The card whose drop-down of ways is open.
    Weak<zel::Widget> _openDropDown;
};
