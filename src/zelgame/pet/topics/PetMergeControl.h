// Merging two pets into one. The result shows once both the answer and the end of the merge tab's animation have come.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Ptr.h"

struct PetMergeResult;
struct SC_PET_MERGE;
struct SC_PET_MERGE_PREVIEW;

class PetMergeControl {
public:
    /// Whether a merge would gain something. With `announces`, PET_CAN_MERGE_CHANGE is fired whatever the answer.
    bool isCanMerge(bool announces = false) const;

    /// `lookId` is the one of the two whose look is kept.
    void sendPetMergePreview(const std::string& mainId, const std::string& subId, const std::string& lookId);
    void onSCPetMergePreview(const SC_PET_MERGE_PREVIEW& packet);
    void sendPetMerge(const std::string& mainId, const std::string& subId, const std::string& lookId);
    void onSCPetMerge(const SC_PET_MERGE& packet);
    void openMergeResultView(const PetMergeResult& result, bool isFastShow);

protected:
    void onPetMergeShowResultHandler(bool isFastShow);
    void closeMergeGate();

private:
    void checkShowPetMergeResultView(bool isFastShow);

    /// Empty until the answer has come.
    Shared<const PetMergeResult> _mergeResult;
    bool _hasMergeAnimationEnded = false;
};
