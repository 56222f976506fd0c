#pragma once

#include <string_view>

#include "base/callback.h"
#include "core/abstract_singleton.h"
#include "engine/render/orbit_camera.h"
#include "upgrades/model/customisation_rules.h"

namespace core {
class MultipleGarageTopBar;
}

namespace upgrades {

/// The manager of a scene in which the equipped car is tuned or painted: it stands the car on the
/// stage, lets the player circle it, and lends the top bar's back button to the open screen.
class CustomisationScene : public core::AbstractSingleton<CustomisationScene> {
public:
    /// Until AsignBackButton, going back runs this action instead of leaving the scene.
    void TakeBackButton(base::Callback<> action) const;
    void AsignBackButton();
    virtual void ShowHideTestDriveButton(bool /*show*/) {}

    engine::OrbitCamera& CameraOrbit() const { return *cameraOrbit; }

    /// Takes the price and counts the top bar down to the new balance, or refuses with the error
    /// sound and a toast. The caller saves "Profile" together with what was bought.
    bool TryPay(OptionPrice price) const;

    static core::MultipleGarageTopBar& TopBar();

protected:
    /// Shows the top bar, whose back button then leaves the scene.
    void ShowTopBar();
    /// Puts the model at this resource path on the stage, and points the camera at it.
    engine::Object SpawnCar(std::string_view path);
    virtual void LoadBack();
    virtual bool CanOrbit() const;

private:
    void OnUpdate() override;

    engine::Object carParentTransform;
    engine::Ref<engine::OrbitCamera> cameraOrbit;
    engine::Ref<engine::OrbitTouch> cameraOrbitTouch;

    SCENE_FIELDS(carParentTransform, cameraOrbit, cameraOrbitTouch)
};

}  // namespace upgrades
