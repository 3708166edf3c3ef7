/*
 * Keeps the guild home map's trace panel and hands over to GuildBossTask once the guild boss
 * activity runs. Two events lead to the same check, which does nothing until then. The panel
 * slides away and back by toggle(), with _isShown remembering the side it is on; active() sets
 * both the flag and the slide back to the open position.
 */
#include "zelgame/guild/view/trace/GuildTask.h"

#include "core/utils/Lang.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr const char* BOSS_ICON = "icons/playhall/001.png";
constexpr float SLIDE_MARGIN = 60;
constexpr float TURNED = 180;

}  // namespace

void GuildTask::onCreate() {
    _ui.panel.conTrace.guildBossIcon->setPictureName(BOSS_ICON);
}

void GuildTask::bindAllEvents() {
    bindEvent(_ui.panel.conTrace.btnQuit, [] { GuildController::get().sendGuildLeavemap(); });
    bindEvent(_ui.btnQuit1, [] { GuildController::get().sendGuildLeavemap(); });
    bindEvent(_ui.panel.btnHide, &GuildTask::toggle);
    bindEvent(_ui.btnShow, &GuildTask::toggle);
    bindEvent(_ui.panel.conTrace.guildBossIcon, [] { GuildController::get().openEnterBossView(); });
    bindEvent(_ui.panel.conTrace.guildFlag, [] { TipController::get().showMsgOnNode("功能暂未开发"); });
}

void GuildTask::addAllGlobalEventHandler() {
    // Both events carry the same question, and asking it twice only repeats the same hand-over.
    addGlobalEventHandler<Event::UpdateActivityNotice>(&GuildTask::onActivityNotice);
    // The hall's notice follows its leading activity only: when the tower leads as the boss's half hour begins, no
    // notice comes, so every new state of the hall is looked at too.
    addGlobalEventHandler<Event::DailyActivityUpdate>(&GuildTask::onActivityNotice);
}

// The flag and the slide must be reset together. With only one of them reset, the next tap would
// move the panel the wrong way.
void GuildTask::active() {
    _isShown = true;
    _slide.resetHome();
    _ui.panel.btnHide->setRotation(0);
    _ui.btnShow->setVisible(false);
    _ui.wtTitleTag->setVisible(false);
    _ui.btnQuit1->setVisible(false);
}

void GuildTask::toggle() {
    _isShown = !_isShown;
    if (_isShown) {
        // Coming back, the outside buttons vanish at once; going out, they are left to the
        // callback.
        _slide.slideBack();
        _ui.panel.btnHide->setRotation(0);
        _ui.btnShow->setVisible(false);
        _ui.wtTitleTag->setVisible(false);
        _ui.btnQuit1->setVisible(false);
        return;
    }
    // A trace 200 wide moves 260, the margin taking it clear past its own width.
    _slide.slideOut(_ui.panel.conTrace->getWidth() + SLIDE_MARGIN, {whileOpen(), [this] {
                                                                        _ui.panel.btnHide->setRotation(TURNED);
                                                                        _ui.btnShow->setVisible(true);
                                                                        _ui.wtTitleTag->setVisible(true);
                                                                        _ui.btnQuit1->setVisible(true);
                                                                    }});
}

void GuildTask::onActivityNotice() {
    if (!PlayHallController::getModel().checkIsActivityIng(PlayHallDefine::ActivityIdList::GuildBoss)) return;
    // This panel is cleared before the other is shown, so the two traces do not stand together.
    HudController::get().clearTraceView("GuildTask");
    HudController::get().showTraceView("GuildBossTask");
}
