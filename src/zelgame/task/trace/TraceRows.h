// What the rows of the task trace show.
#pragma once

#include "layout/Hudmiddleleft.h"

namespace TraceRows {

using TaskRowUi = layout::Hudmiddleleft::Panel::TaskPage::TaskInfo;
using PetRowUi = layout::TaskTracePet;

int taskIdOf(const TaskRowUi& row);
void updateTaskPanelState(const TaskRowUi& row, int taskId);
void stopPulse(const TaskRowUi& row);
/// The pet that the player is collecting.
void udpatePetTaskPanel(const PetRowUi& row, int petTid);

}  // namespace TraceRows
