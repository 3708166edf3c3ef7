// The controller of the character window and what it shows.
#pragma once

#include <vector>

#include "core/mvc/BaseController.h"
#include "core/ui/ViewArgs.h"
#include "platform/base/NotYetBuilt.h"

class BaseView;
struct RewardRecord;
class CharacterModel;
struct SC_FLYUP_BREAK;
struct SC_FLYUP_PANEL;
struct SC_FLYUP_UPGRADE;
struct SC_SOUL_DATA;

class CharacterController : public Controller<CharacterController, CharacterModel> {
public:
    Ptr<BaseView> openSubView(int /*tab*/, const ViewArg& /*extra*/ = {}) { return notYetBuilt(nullptr); }
    void showTearDownResult(const std::vector<RewardRecord>& /*gains*/) { notYetBuilt(); }
    void openRenamePanel() { notYetBuilt(); }
    void openEquipTearDownView() { notYetBuilt(); }
    void refreshEquipViews() { notYetBuilt(); }
    void openNatureView(int /*equipSlot*/) { notYetBuilt(); }
    void onSCFlyupPanel(const SC_FLYUP_PANEL&) { notYetBuilt(); }
    void onSCFlyupUpgrade(const SC_FLYUP_UPGRADE&) { notYetBuilt(); }
    void onSCFlyupBreak(const SC_FLYUP_BREAK&) { notYetBuilt(); }
    void getSoulSeverData(const SC_SOUL_DATA&) { notYetBuilt(); }
    /// For an open title window: its `titleChange`.
    void showTitleChange(int /*titleId*/) { notYetBuilt(); }
    /// For an open title window: its `refreshAttributeView` and `refreshListView`.
    void refreshTitleView() { notYetBuilt(); }
};
