#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace cars {
enum class CarName : std::int32_t;
enum class CarType : std::int32_t;
struct BoughtCar;
struct CarDefinition;
}  // namespace cars

namespace core {

/// `rank` counts from 0.
ui::Sprite RankSprite(int rank);
std::string WithPowerPerToneUnit(std::string_view powerPerTone);

/// The car card. Each operation writes only its own widgets; the others keep what they show.
class CarInfoHolder : public engine::Component {
public:
    /// The equipped car.
    void SetPlayerData(bool withRacerName);
    /// The equipped car's figures after a change, with a pulse on each that is rewritten.
    void UpdateCarInfo(bool changePowerPerTone);

    /// A model; its power per tonne has no unit.
    void SetData(const cars::CarDefinition& car);
    /// An owned car, or question marks and a silhouette for none. An empty name is not written.
    void SetData(const cars::BoughtCar* car, std::string_view racerName);
    void SetData(const ui::Sprite& carSprite, std::string_view carName, std::string_view carClass,
                 std::string_view carPoints, std::string_view powerPerTone);
    /// These two also end a silhouette.
    void SetData(const ui::Sprite& carSprite, std::string_view carName, std::string_view racerName,
                 std::string_view carClass, std::string_view carPoints,
                 std::string_view powerPerTone);
    void SetData(std::string_view racerName, cars::CarName carName, int rank);

    /// An empty place in an online room.
    void SetUnknowData();
    /// An opponent who is not revealed yet.
    void InvisibleData(const ui::Sprite& carSprite);

private:
    void ShowCar(cars::CarName carName, cars::CarType carClass, int points, float power,
                 float weight);
    void ShowClass(std::string_view letter);
    void ShowSilhouette(std::string_view placeholder);

    ui::Image carImage;
    ui::Image classBackgroundImage;
    ui::Image rankImage;
    ui::Text carNameText;
    ui::Text racerNameText;
    ui::Text carClassText;
    ui::Text carPointsText;
    ui::Text powerPerToneText;
    ui::Feedback pointsTextFeel;
    ui::Feedback powerPerToneTextFeel;
    ui::Feedback carClassTextFeel;

    SCENE_FIELDS(carImage, classBackgroundImage, carClassText, carPointsText, powerPerToneText)
    OPTIONAL_SCENE_FIELDS(rankImage, carNameText, racerNameText, pointsTextFeel,
                          powerPerToneTextFeel, carClassTextFeel)
};

}  // namespace core
