// The forms an action takes: each starts what the action shows and ends the action when its pieces are done.
#pragma once

#include <vector>

class AttackActionNode;

class ActionForm {
public:
    virtual ~ActionForm() = default;
    /// False when it started nothing whose end would end the action.
    virtual bool start(AttackActionNode& node) = 0;
    /// Whether the hurt phase plays beside it.
    virtual bool hasHurts() const { return true; }
};

/// Substitutes walk in to their slots.
class EntranceForm : public ActionForm {
public:
    bool start(AttackActionNode& node) override;
    bool hasHurts() const override { return false; }
};

/// The actor takes another body.
class ShapeChangeForm : public ActionForm {
public:
    bool start(AttackActionNode& node) override;
    bool hasHurts() const override { return false; }
};

/// Only buffs end.
class BuffsEndForm : public ActionForm {
public:
    bool start(AttackActionNode& node) override;
    bool hasHurts() const override { return false; }
};

/// No skill, or a talent: nothing plays but the hurts.
class PauseForm : public ActionForm {
public:
    bool start(AttackActionNode& node) override;
};

/// A formation skill over the whole enemy camp: twelve effects about its middle.
class WholeCampAttack : public ActionForm {
public:
    bool start(AttackActionNode& node) override;
};

/// A formation skill over one group of slots: a row of effects along it, or one effect over it.
class AreaAttack : public ActionForm {
public:
    bool start(AttackActionNode& node) override;

private:
    void playRow(AttackActionNode& node, const std::vector<int>& group, bool onAttackers);
    void playArea(AttackActionNode& node, const std::vector<int>& group, bool onAttackers);
};

/// Dashes to the first target, strikes, and jumps back.
class MeleeAttack : public ActionForm {
public:
    bool start(AttackActionNode& node) override;
};

/// Strikes from where it stands.
class RangeAttack : public ActionForm {
public:
    bool start(AttackActionNode& node) override;
};
