// The three small views of the star pulse: the popup of a star just unlocked, the overview of what the star pulse
// adds to each pet, and the combination steps of one star.
#pragma once

#include <array>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/ForceOfStarsList.h"
#include "layout/ForceOfStarsPreview.h"
#include "layout/ForceOfStarsUnchain.h"
#include "zelgame/pet/model/topics/StarPulseRules.h"
#include "zelgame/pet/model/vo/PetFwd.h"

/// Closing it leads to the star's level-up view. Drawn once as it opens.
class PetStarUnlockView : public View<layout::ForceOfStarsUnchain> {
public:
    using View::View;

    void active(int starId);
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void refreshView();
    void showSentence(const std::vector<AttrEntry>& battle);
    void onClose();

    int _starId = 0;
    engine::Vec2 _starHome{};
};

/// Drawn once as it opens, after a fresh request for the totals.
class PetStarAttrView : public View<layout::ForceOfStarsList> {
public:
    using View::View;

    void active();

private:
    using PetItem = layout::ForceOfStarsList::PetItem;

    void onCreate() override;
    void bindAllEvents() override;
    void refreshView();
    void udpateAttrData();
    /// `index` counts from 0 in the order of `_combIdList`.
    void onAddPet(int index);
    /// `slot` 0 is the fighting pet.
    void updatePetInfo(const PetItem& item, const PetInfoVo& pet, int slot);
    void updateAttrView(const PetItem& item, const std::vector<AttrEntry>& entries, bool isFighting);
    void onAddAttrItem(const AttrEntry& entry);
    void updateAttrText(const zel::Handle<zel::Label>& label, const AttrEntry& entry);
    void updateTopAttr();

    std::vector<AttrEntry> _listBattle;
    std::array<std::vector<AttrEntry>, 6> _listCombi;
    /// The fit slots that hold a pet, ascending, after a 0 for the fighting pet when there is one.
    std::vector<int> _combIdList;
    bool _hasFightPet = false;
};

class PetStarAttrAddView : public View<layout::ForceOfStarsPreview> {
public:
    using View::View;

    void active(int starId);

private:
    void bindAllEvents() override;
    void refreshView();
    void refreshProgress(int level);

    int _starId = 0;
    float _markerHeight = 0;
    float _barLength = 0;
};
