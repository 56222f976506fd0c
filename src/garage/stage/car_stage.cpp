/*
 * Loads a car model by class and name, puts it under the orbit camera and can announce it for a
 * moment. Show empties the stage and then sets vehicleController, on which Vehicle and Renderer
 * rely, so they may be used only after it has succeeded. The announcement is a separate routine
 * that shares `notice` with OnDisable.
 */
#include "garage/stage/car_stage.h"

#include "base/log.h"
#include "cars/design/car_design_renderer.h"
#include "cars/scene/vehicle_controller.h"
#include "core/cards/car_is_loading.h"
#include "core/model/views.h"
#include "core/screens/detect_pointer_over_ui.h"
#include "core/screens/ui_manager.h"
#include "engine/render/orbit_camera.h"
#include "engine/scene/template.h"

namespace garage {

REGISTER_COMPONENT(CarStage);

namespace {

constexpr float kLoadingSeconds = 1;
constexpr float kWheelLoadRating = 100;

}  // namespace

bool CarStage::Show(cars::CarType carClass, cars::CarName carName)
{
    if (!carParentTransform) {
        base::log::Error(
            "<color=red>Eroare: </color>Nu este atribuit in inspector CarParentTransform!");
        return false;
    }
    // Comes before the lookup, so a model that is not found leaves an empty stage and not the
    // previous car.
    DestroyCar();
    const std::string path = fmt::format("Cars/Model/{}/{}", carClass, carName);
    const engine::Template model = engine::Template::Find(path);
    if (!model) {
        base::log::Error("<color=red>Eroare: </color>Pathul {} nu este bun!", path);
        return false;
    }
    vehicleController = model.Instantiate<cars::VehicleController>(carParentTransform);
    // Applies the brakes, so that the model stays where it was put.
    vehicleController->Input().brakes = 1;
    cameraOrbit->SetTarget(vehicleController->Node());
    SetLoadRating();
    return true;
}

void CarStage::AnnounceLoading(std::string_view carName)
{
    // Otherwise the timer of an earlier announcement would hide the new one before its second is
    // over.
    loading.Stop();
    loading = StartRoutine(ShowLoading(std::string(carName)));
}

void CarStage::DestroyCar()
{
    carParentTransform.DestroyChildren();
    // Cleared together with the model, so that HasVehicle turns false at once.
    vehicleController = {};
}

cars::VehicleController& CarStage::Vehicle() const
{
    return *vehicleController;
}

const cars::CarDesignRenderer& CarStage::Renderer() const
{
    return *Vehicle().Self().GetComponent<cars::CarDesignRenderer>();
}

void CarStage::OnDisable()
{
    // The routine that would have hidden the notice ends with the stage.
    if (notice) notice->Hide();
    notice = {};
}

void CarStage::OnUpdate()
{
    if (!cameraOrbit->Target()) return;
    // The camera ignores touches while the pointer is over the interface, so pressing a button
    // does not also turn the view.
    cameraOrbitTouch->SetEnabled(!core::DetectPointerOverUI::IsPointerOverUIElement());
}

void CarStage::SetLoadRating()
{
    Vehicle().Tune([](vehicle::Settings& settings) { settings.wheels.maxLoad = kWheelLoadRating; });
}

// The name is taken by value, so it lives in the coroutine's frame and does not depend on the
// caller's string.
engine::Routine CarStage::ShowLoading(std::string carName)
{
    notice = core::Views().GetView<core::CarIsLoading>(core::views::Car_Is_Loading);
    notice->Asign(carName);
    notice->Show();
    co_await engine::Seconds(kLoadingSeconds);
    if (notice) notice->Hide();
    notice = {};
}

}  // namespace garage
