/*
 * Gives a story figure the client's fixed health and speed, then registers it.
 */
#include "zelgame/scene/model/vo/DynamicNPCVo.h"

DynamicNPCVo::DynamicNPCVo(const DynamicNPCRecord& record) : _record(record) {
    initClientFigure(record.position);
    registerToAoi(ObjectType::Npc);
}
