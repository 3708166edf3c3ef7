// One step of a guide: how it is shown, and the action that a tap on its widget runs, as a few verbs.
#pragma once

#include <map>
#include <vector>

#include "platform/base/Ptr.h"

enum class GuideVerb {
    /// Records the step itself as the current one.
    Record,
    /// Records another step as the current one.
    RecordAs,
    StateOn,
    StateOff,
    /// Fires GuideNextStep.
    NextStep,
    /// Records the over marker as guide and as step.
    Over,
    /// Ends the guide normally.
    End,
    /// Calls a feature.
    Call,
};

struct GuideAct {
    GuideVerb verb = GuideVerb::Call;
    int guideId = 0;
    int step = 0;
    void (*call)() = nullptr;
};

struct GuideStepRecord {
    /// The bubble's text, 0 for a step never shown with an arrow.
    int guideStr = 0;
    int arrowDir = 0;
    /// With TOP and BOTTOM: the end of the bubble that carries the arrow.
    int arrowPos = 0;
    /// A tap anywhere on the mask also passes the step, without its action.
    bool NextStep = false;
    /// The mask lets touches through.
    bool SwallowTouche = false;
    /// False leaves the mask clear and the bubble still.
    bool isGray = true;
    bool showArrow = true;
    std::vector<GuideAct> callBack;
};

using GuideStepList = std::vector<GuideStepRecord>;
using GuideStepTable = std::map<int, GuideStepList>;

namespace GuideActs {

inline constexpr GuideAct record{GuideVerb::Record};
inline constexpr GuideAct stateOn{GuideVerb::StateOn};
inline constexpr GuideAct stateOff{GuideVerb::StateOff};
inline constexpr GuideAct nextStep{GuideVerb::NextStep};
inline constexpr GuideAct over{GuideVerb::Over};
inline constexpr GuideAct end{GuideVerb::End};
constexpr GuideAct recordAs(int guideId, int step) {
    return {GuideVerb::RecordAs, guideId, step};
}
constexpr GuideAct call(void (*function)()) {
    return {GuideVerb::Call, 0, 0, function};
}

}  // namespace GuideActs

/// The lists of every guide, one family a file.
namespace GuideStepConfig {

const GuideStepTable& config();
/// Step `step`, from 1, of the guide; empty when there is none.
Ptr<const GuideStepRecord> find(int guideId, int step);

// The families.
void addGainGuides(GuideStepTable& table);
void addCharacterGuides(GuideStepTable& table);
void addGuildGuides(GuideStepTable& table);
void addSmithyGuides(GuideStepTable& table);
void addDungeonGuides(GuideStepTable& table);
void addPetModeGuides(GuideStepTable& table);
void addPetWindowGuides(GuideStepTable& table);
void addManualGuides(GuideStepTable& table);

}  // namespace GuideStepConfig
