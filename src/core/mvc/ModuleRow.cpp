#include "core/mvc/ModuleRow.h"

void ModuleRow::add(ControllerClasses& classes, Class<BaseController> added) {
    classes.push_back(added);
}
