/*
 * Compares the main player's level with the function's configured opening level; a function
 * without a row counts as not reached.
 */
#include "zelgame/dup/subcontroller/DupLevelGate.h"

#include "schema/function_open.h"
#include "zelgame/global/MainPlayData.h"

bool DupLevelGate::reached(int funcId) {
    const auto row = ConfigManager::getFunctionOpenCfg(funcId);
    return row && MainPlayData::get().level >= row->open_level;
}
