/*
 * Merges the step lists of every guide family into one table, built on the first call to config
 * and shared afterwards, and looks single steps up in it by guide id and step number.
 */
#include "zelgame/guide/model/constData/GuideStepRecord.h"

namespace GuideStepConfig {

namespace {

GuideStepTable build() {
    GuideStepTable table;
    addGainGuides(table);
    addCharacterGuides(table);
    addGuildGuides(table);
    addSmithyGuides(table);
    addDungeonGuides(table);
    addPetModeGuides(table);
    addPetWindowGuides(table);
    addManualGuides(table);
    return table;
}

}  // namespace

const GuideStepTable& config() {
    static const GuideStepTable table = build();
    return table;
}

Ptr<const GuideStepRecord> find(int guideId, int step) {
    const auto found = config().find(guideId);
    // Steps count from 1 and indices from 0: in a three-step guide, step 3 is index 2, while 0 and
    // 4 give null.
    if (found == config().end() || step < 1 || step > static_cast<int>(found->second.size())) return nullptr;
    return &found->second[step - 1];
}

}  // namespace GuideStepConfig
