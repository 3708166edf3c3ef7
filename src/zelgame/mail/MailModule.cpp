/*
 * Registers the mailbox's controller, with its protocol, and its view in the given module row.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/MailProtocol.h"
#include "zelgame/mail/MailController.h"
#include "zelgame/mail/model/MailModel.h"
#include "zelgame/mail/view/MailView.h"

void defineMailModule(ModuleRow& row) {
    row.controller<MailController>().protocol<MailProtocol>();
    row.view<MailView>();
}
