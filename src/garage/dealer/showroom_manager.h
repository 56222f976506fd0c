#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cars/model/types/car_name.h"
#include "cars/model/types/car_type.h"
#include "core/abstract_singleton.h"
#include "core/cards/car_value_source.h"
#include "engine/ui/animation.h"
#include "engine/ui/image.h"
#include "garage/model/car_price.h"

namespace cars {
class CarSound;
struct BoughtCar;
struct CarDefinition;
}  // namespace cars
namespace core {
class BraskButton;
}

namespace garage {

class CarStage;

/// The dealer's scene: it opens the screen that fits the visit, keeps one model on the stage,
/// answers the screens' questions about it and sells it.
class ShowroomManager : public core::AbstractSingleton<ShowroomManager>,
                        public core::CarValueSource {
public:
    // The model on show.

    void InstantiateCar(cars::CarType category, int index);
    /// Another car of the present category; the one on show is left alone.
    void InstantiateCarForSelectCar(int index);
    /// Leaves the category and the top bar's card as they are.
    void InstantiateCarForDailyBattle(cars::CarName carName, cars::CarType carClass);
    void DestroyCar();

    /// Throws before the first model is shown.
    const cars::CarDefinition& CurrentCar() const;
    std::string GetCarName() const;
    ui::Sprite GetCarSprite() const { return GetCarSprite(cacheCarIndex); }
    /// Its place in the list of its class.
    int GetIndexCar() const;
    garage::BuyCarData BuyCarData() const { return BuyCarData::Of(CurrentCar()); }

    cars::DisplayedValue GetValue(cars::ValueType valueType) const override;
    cars::LabelledText GetCarPerformance(cars::ValueType valueType) const override;
    std::vector<std::string> GearboxTopSpeedGear() const override;

    // The present category.

    /// Logs an error and returns -1 if the catalogue lacks the category.
    int GetNumberOfCars() const;
    int SelectedIndex() const { return cacheCarIndex; }
    const cars::CarDefinition& GetCar(int index) const;
    std::string GetCarName(int index) const;
    ui::Sprite GetCarSprite(int index) const;

    // Trying the model.

    void OpenPreview();
    void ClosePreview();
    void OpenStartEngine();
    /// The top bar and the screen that the visit is about: the car list or the daily battle.
    void ShowMainViews(bool show) const;

    /// Starts the engine, ready to be revved in place.
    void InstantiateEngineSound();
    void StopEngineSound();

    cars::BoughtCar GetCarForTestDrive() const;
    /// The model on show for the player, or one of the tutorial's for an opponent, in any design.
    cars::BoughtCar GetCarForTutorial(bool player) const;

    /// Starting buys the model on show for `price` and films it; the film's last cue,
    /// ShowroomCinematic, ends it.
    void Cinematic(bool start);
    void LoadScene(std::string_view sceneName) const;

    /// What the next purchase pays, in the model's currency.
    float price = 0;

private:
    void OnEnable() override;
    void OnStart() override { HandlerEnter(); }

    void HandlerEnter();
    void ReturnFromTestDrive();
    void UpdateTopBar(int index) const;
    bool StandCurrentCar(cars::CarType carClass);
    void Purchase();
    void FinishCinematic();
    void ShowroomCinematic() { Cinematic(false); }
    void LoadWithDelay();

    engine::Ref<CarStage> stage;
    engine::Ref<core::BraskButton> closePreviewButton;
    engine::Object teamPresentationObj;
    engine::Object mainCameraObj;
    ui::Animator cinematicCameraObj;

    cars::CarType type{};
    int cacheCarIndex = 0;
    const cars::CarDefinition* currentCar = nullptr;
    engine::Ref<cars::CarSound> carSound;

    SCENE_FIELDS(stage, closePreviewButton, teamPresentationObj, mainCameraObj, cinematicCameraObj)
    SCENE_OPERATIONS(LoadWithDelay, ShowroomCinematic)
};

}  // namespace garage
