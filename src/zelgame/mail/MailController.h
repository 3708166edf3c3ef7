// The controller of the mailbox.
#pragma once

#include "core/mvc/BaseController.h"

class MailModel;

class MailController : public Controller<MailController, MailModel> {
public:
};
