// The two windows that follow the merge tab: the result of a merge, and the fate attributes that a merge would give.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/PetFuseFateAttribute.h"
#include "layout/PetFuseresult.h"
#include "zelgame/pet/model/vo/PetFwd.h"
#include "zelgame/pet/model/vo/PetMergeResult.h"

/// The merged pet beside what the main pet was before, with the talents it gained and the items that came back.
class PetMergeResultView : public View<layout::PetFuseresult> {
public:
    using View::View;

    void active(const PetMergeResult& result, bool isFastShow = false);
    void deactive() override;

private:
    /// Puts back what an earlier show moved.
    void settle();
    void showRows(const PetMergeResult& result);
    void updateSkillList(const PetMergeResult& result);
    void updateAwardList(const std::vector<RewardRecord>& awards);
    /// The staged show: the figure alone in the middle, grown, then back in its place, then the rest.
    void doAction();
    void doAction2();
    void doAction3();
    void doAction4();
    void showPanel();
    void startOpenAction();

    engine::Vec2 _figurePlace{};
    bool _hasAwards = false;
    bool _hasRebirth = false;
};

class PetFateAttrView : public View<layout::PetFuseFateAttribute> {
public:
    using View::View;

    void active(const PetRecord& preview, const Pet& main);
    /// Hangs under the button that opened it, clear of it.
    void standUnder(engine::Rect button);

private:
    void refreshPgvAttr(const PetRecord& preview, const Pet& main);
};

namespace PetMergeResults {

struct NewSkill {
    int id = 0;
    int colour = 0;
    int level = 0;
};
/// The talents of the merged pet that the main pet lacked, the highest colour first, equals in their order.
std::vector<NewSkill> newSkills(const std::vector<PetSkillEntry>& merged, const PetSkillList& before);

struct FateRow {
    int type = 0;
    std::int64_t value = 0;
    std::int64_t gain = 0;
};
/// The fate attributes above 0 that the list knows, in its order.
std::vector<FateRow> fateRows(const std::vector<AttrEntry>& preview, const PetInfoVo& main);

}  // namespace PetMergeResults
