/*
 * Fills the list of push notifications and stores the player's choice for each under the push's
 * own tag. active() gives the list its length, and onItemAdd() then fills a row whenever the list
 * adds one.
 */
#include "zelgame/setting/view/SettingPushTabView.h"

#include "platform/base/Numbers.h"
#include "schema/push.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"

void SettingPushTabView::bindAllEvents() {
    bindEvent(_ui.pgvList, zel::ItemAdd, &SettingPushTabView::onItemAdd);
}

void SettingPushTabView::active() {
    _ui.pgvList->reset(countOf(SettingController::getModel().getPushInfos()));
}

void SettingPushTabView::onItemAdd(const zel::ItemEvent& event) {
    const layout::SettingMessage::WtItem item{event.item};
    SettingModel& settings = SettingController::getModel();
    // The index counts from 0, and at() throws if it is outside the push list.
    const PushRow& push = settings.getPushInfos().at(event.index);
    item.labName->setText(push.activity_name);
    item.labDay->setText(push.week_txt);
    item.labTime->setText(push.activity_time);
    // Every second row gets the background: indexes 1, 3, 5 and so on.
    item.pbBg->setVisible(event.index % 2 == 1);
    item.scChoose->setSelected(static_cast<bool>(settings.getValue(push.tag)));
    bindEvent(item.scChoose, [&settings, tag = push.tag] {
        // Flips the stored value and not the box's state. reportPush() gets just the tag, so the
        // new value has to be set before it.
        settings.setValue(tag, !settings.getValue(tag));
        settings.reportPush(tag);
    });
}
