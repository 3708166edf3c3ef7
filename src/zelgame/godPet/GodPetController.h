// The god pets: the windows' entries, the requests, the answers that the pet protocol hands on and the red dots.
#pragma once

#include <optional>
#include <string>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"
#include "zelgame/godPet/GodPetFightGains.h"

class GodPetModel;
struct SC_GOD_PETS;
struct SC_GOD_PET_UPGRADE;
struct SC_PREVIEW_GOD_PET;
struct SC_UPDATE_GOD_PET;
namespace Event {
struct BagRefresh;
struct UpdateFight;
}  // namespace Event

class GodPetController : public Controller<GodPetController, GodPetModel> {
public:
    GodPetController();

    void openEnter() override { openEnter(std::nullopt); }
    /// The main window at that template's page; nothing while the function is closed.
    void openEnter(std::optional<int> godTid);
    /// The master window at that template's god pet (a template id, not a position).
    void openGodPetDevByPetIndex(int godTid);
    /// At the god pet that holds the pet; the main window when none does.
    void openGodPetDevByPetId(const std::string& petId);
    /// The master window at the template that spends the item, when it has a god pet; else the main window there.
    void openDevByItemId(std::optional<int> itemTid);

    /// Another god pet can be started: fewer god pets than templates and than pets of quality 5 or more.
    bool checkInitGodPet() const;
    /// False for an id that is no template.
    bool checkRedDocByPetTid(int godTid) const;
    bool checkAllPetRedDoc() const;
    bool getGodPetRedDotState() const { return checkAllPetRedDoc(); }

    /// A level or a breakthrough waits for the god pet's update before the next is sent: a second tap meanwhile
    /// would pay for an advance the player has not seen. False when one is in flight.
    bool requestPetStep(const std::string& petId);
    bool requsetPetUpgrade(const std::string& petId, int step);
    bool isAdvancing() const { return _advancing.isHeld(); }
    void requestPetSelect(int godTid, const std::string& petId);
    void requestPetFight(const std::string& petId, int godTid);

    void onSCGodPets(const SC_GOD_PETS& packet);
    void onSCUpdateGodPet(const SC_UPDATE_GOD_PET& packet);
    void onSCGodPetUpgrade(const SC_GOD_PET_UPGRADE& packet);
    void onSCPreviewGodPet(const SC_PREVIEW_GOD_PET& packet);

    /// The gains popup, with the pet's gain saved before the request and the player's last change since.
    void showAddFight(int state);

private:
    void addAllGlobalEventHandler() override;
    void onBagRefresh(const Event::BagRefresh& refresh);
    void onUpdateFight(const Event::UpdateFight& change);

    GodPetFightGains _gains;
    RequestLatch _advancing;
};
