// The controller of the dialogue windows of the story.
#pragma once

#include "core/mvc/BaseController.h"

class DramaDialogModel;

class DramaDialogController : public Controller<DramaDialogController, DramaDialogModel> {
public:
};
