#include "zelgame/ModuleDefine.h"

// MODULE(Pet) lists the row that `void definePetModule(ModuleRow&)` fills in, in the feature's own folder.

#define MODULE(name) void define##name##Module(ModuleRow& row);
#include "zelgame/ModuleList.inc"
#undef MODULE

ModuleTable getModuleData() {
    static constexpr ModuleListing MODULES[] = {
#define MODULE(name) {#name, define##name##Module},
#include "zelgame/ModuleList.inc"
#undef MODULE
    };
    return MODULES;
}
