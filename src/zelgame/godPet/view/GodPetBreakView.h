// A god pet's breakthrough: what the pet gained in it, shown until the player confirms. The breakthrough into the
// god form opens with its intro.
#pragma once

#include <memory>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/GodPetGetPet.h"

class GodPetBreakIntro;

struct GodPetBreak {
    std::string id;
    int state = 0;
};

class GodPetBreakView : public View<layout::GodPetGetPet> {
public:
    explicit GodPetBreakView(const ViewContext& context);
    ~GodPetBreakView() override;

    void active(const GodPetBreak& opening);
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;

    void showAtOnce();
    /// The content, the name and the model, as they are when the window opens.
    void fill();
    void fillGetPet(int godTid);
    void fillMind(int godTid);
    void fillCircle(int godTid);
    void fillFight();

    GodPetBreak _opening;
    std::unique_ptr<GodPetBreakIntro> _intro;
};
