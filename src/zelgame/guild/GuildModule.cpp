#include "core/mvc/ModuleRow.h"
#include "protocol/GuildProtocol.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/view/ChangeGuildDutyView.h"

void defineGuildModule(ModuleRow& row) {
    row.controller<GuildController>().protocol<GuildProtocol>();
    row.view<ChangeGuildDutyView>({.style = UIDefine::MODAL});
}
