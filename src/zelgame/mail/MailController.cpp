/*
 * Sends the mailbox's requests and hands the server's answers to the model, whose events the view
 * follows. Sending changes nothing locally: a mail counts as read, taken or deleted once the
 * answer names it.
 */
#include "zelgame/mail/MailController.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/net/Net.h"
#include "protocol/MailProtocol.h"
#include "zelgame/mail/MailEvents.h"
#include "zelgame/mail/model/MailModel.h"
#include "zelgame/tip/TipController.h"

namespace {

/// After a deletion, the mailbox shows its first mail a moment later.
constexpr double NEXT_MAIL_DELAY = 0.1;

}  // namespace

// Drops the mails and counts of the session being left; the next game start asks for the list
// again.
void MailController::backLogin() {
    getModel().reset();
}

void MailController::reqMailList() {
    sendNetMsg(CS_MAIL_LIST{});
}

void MailController::reqReadMail(const std::string& mailId) {
    sendNetMsg(CS_READ_MAIL{.mail_id = mailId});
}

void MailController::reqReceiveMail(const std::string& mailId) {
    sendNetMsg(CS_RECEIVE_MAIL{.mail_id = mailId});
}

void MailController::reqDelMail(const std::vector<std::string>& mailIds) {
    sendNetMsg(CS_DEL_MAIL{.mail_ids = mailIds});
}

void MailController::onSCMailList(const SC_MAIL_LIST& packet) {
    getModel().setMailList(packet.mails);
}

void MailController::onSCReadMail(const SC_READ_MAIL& packet) {
    getModel().readMail(packet.mail_id);
}

void MailController::onSCReceiveMail(const SC_RECEIVE_MAIL& packet) {
    getModel().receiveMail(packet.mail_id);
}

void MailController::onSCReceiveMailShow(const SC_RECEIVE_MAIL_SHOW& packet) {
    TipController::get().showGetGiftResult(packet.items, "");
}

void MailController::onSCDelMail(const SC_DEL_MAIL& packet) {
    getModel().deleteMails(packet.mail_ids);
    // The model has already erased and sorted by now, so when this event fires the view picks from
    // the remaining mails.
    game().timer().delayCallback(NEXT_MAIL_DELAY, {this, [] { fireGlobalEvent(Event::AutoNextMail{}); }});
}

void MailController::onSCMailNum(const SC_MAIL_NUM& packet) {
    getModel().setCounts(packet.unread, packet.unreceived);
}
