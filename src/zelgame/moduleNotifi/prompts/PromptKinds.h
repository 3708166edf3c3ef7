// The kinds of item that the prompts tell apart.
#pragma once

class PropsVo;

enum class PromptKind {
    Other,
    PlayerEquip,
    PetEquip,
    Card,
    ExpBook,
    Artifact,
    MountMaterial,
    WingMaterial,
    Dress,
    Appearance,
    Gem,
    LevelUp,
    Fireworks
};

PromptKind promptKindOf(const PropsVo& item);
