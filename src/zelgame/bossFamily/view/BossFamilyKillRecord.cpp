/*
 * Fills a list once, on opening, from the record that the model holds for the boss tid passed to
 * active. No update event is handled here, so the list stays as it was until active runs again;
 * deactive empties both the rows and the copied kills.
 */
#include "zelgame/bossFamily/view/BossFamilyKillRecord.h"

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/scroll/ListView.h"
#include "texts/bossFamily.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/scene/model/SceneTables.h"

namespace {
using RecordRow = layout::BossFamilyKillRecord::Wt1::RecordRow;
}

void BossFamilyKillRecord::bindAllEvents() {
    bindEvent(_ui.wt1.widgetClose, [this] { close(); });
    bindEvent(_ui.wt1.btnClose, [this] { close(); });
}

void BossFamilyKillRecord::active(int bossTid) {
    const auto monster = ConfigManager::findMonster(bossTid);
    _ui.wt1.labTitle->setText(NewYearActivityController::get().isNewYearBeastActivityOpen()
                                  ? lang(text::BeastKillRecord)
                                  : lang(text::KillRecordOf, monster ? monster->name : std::string()));
    const auto boss = BossFamilyController::getModel().getBoss(bossTid);
    // A boss without a record counts as one without kills, so the empty label shows instead of
    // rows.
    _killRecordList = boss ? boss->kill_record_list : std::vector<BossKillEntry>{};
    _ui.wt1.labShowWhenEmpty->setVisible(_killRecordList.empty());
    auto& list = *_ui.wt1.lvRecord;
    list.clearItems();
    for (const BossKillEntry& kill : _killRecordList) {
        const auto row = list.addItem<RecordRow>();
        // Only the time of day is shown: a kill at 15:04:05 lies 54245 seconds after the day's
        // start, and the date is dropped.
        const Time::Stamp dayStart = Time::getZeroTime(kill.kill_time);
        row.labTime->setText(Time::getHMSByTime(static_cast<double>(kill.kill_time - dayStart)));
        row.labKiller->setText(kill.killer_name);
    }
    list.jumpToTop();
}

void BossFamilyKillRecord::deactive() {
    _ui.wt1.lvRecord->clearItems();
    _killRecordList.clear();
}
