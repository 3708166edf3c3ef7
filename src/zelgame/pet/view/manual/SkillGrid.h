// The list of the companions' own skills, by grade or by use, that the skill manual and its simulator share: groups
// that come and go with the scrolling, their cells, the pools that keep both, touch selection and scrolling to a skill.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "layout/SkillCell.h"
#include "platform/base/Owner.h"
#include "platform/ui/Events.h"
#include "platform/ui/scroll/PagedLayout.h"
#include "zelgame/pet/model/manual/SkillGridRules.h"
#include "zelgame/pet/model/topics/PetTalentBooks.h"

/// The two windows differ in these.
struct SkillGridOptions {
    SkillGridRules::GridKind kind = SkillGridRules::GridKind::Manual;
    /// The entries of a group of a category, in their order; empty for a group without entries.
    std::function<Ptr<const PetTalentBooks::Skills>(int category, int group)> entries;
    /// What the group's header counts as owned.
    std::function<bool(const SkillManualEntry&)> isOwned;
    /// The window's own parts of a cell, after the shared ones.
    std::function<void(const layout::SkillCell&, const SkillManualEntry&)> fillCell;
    /// A cell was touched: its group and its position from 1.
    std::function<void(int group, int index, const SkillManualEntry&)> onTouched;
    /// Else every cell of a group is made when it enters view.
    bool isGradual = true;
};

/// Pooled widgets stay alive while they wait, and are released with `release`, when the window closes.
class SkillGrid : public Owner {
public:
    /// The categories of PetManualControl.
    static constexpr int BY_GRADE = 1;
    static constexpr int BY_USE = 2;

    explicit SkillGrid(SkillGridOptions options);

    /// On the first show: the list takes the placeholder's place in the middle.
    void create(Ptr<zel::Widget> middle, Ptr<zel::Widget> placeholder);
    bool isCreated() const { return static_cast<bool>(_list); }
    Ptr<zel::PagedLayout> getList() const { return _list.get(); }

    /// Builds the list anew for a category, its widgets going back to their pools first.
    void resetPagedLayoutData(int category);
    int getCategory() const { return _category; }
    /// The groups of the category, top to bottom.
    static std::vector<int> groupsOf(int category);
    /// The first entry of a group, if it has one.
    std::optional<SkillManualEntry> firstOf(int group) const;
    /// The group of a template's entry in the category: its grade, or its skill's use.
    static int groupOf(int category, const SkillManualEntry& entry);

    void scrollTo(const SkillManualEntry& entry);
    void scrollToTop();
    /// One step of the gradual creation, with the time since the last frame.
    void onUpdate(double seconds);
    void setSelected(std::optional<int> skillId);
    /// Refills every cell that exists.
    void refreshTime();
    /// Refills the cell of the first entry of that skill, when it exists.
    void refreshTimeByTanlentId(int skillId);
    void release();

private:
    struct Touch {
        engine::Vec2 start{};
        bool isTap = false;
    };

    Ptr<const PetTalentBooks::Skills> entriesOf(int group) const;
    void onPagedLayoutItemAddHandler(const zel::AreaEvent& area);
    void onPagedLayoutItemRemoveHandler(const zel::AreaEvent& area);
    Ptr<zel::Widget> allocListItem(int group);
    void freeListItem(zel::Widget& group);
    Ptr<zel::Widget> allocItem(int skillId, zel::Widget& area);
    void freeItem(zel::Widget& cell);
    void sizeGroup(zel::Widget& widget, int group) const;
    void refreshItem(zel::Widget& widget, int group) const;
    Ptr<zel::Widget> cellArea(int group) const;
    std::vector<int> creatablePositions(int group) const;
    void createSkillItem(int group, const std::vector<int>& positions);
    void initpgvItemViewItem(const layout::SkillCell& cell, const SkillManualEntry& entry, int group, int index);
    void bindTouch(zel::Widget& cell);
    Ptr<zel::Widget> findCell(int group, int skillId) const;

    SkillGridOptions _options;
    Weak<zel::PagedLayout> _list;
    int _category = BY_GRADE;
    std::optional<int> _selected;
    double _sinceStep = 0;
    /// By group id, where the current category's groups stand in the list, from its bottom.
    std::map<int, float> _groupPositions;
    /// The group widgets in the list, by group id.
    std::map<int, Weak<zel::Widget>> _groups;
    std::vector<Shared<zel::Widget>> _itemList, _pagedLayoutitemList, _facilityItemList;
    Touch _touch;
};
