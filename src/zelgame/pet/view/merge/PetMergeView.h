// The merge tab of the pet window: the player or the recommendations choose a main and a sub pet, the server's
// preview shows what the merged pet would be, and the merge goes out after its confirmations, with an animation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseView.h"
#include "core/mvc/RequestLatch.h"
#include "layout/PetFuse.h"
#include "protocol/PetRecords.h"
#include "zelgame/pet/model/merge/PetMergeAdvice.h"
#include "zelgame/pet/view/merge/MergePreview.h"

class TipDialogView;

namespace Event {
struct UpdatePetMergePreview;
}

class PetMergeView : public View<layout::PetFuse> {
public:
    using View::View;

    /// `extra` may hold the pet to merge away, or nothing.
    void active(int petIndex, const ViewArg& extra = {});
    void deactive() override;

    /// The merge button, also pressed by the tutorial.
    void onBtnMerge();
    /// Quick Add.
    void autoPet();

    const Pet& getMainPet() const { return _pair.main; }
    const Pet& getSubPet() const { return _pair.sub; }
    const std::string& getMergeId() const { return mergeID; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void resetBoxes();
    void start(const Pet& given);
    void autoPetBySub(const Pet& sub);
    void checkHasFixRecommend();
    void updateMainPet(const Pet& pet);
    void updateSubPet(const Pet& pet);
    void afterPairChange();
    void checkBeastPet();
    void pickPet(bool isPickingMain);

    void showBox(const layout::PetFuseBox& box, const Pet& pet);
    void showMergedBox();
    void showFigure(const layout::PetFuseBox& box, int dress);
    void onBtnChangeHead();
    void setMergeHead(const Pet& head);
    void onPreview(const Event::UpdatePetMergePreview& event);
    void onSkillAdd(const zel::ItemEvent& event);
    void updateAwardList(const std::vector<RewardRecord>& awards);

    void askAndSend();
    void sendMerge();
    bool isStillAsking(const PetPair& asked) const;
    void playMergeAnimation();
    /// Box 2 has met box 1: the two effects, then the result.
    void playPetBoxAnimationEnd();
    void onMergingClick();
    void fireResult(bool isFastShow);
    void revertPetItem();
    void checkGuide();

    PetPair _pair;
    std::optional<PetRecord> voMerge;
    std::vector<RewardRecord> _awardList;
    std::string mergeID;
    bool isCanMerge = true;
    /// From the merge's sending until its answer or refusal: a second merge of the pair would only be refused.
    RequestLatch _merging;
    bool _isMerging = false;
    bool _noFireResultEvent = false;
    Weak<TipDialogView> _tipDialog;
    std::optional<int> _guardTimer;
    Weak<zel::Widget> _lastGuideBtn;
    std::vector<engine::Vec2> _boxPlaces;
    MergePreview _preview{_ui};
};
