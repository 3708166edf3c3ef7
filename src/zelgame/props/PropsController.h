// The services around items: making their records, their tips, and the links to where they can be had.
#pragma once

#include <memory>

#include "core/mvc/BaseController.h"
#include "core/ui/ViewArgs.h"
#include "zelgame/mount/model/MountPills.h"
#include "zelgame/props/links/GetWayLink.h"
#include "zelgame/props/model/vo/PropsVo.h"

class BaseView;
class GetWayLinks;

class PropsController : public Controller<PropsController> {
public:
    PropsController();
    ~PropsController() override;

    /// `createPropsVo({.itemTid = tid, .cnt = 3})`. With attributes, even none, it is one piece and not a template.
    static Item createPropsVo(const PropsFields& fields, const std::optional<std::vector<RandomAttr>>& randomAttrs = {},
                              std::string maker = {}) {
        return PropsVo::createByData(fields, randomAttrs, std::move(maker));
    }

    void showItemTips(const Item& item, Ptr<BaseView> parent = {});
    /// Pill kind 1 is the inner pill, 2 the aptitude pill. `other` is of another player's mount or wings.
    void showConsumeItemTips(const Item& item, Ptr<BaseView> parent, int mountKind, int pillKind,
                             const std::optional<MountPills>& other = {});
    /// Kind 1 with the id of one of the player's pets, kind 2 with another player's pet.
    void showBeautyHeartTips(int kind, const ViewArg& pet);
    void closePropUse();
    /// The windows open over the HUD, the quick-use card left out: it stands on the HUD between its buttons and the
    /// windows, and may wait there for good, so what waits for the windows to go does not wait for it.
    static int countWindowsOverHud();

    /// Follows the link if its function is open, and else tells the player why not.
    void onGetWayClick(const GetWayLink& link);
    /// True when the link leads anywhere.
    bool openGetWayLink(const GetWayLink& link);
    /// True when using the material has led to the feature that consumes it, in place of a request.
    bool usePropGuide(const PropsVo& item, const std::string& frontView = {});

private:
    std::unique_ptr<GetWayLinks> _links;
};
