/*
 * Groups the received commands by their module.
 */
#include "zelgame/gm/model/GmModel.h"

void GmModel::updateGmList(const std::vector<GmCommandEntry>& list) {
    commands.clear();
    commandIndex2Key.clear();
    for (const GmCommandEntry& entry : list) {
        // Must be tested before operator[] below creates the key.
        if (!commands.contains(entry.module)) commandIndex2Key.push_back(entry.module);
        commands[entry.module].push_back(entry);
    }
}
