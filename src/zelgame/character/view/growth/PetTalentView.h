// The talent book: a page of the character window with the talent of every kind of companion, grouped by quality.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/GiftBook.h"
#include "layout/GiftBookCell.h"
#include "zelgame/pet/model/vo/PetFwd.h"

namespace Event {
struct PetAcitveGift;
struct PetGiftLvup;
struct PetGiftUpdata;
struct PetManualFlagValueChange;
struct PetTalentDownTimeRefresh;
}  // namespace Event

class PetTalentView : public View<layout::GiftBook> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    /// The pages of the detail panel.
    enum Form : int { Activate, LevelUp, TopLevel };

    /// A group that is in view.
    struct Section {
        Shared<zel::Widget> widget;
        std::vector<Shared<zel::Widget>> cells;
    };

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onShow() override;

    void buildList(int shownQuality);
    void onGroupEnter(const zel::AreaEvent& area);
    void onGroupLeave(const zel::AreaEvent& area);
    void fillGroup(int quality);
    void fillCell(const layout::GiftBookCell& cell, int talentId, bool withEffects);
    /// Empty while its group is out of view.
    Ptr<zel::Widget> findCell(int talentId) const;
    void refreshTime();
    void onGiftUpdate(const Event::PetGiftUpdata& gift);
    void onGiftLevelUp(const Event::PetGiftLvup& gift);
    void onManualChange(const Event::PetManualFlagValueChange& change);
    void refreshTimeByTanlentId(int tid, bool isLevelUp);
    void onRefreshPetTalentDownTime(const Event::PetTalentDownTimeRefresh& tick);
    void onActivated(const Event::PetAcitveGift& gift);

    void onPetGiftClick(int talentId);
    void selectTalent(int talentId);
    Pet selected() const;
    void initRightView();
    void showForm(const PetInfoVo& talent);
    void showCost(const PetInfoVo& talent);
    void onBtnUnActiClicked();
    void onBtnLvUpClicked();
    void showGetWay();
    void showCardTip();

    int _selectedId = 0;
    std::optional<int> _justActivated;
    int _shownModel = 0;
    bool _isBuilt = false;
    /// By quality.
    std::map<int, Section> _sections;
    std::vector<Shared<zel::Widget>> _spareSections;
    std::vector<Shared<zel::Widget>> _spareCells;
};
