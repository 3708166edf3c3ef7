// The queue of the lines that the open story dialogue window shows one after the other.
#pragma once

#include <deque>

#include "core/mvc/BaseModel.h"
#include "platform/base/Ptr.h"
#include "zelgame/dramaDialog/model/vo/DramaDialogVo.h"

class DramaDialogModel : public BaseModel {
public:
    /// The front line; empty when the queue is.
    Ptr<const DramaDialogVo> getCurrentDialog() const;
    /// A line that the player's sex leaves out is dropped.
    void addOneDialog(const Event::DramaDialogLine& line);
    void completeOneDialog();
    void clearAllDialog() { _queue.clear(); }
    void setViewType(int kind) { _viewType = kind; }
    int getViewType() const { return _viewType; }

private:
    std::deque<DramaDialogVo> _queue;
    int _viewType = 1;
    int _serials = 0;
};
