#pragma once

#include "core/buttons/brask_button.h"
#include "upgrades/customisation/customisation_scene.h"
#include "upgrades/paint/design_operations.h"
#include "upgrades/tuning/tune_operations.h"

namespace upgrades {

/// The customisation garage, where the equipped car is tuned, painted and taken for a test drive.
class MultipleGarageManager : public CustomisationScene,
                              public TuneOperations,
                              public DesignOperations {
public:
    void ShowHideTestDriveButton(bool show) override;

private:
    void OnStart() override;
    void GetPlayerCar();
    void OnTestDriveButtonClicked();
    void LoadBack() override;

    engine::Ref<core::BraskButton> testDriveButton;

    SCENE_FIELDS(testDriveButton, wheelParticle)
};

}  // namespace upgrades
