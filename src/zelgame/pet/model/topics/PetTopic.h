// The base of the classes that PetModel is composed of. They reach each other through the model.
#pragma once

class PetModel;

class PetTopic {
public:
    explicit PetTopic(PetModel& model) : _model(model) {}
    PetTopic(const PetTopic&) = delete;
    PetTopic& operator=(const PetTopic&) = delete;

protected:
    PetModel& model() const { return _model; }

private:
    PetModel& _model;
};
