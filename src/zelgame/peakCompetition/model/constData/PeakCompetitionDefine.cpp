/*
 * Turns the competition's stage, status, place and countdown numbers into display texts, picture
 * names and text ids. The stage and status lines come from one set of translated strings built on
 * first use, the rest from switches and a fixed array. A number outside the known ones is no
 * error: it yields an empty string, an empty view or 0.
 */
#include "zelgame/peakCompetition/model/constData/PeakCompetitionDefine.h"

#include <map>
#include <vector>

#include "core/base/PerRun.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/peakCompetition.h"

namespace PeakCompetitionDefine {
namespace {

// Two above Stage::LAST: 9 and 10 have texts, though isPrepareStage and isInProgressStage reject
// both.
constexpr int STAGE_DESC_COUNT = 10;

/// The texts, made once a run when first asked for.
struct Texts : PerRun<Texts> {
    std::vector<std::string> stages;
    std::vector<std::string> statuses;

    Texts() {
        // Index 0 is unused: stages count from 1.
        stages.resize(STAGE_DESC_COUNT + 1);
        const std::map<int, int> matches{{Stage::MULTI_COMBAT, text::PeakMultiCombatName},
                                         {Stage::QUARTER_FINAL, text::PeakQuarterFinalName},
                                         {Stage::SEMI_FINAL, text::PeakSemiFinalName},
                                         {Stage::FINAL, text::PeakFinalName}};
        for (const auto& [stage, name] : matches) {
            stages.at(stage) = lang(name);
            // A match's preparing stage is the number just before it: the quarter final fills 4
            // with its name and 3 with the preparing text built around that name.
            stages.at(stage - 1) = lang(text::PeakStagePreparing, lang(name));
        }
        stages.at(9) = lang(text::PeakChampionDecided);
        stages.at(10) = lang(text::PeakAllOver);
        statuses.push_back(lang(text::PeakStatusOut));
        // The map iterates by ascending stage, which fixes the status index: 1 for the battle
        // royale (stage 2), 2 for the quarter final (4), up to 4 for the final (8). Status 0 has
        // to be pushed before this loop.
        for (const auto& [stage, name] : matches) statuses.push_back(lang(text::PeakStatusIn, lang(name)));
    }
};

const std::string NONE;

const std::string& pick(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : NONE;
}

}  // namespace

const std::string& stageDesc(int stage) {
    return stage < 1 ? NONE : pick(Texts::get().stages, stage);
}

const std::string& myStatusDesc(int status) {
    return pick(Texts::get().statuses, status);
}

std::string_view prepareStageImgUrl(int stage) {
    switch (stage) {
        case Stage::QUARTER_FINAL_PREPARE: return "img_typebaqiangsaizhunbeizhong.png";
        case Stage::SEMI_FINAL_PREPARE: return "img_typebanjuesaizhongbeizhong.png";
        case Stage::FINAL_PREPARE: return "img_typejuesaizhunbeizhong.png";
        default: return {};
    }
}

std::string_view inProgressStageImgUrl(int stage) {
    switch (stage) {
        case Stage::MULTI_COMBAT: return "img_typehuodongjinxingzhong.png";
        case Stage::QUARTER_FINAL: return "img_typebaqiangsaijinxingzhong.png";
        case Stage::SEMI_FINAL: return "img_typebanjuesaijinxingzhong.png";
        case Stage::FINAL: return "img_typejuesaijinxingzhong.png";
        default: return {};
    }
}

std::string_view beginCountDown(int seconds) {
    static constexpr std::array<std::string_view, BEGIN_COUNT_DOWN_MAX> DIGITS{
        "img_countdownnum1.png", "img_countdownnum2.png", "img_countdownnum3.png", "img_countdownnum4.png",
        "img_countdownnum5.png"};
    // Digits start at 1 and the array at 0, so 5 seconds takes index 4; 0 and 6 give an empty
    // view.
    return seconds >= 1 && seconds <= BEGIN_COUNT_DOWN_MAX ? DIGITS.at(seconds - 1) : std::string_view{};
}

int singleCombatRankTextId(int place) {
    switch (place) {
        case 1: return text::PeakPlaceChampion;
        case 2: return text::PeakPlaceRunnerUp;
        case 4: return text::PeakPlaceFour;
        case 8: return text::PeakPlaceEight;
        case 0: return text::PeakPlaceNone;
        default: return 0;
    }
}

}  // namespace PeakCompetitionDefine
