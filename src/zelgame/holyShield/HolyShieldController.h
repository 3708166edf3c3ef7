// The controller of the holy shields.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class BaseView;
class HolyShieldModel;
struct SC_AEGIS_ACTIVATE;
struct SC_AEGIS_BREAK;
struct SC_AEGIS_PANEL;
struct SC_AEGIS_STAR;
struct SC_AEGIS_UPGRADE;

class HolyShieldController : public Controller<HolyShieldController, HolyShieldModel> {
public:
    Ptr<BaseView> openEnter(std::optional<int> /*shield*/, int /*page*/ = 1) { return notYetBuilt(nullptr); }
    void openEnter() override { openEnter(std::nullopt); }
    void onSCAegisPanel(const SC_AEGIS_PANEL&) { notYetBuilt(); }
    void onSCAegisActivate(const SC_AEGIS_ACTIVATE&) { notYetBuilt(); }
    void onSCAegisUpgrade(const SC_AEGIS_UPGRADE&) { notYetBuilt(); }
    void onSCAegisBreak(const SC_AEGIS_BREAK&) { notYetBuilt(); }
    void onSCAegisStar(const SC_AEGIS_STAR&) { notYetBuilt(); }
};
