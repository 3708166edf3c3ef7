// The state of the dialogue windows of the story.
#pragma once

#include "core/mvc/BaseModel.h"

class DramaDialogModel : public BaseModel {
public:
};
