/*
 * Keeps the waiting lines in order and tells the open window when the front changes or the last
 * line is done.
 */
#include "zelgame/dramaDialog/model/DramaDialogModel.h"

#include "zelgame/global/MainPlayData.h"

Ptr<const DramaDialogVo> DramaDialogModel::getCurrentDialog() const {
    return _queue.empty() ? nullptr : &_queue.front();
}

void DramaDialogModel::addOneDialog(const Event::DramaDialogLine& line) {
    // The number is used up even if the line is then dropped, so serials may have gaps but do not
    // repeat.
    DramaDialogVo dialog(line, ++_serials);
    if (!dialog.isAviliableBySex(MainPlayData::get().sex)) return;
    _queue.push_back(std::move(dialog));
    if (_queue.size() == 1) dispatchEvent(DramaDialogEvent::DialogQueueTopChanged{});
}

void DramaDialogModel::completeOneDialog() {
    if (_queue.empty()) return;
    _queue.pop_front();
    dispatchEvent(DramaDialogEvent::DialogQueueTopChanged{});
    if (_queue.empty()) dispatchEvent(DramaDialogEvent::DialogCompleted{});
}
