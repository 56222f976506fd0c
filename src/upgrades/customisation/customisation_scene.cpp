/*
 * Provides what the customisation scenes share: the top bar, payment, the car on the stage and the
 * camera. ShowTopBar also binds the back button to LoadBack, and a screen can borrow that button
 * through TakeBackButton until AsignBackButton returns it. OnUpdate switches camera touch on and
 * off as CanOrbit answers.
 */
#include "upgrades/customisation/customisation_scene.h"

#include "cars/model/checks/check.h"
#include "cars/model/checks/general.h"
#include "core/audio/audio_manager.h"
#include "core/cards/top_bar.h"
#include "core/model/scene_names.h"
#include "core/model/views.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/detect_pointer_over_ui.h"
#include "core/screens/ui_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace upgrades {

REGISTER_COMPONENT(CustomisationScene);

core::MultipleGarageTopBar& CustomisationScene::TopBar()
{
    return *core::Views().GetView<core::MultipleGarageTopBar>(core::views::Top_Bar);
}

void CustomisationScene::TakeBackButton(base::Callback<> action) const
{
    TopBar().onBack = std::move(action);
}

void CustomisationScene::AsignBackButton()
{
    // LoadBack is virtual, so a derived scene's override is what the button runs.
    TakeBackButton({this, &CustomisationScene::LoadBack});
}

bool CustomisationScene::TryPay(OptionPrice price) const
{
    // The check precedes the payment, so a refusal returns before anything is taken. Callers
    // should hand over the goods only on true.
    if (!core::Allowed(cars::Check::RequireCurrency(price.currency, price.amount))) return false;
    TopBar().Pay(price.InCoins(), price.amount);
    core::Audio().PlaySFX(core::SFXType::ClickBuy);
    return true;
}

void CustomisationScene::ShowTopBar()
{
    TopBar().UpdateMiddleAndShow();
    AsignBackButton();
}

engine::Object CustomisationScene::SpawnCar(std::string_view path)
{
    const engine::Object model = engine::Template::Load(path).Instantiate(carParentTransform);
    cameraOrbit->SetTarget(model);
    return model;
}

void CustomisationScene::LoadBack()
{
    engine::scenes::Load(core::SceneNames::MAIN_SCENE);
}

bool CustomisationScene::CanOrbit() const
{
    return !core::DetectPointerOverUI::IsPointerOverUIElement();
}

void CustomisationScene::OnUpdate()
{
    // Asked again each frame, so that a touch on the interface doesn't also turn the camera.
    // Before SpawnCar has set a target, the touch control is left as it is.
    if (cameraOrbit->Target()) cameraOrbitTouch->SetEnabled(CanOrbit());
}

}  // namespace upgrades
