// The server's word on which pets the player owns and what they are, and their renaming.
#pragma once

#include <cstdint>
#include <string>

struct SC_PET_CARD_USE;
struct SC_PET_CH_NAME_ACK;
struct SC_PET_COMBI_POS_CHANGE;
struct SC_PET_DEAD;
struct SC_PET_INFO;
struct SC_PET_LIST;
struct SC_PET_UPDATE_ATTR;
struct SC_PET_UPDATE_EQUIP;
struct SC_PET_UPDATE_STRING_INFO;

/// An update for a pet that is not held, or for a slot that does not exist, is logged and changes nothing.
class PetRosterControl {
public:
    void onSCPetList(const SC_PET_LIST& packet);
    void onSCPetInfo(const SC_PET_INFO& packet);
    void onSCPetCardUse(const SC_PET_CARD_USE& packet);
    void onSCPetUpdateAttr(const SC_PET_UPDATE_ATTR& packet);
    void onSCPetUpdateStringInfo(const SC_PET_UPDATE_STRING_INFO& packet);
    void onSCPetUpdateEquip(const SC_PET_UPDATE_EQUIP& packet);
    void onSCPetCombiPosChange(const SC_PET_COMBI_POS_CHANGE& packet);
    /// The pet's state and its figure in the scene have their own packets.
    void onSCPetDead(const SC_PET_DEAD&) {}

    void reqPutOnEquip(const std::string& petId, std::int64_t itemId);
    void showMyPet(const std::string& petId);

    /// Opens the rename window.
    void sendPetChangeNameInfo(const std::string& petId, const std::string& name);
    void csPetChangeName(const std::string& petId, const std::string& name);
    void onSCPetChNameAck(const SC_PET_CH_NAME_ACK& packet);
};
