#include "zelgame/guild/view/GuildView.h"

#include <utility>

#include "core/base/EventBus.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/common/frames/FrameEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/task/TaskController.h"

namespace {

/// The step of the guild's tutorial that ends once the guild window opens.
constexpr int GUIDE_STEP_IN_GUILD = 2;

}  // namespace

void GuildView::active(std::optional<int> tab) {
    FrameSmallTabView::active(tab);
    GuideController& guide = GuideController::get();
    if (!guide.checkGuideById(GuideDefine::GUIDE_ID::GUILD_OPEN_GUIDE, GUIDE_STEP_IN_GUILD)) return;
    guide.stopGuide();
    _hasEndedTheGuide = true;
}

void GuildView::deactive() {
    FrameSmallTabView::deactive();
    // The guide's end let the player look round the window it led to; once he leaves it, the story walks on.
    if (std::exchange(_hasEndedTheGuide, false)) TaskController::continueDoTask();
}

TabList GuildView::getTabList() {
    return GuildDefine::TAB_LIST();
}

std::string GuildView::getViewTitle() {
    return lang(text::WordGuild);
}

void GuildView::addAllGlobalEventHandler() {
    FrameSmallTabView::addAllGlobalEventHandler();
    addGlobalEventHandler<Event::GuildFlagValueChange>([] { fireGlobalEvent(Event::UpdateFrameSmallRedDot{}); });
}
