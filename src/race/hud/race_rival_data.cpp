/*
 * Fills one rival card from a Racer: texts, class badge, portrait and team logo. SetData gets the
 * car's figures from CarFigures::Of, then hands the class to ShowClass and the pictures to
 * ShowPicture. The scene field isPlayer must be set before SetData runs, since it decides which
 * parts stay blank and which way the class gradient fades.
 */
#include "race/hud/race_rival_data.h"

#include "cars/model/values/convert_car_class.h"
#include "core/cards/car_info_holder.h"
#include "engine/scene/pictures.h"
#include "race/model/car_figures.h"
#include "race/model/racer.h"

namespace race {
namespace {

constexpr float kFadedAlpha = 65.f / 255;

// Falls back when no picture is found under the path, so a missing portrait becomes the stock one
// and a missing team logo hides its image.
ui::Sprite PictureOr(ui::Sprite path, ui::Sprite fallback)
{
    return engine::FindPicture(path) ? path : fallback;
}

/// Only a team's members have portraits, so another player's name never becomes a path.
ui::Sprite AvatarOf(const Racer& racer)
{
    if (racer.teamID == Racer::kNoTeam) return "Racer";
    return PictureOr(fmt::format("{}/{}", racer.teamID, racer.racerName), "Racer");
}

void ShowPicture(const ui::Image& image, const ui::Sprite& sprite)
{
    image.SetSprite(sprite);
    // An image without a sprite is switched off, and switched on again when a later call brings
    // one.
    image.SetActive(!sprite.empty());
}

}  // namespace

REGISTER_COMPONENT(RaceRivalData);

void RaceRivalData::SetData(const Racer& racer)
{
    const CarFigures car = CarFigures::Of(racer.racerCar);
    nameText.SetLiteral(racer.racerName);
    statusText.SetLiteral(isPlayer ? "" : racer.status);
    carNameText.SetText(car.name);
    powerPerToneText.SetText(core::WithPowerPerToneUnit(car.powerPerTone));
    ShowClass(car.classLetter);
    ShowPicture(avatarImage, isPlayer ? "" : AvatarOf(racer));
    ShowPicture(teamImage, isPlayer ? "" : PictureOr(fmt::format("TeamLogo/{}", racer.teamID), ""));
}

void RaceRivalData::ShowClass(const std::string& letter) const
{
    carClassText.SetText(letter);
    const base::Color full = cars::ConvertCarClass::GetClassColor(letter);
    const base::Color faded = full.WithAlpha(kFadedAlpha);
    // The two cards mirror each other: the player's gradient runs from faded to full, the rival's
    // from full to faded.
    carClassGradient.SetFirstColor(isPlayer ? faded : full);
    carClassGradient.SetSecondColor(isPlayer ? full : faded);
}

}  // namespace race
