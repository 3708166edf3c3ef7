// The state of the mailbox.
#pragma once

#include "core/mvc/BaseModel.h"

class MailModel : public BaseModel {
public:
};
