// The talent loft: its window's entry, and its red dots, of which it has none of its own.
#pragma once

#include "core/mvc/BaseController.h"

class PetTalentLoftModel;

class PetTalentLoftController : public Controller<PetTalentLoftController, PetTalentLoftModel> {
public:
    void openEnter() override { openEnter(1); }
    /// Closing reopens the draw when asked.
    void openEnter(int tab, bool reopenDraw = false);
    bool isShowRedDot(int /*class_*/) const { return false; }
    bool isShowRedDotAll() const;

private:
    void addAllGlobalEventHandler() override;
};
