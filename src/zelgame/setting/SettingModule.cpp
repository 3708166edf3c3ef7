/*
 * Registers the settings feature: its controller, its protocol and its views, of which the two
 * windows are modal and the tab pages take the default options.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/SettingProtocol.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/setting/view/AttackSettingView.h"
#include "zelgame/setting/view/ChatSettingView.h"
#include "zelgame/setting/view/SafetyLockView.h"
#include "zelgame/setting/view/SettingAdviseTabView.h"
#include "zelgame/setting/view/SettingHangTabView.h"
#include "zelgame/setting/view/SettingPushTabView.h"
#include "zelgame/setting/view/SettingSafetyLockTabView.h"
#include "zelgame/setting/view/SettingSysTabView.h"
#include "zelgame/setting/view/SettingView.h"

void defineSettingModule(ModuleRow& row) {
    row.controller<SettingController>().protocol<SettingProtocol>();
    row.view<SettingView>({.style = UIDefine::MODAL});
    row.view<SettingSysTabView>();
    row.view<SettingHangTabView>();
    row.view<SettingPushTabView>();
    row.view<ChatSettingView>();
    row.view<AttackSettingView>();
    row.view<SettingSafetyLockTabView>();
    row.view<SettingAdviseTabView>();
    // operationLockView may open this window while others are showing, so it has an order of its
    // own, where SettingView keeps the default one.
    row.view<SafetyLockView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
