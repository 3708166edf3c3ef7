// The guide of joining a guild.
#include "texts/guide.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/model/constData/GuideStepRecord.h"
#include "zelgame/guild/GuildController.h"

void GuideStepConfig::addGuildGuides(GuideStepTable& table) {
    using namespace GuideActs;
    namespace Dir = GuideDefine::GUIDE_ARROW_DIR;

    // Step 2 has no text; it records itself and fires GuideNextStep, which leads on to the quick
    // join of step 3. The closing step ends the guide before it closes the join view and the guild
    // view, in that order, and turns the guide state off last of all.
    table[GuideDefine::GUIDE_ID::GUILD_OPEN_GUIDE] = {
        {.guideStr = text::GuideOpenGuild, .arrowDir = Dir::LEFT, .callBack = {stateOn, record, call([] {
                                                                                   GuildController::get().openEnter();
                                                                               })}},
        {.callBack = {stateOn, record, nextStep}},
        {.guideStr = text::GuideQuickJoinGuild,
         .arrowDir = Dir::LEFT,
         .callBack = {record, call([] { GuildController::get().guideJionGuild(); })}},
        {.guideStr = text::GuideCloseWindow,
         .arrowDir = Dir::LEFT,
         .callBack = {over, end, call([] { GuildController::get().closeJionView(); }),
                      call([] { GuildController::get().closeGuildView(); }), stateOff}},
    };
}
