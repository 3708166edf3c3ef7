// The bonds between pets as the server reports them: their activation and their training, with the red dots that
// follow from both.
#pragma once

#include "core/mvc/BaseModel.h"
#include "zelgame/fetters/model/FetterActivation.h"
#include "zelgame/fetters/model/FetterTraining.h"

class FettersModel : public BaseModel, public FetterActivation, public FetterTraining {
public:
    FettersModel() : FetterTraining(static_cast<const FetterActivation&>(*this)) {}

    void updateFetterData(const std::vector<FetterDataRecord>& records);
    void updateFetterTrainPanelData(const std::vector<FetterTrainRecord>& records);

    /// The first list position whose bond can be activated or trained; 0 when none can.
    int getFettersCanActiveIndex() const;
    /// Some bond can be activated. False while the function is closed.
    bool isShowFettersRed() const;
    /// Some bond can be trained. False while the function is closed.
    bool isShowAllFettersTrainRed() const;
    bool hasSomethingToDo(int fetterId) const;

    /// The records are the last account's; a reconnect keeps them.
    void clear();
};
