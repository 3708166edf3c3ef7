// The HUD's improvements: its button lists what can be raised now, and each line leads to the window where it is
// raised: the character's skills, and the treasure, which rises and pays its day's award.
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/character/model/vo/CharacterSkillVo.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/moduleNotifi/ModuleNotificationController.h"
#include "zelgame/moduleNotifi/model/ModuleNotificationModel.h"
#include "zelgame/trump/TrumpController.h"
#include "zelgame/trump/model/TrumpModel.h"

class PlayThroughImprovements : public PlayThrough {
protected:
    /// From the HUD's improvements button, the line of that function.
    void followImprovement(int funId) {
        tapHud("btnImprove");
        waitFor("ModuleNotificationView");
        advance(0.3s);
        const auto lines = ModuleNotificationController::getModel().getNotifiList();
        const auto line = std::ranges::find(lines, funId, &ModuleNotifiEntry::funId);
        ensure(line != lines.end(), fmt::format("no improvement of function {} is listed", funId));
        click(fmt::format("pageGridView/{}", line - lines.begin()));
        advance(0.5s);
    }
};

TEST_F(PlayThroughImprovements, TheHudsImprovementsLeadToTheSkillsThatCanRiseAndToTheTreasureThatPaysItsDay) {
    constexpr int FIRST_SLOT = 1;
    gm("level 60");
    // The copper of the field, and the treasure's experience of the tasks before.
    gm("copper 1000000");
    gm("trump 300");
    playWhatComes();

    followImprovement(FuncId::Role_Skill);
    waitFor("SkillView");
    const CharacterModel& character = CharacterController::getModel();
    const int skill = character.getSkillByIndex(FIRST_SLOT)->getLevel();
    click("button2");  // raise all
    awaitThat("the raised skills", [&] { return character.getSkillByIndex(FIRST_SLOT)->getLevel() > skill; });
    backToHud();

    followImprovement(FuncId::Trump);
    waitFor("TrumpView");
    const TrumpModel::State& treasure = TrumpController::getModel().getState();
    const int level = treasure.level;
    click("btnLvUp");
    awaitThat("the treasure's next level", [&] { return treasure.level == level + 1; });
    click("btnDayAward");
    awaitThat("the day's award", [&] { return treasure.isGotWard; });
    putGainsAway();
    backToHud();
}
