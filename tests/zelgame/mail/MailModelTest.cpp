/*
 * Checks the mailbox model through the server messages that fill and change it. A list message
 * sets the mails, read and receive answers change one of them by id, and a separate message sets
 * the two counts behind the red dot. The tests look at the order, the limit, the counts and which
 * mails may be deleted.
 */
#include "protocol/MailProtocol.h"
#include "support/InGame.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/mail/MailController.h"
#include "zelgame/mail/model/MailModel.h"

class Mailbox : public InGame {
protected:
    static MailModel& mail() { return MailController::getModel(); }

    // State 0 is an unread mail and 1 a read one; the sending time decides the order within a
    // group.
    static MailRecord record(const std::string& id, std::int64_t sent, int state, bool withItem) {
        MailRecord mail{.id = id, .title = "信" + id, .send_time = sent, .state = state};
        if (withItem) mail.attach_list.push_back({.tid = 10001, .num = 5});
        return mail;
    }

    static std::vector<std::string> order() {
        std::vector<std::string> ids;
        for (const MailVo& vo : mail().getMailList()) ids.push_back(vo.mailId);
        return ids;
    }
};

TEST_F(Mailbox, KeepsTheLastSixtyMailsOfTheList) {
    std::vector<MailRecord> records;
    // Of 75 mails the first fifteen are dropped, so 16 is the oldest kept.
    for (int number = 1; number <= 75; ++number) records.push_back(record(std::to_string(number), number, 1, false));
    receive(SC_MAIL_LIST{.mails = records});
    EXPECT_EQ(mail().getMailList().size(), 60U);
    EXPECT_FALSE(mail().getMailVoById("15"));
    EXPECT_TRUE(mail().getMailVoById("16"));
}

TEST_F(Mailbox, UnreadComeFirstThenThoseWithAttachmentsThenTheRestNewestFirst) {
    // The unread mail leads although it is older than two of the others, and the gift comes before
    // a newer mail without attachment.
    receive(SC_MAIL_LIST{.mails = {record("old-read", 1, 1, false), record("new-read", 9, 1, false),
                                   record("gift", 5, 1, true), record("unread", 2, 0, true)}});
    EXPECT_EQ(order(), (std::vector<std::string>{"unread", "gift", "new-read", "old-read"}));
    // Claiming does not move the gift from its place, but it makes the mail deletable. The unread
    // one with its attachment stays out of that list.
    receive(SC_RECEIVE_MAIL{.mail_id = "gift"});
    EXPECT_EQ(order().at(1), "gift");
    EXPECT_EQ(mail().getDeletableIds(), (std::vector<std::string>{"gift", "new-read", "old-read"}));
}

TEST_F(Mailbox, ACountFallsOnlyWhenAMailChangesAndNeverBelowZero) {
    receive(SC_MAIL_LIST{.mails = {record("a", 1, 0, true)}});
    receive(SC_MAIL_NUM{.unread = 1, .unreceived = 1});
    EXPECT_TRUE(FriendDefine::memberInfoUIRedDot());
    // The second round repeats answers for a mail that is already read and claimed, so neither
    // count may go below 0.
    for (int again = 0; again < 2; ++again) {
        receive(SC_READ_MAIL{.mail_id = "a"});
        receive(SC_RECEIVE_MAIL{.mail_id = "a"});
    }
    EXPECT_EQ(mail().getUnReadNum(), 0);
    EXPECT_EQ(mail().getUnReceiveNum(), 0);
    // A negative count from the server must not light the red dot either.
    receive(SC_MAIL_NUM{.unread = -3, .unreceived = 0});
    EXPECT_FALSE(FriendDefine::memberInfoUIRedDot());
}

TEST_F(Mailbox, AnAttachmentWithoutAnItemRowIsLeftOutAndTheMailStillShows) {
    MailRecord broken = record("b", 1, 0, false);
    broken.attach_list.push_back({.tid = 999'999'999, .num = 1});
    receive(SC_MAIL_LIST{.mails = {broken}});
    takeWarnings();
    ASSERT_TRUE(mail().getMailVoById("b"));
    // The attachment was the only one, so without it the mail counts as having no award.
    EXPECT_FALSE(mail().getMailVoById("b")->hasAward());
}
