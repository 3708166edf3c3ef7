// The controller of the bonds between pets.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class FettersModel;
struct SC_FETTER_ACTIVE;
struct SC_FETTER_DATA;
struct SC_FETTER_TRAIN_BREAK;
struct SC_FETTER_TRAIN_PANEL;
struct SC_FETTER_TRAIN_UPGRADE;

class FettersController : public Controller<FettersController, FettersModel> {
public:
    void openFettersView() { notYetBuilt(); }
    void openFettersUpgrade() { notYetBuilt(); }
    void onSCFetterActive(const SC_FETTER_ACTIVE&) { notYetBuilt(); }
    void onSCFetterData(const SC_FETTER_DATA&) { notYetBuilt(); }
    void onSCFetterTrainPanel(const SC_FETTER_TRAIN_PANEL&) { notYetBuilt(); }
    void onSCFetterTrainUpgrade(const SC_FETTER_TRAIN_UPGRADE&) { notYetBuilt(); }
    void onSCFetterTrainBreak(const SC_FETTER_TRAIN_BREAK&) { notYetBuilt(); }
    bool isShowFettersRed() const { return notYetBuilt(false); }
};
