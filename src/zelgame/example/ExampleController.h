// The smallest feature there can be. Copy this folder to start a new one; docs/adding-a-feature.md goes on from here.
#pragma once

#include "core/mvc/BaseController.h"

class ExampleModel;

class ExampleController : public Controller<ExampleController, ExampleModel> {};
