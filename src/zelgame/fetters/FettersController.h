// The bonds between pets: the windows' entry, the training requests and the answers that the pet protocol hands on.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

class FettersModel;
struct BagRefresh;
struct SC_FETTER_ACTIVE;
struct SC_FETTER_DATA;
struct SC_FETTER_TRAIN_BREAK;
struct SC_FETTER_TRAIN_PANEL;
struct SC_FETTER_TRAIN_UPGRADE;
namespace Event {
struct BagRefresh;
}

class FettersController : public Controller<FettersController, FettersModel> {
public:
    FettersController();
    /// At the first bond that has something to do, else at the first; nothing while the function is closed.
    void openFettersView();
    /// At a list position, from 1; without one at the first bond.
    void openFettersUpgrade(std::optional<int> fettersIndex = {});
    void openFettersTotalSpcView();
    /// A bond can be activated, else one can be trained.
    bool isShowFettersRed() const;
    bool isShowAllFettersTrainRed() const;

    // One activation and one training step at a time: a second tap before the answer sends nothing.
    void reqFetterActive(int fetterId);
    void reqFetterTrainUpgrade(int fetterId);
    void reqFetterTrainBreak(int fetterId);

    void onSCFetterActive(const SC_FETTER_ACTIVE& packet);
    void onSCFetterData(const SC_FETTER_DATA& packet);
    void onSCFetterTrainPanel(const SC_FETTER_TRAIN_PANEL& packet);
    void onSCFetterTrainUpgrade(const SC_FETTER_TRAIN_UPGRADE& packet);
    void onSCFetterTrainBreak(const SC_FETTER_TRAIN_BREAK& packet);

    void backLogin() override;

private:
    void addAllGlobalEventHandler() override;
    void onBagRefresh(const Event::BagRefresh& refresh);

    /// Freed by the answers, a refusal, a resume, a return to login, or a time-out.
    RequestLatches _activating;
    RequestLatches _training;
};
