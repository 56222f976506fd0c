#pragma once

#include "cars/model/types/part_type.h"
#include "core/buttons/index_buttons.h"

namespace upgrades {

/// One entry in the list of a group's parts.
class PartButton : public core::BraskButtonIndexEvent {
public:
    void SetData(cars::PartType part, std::string_view text, int partIndex,
                 base::Callback<int> onClick);
    void ShowHideSelectedImage(bool selected);

    cars::PartType PartType() const { return partType; }
    std::string GetButtonPartName() const { return buttonText.GetText(); }

private:
    ui::Text buttonText;
    engine::Object selectedImage;
    base::Color selectedColor = base::kWhite;
    base::Color unSelectedColor = base::Color::Bytes(134, 134, 134);
    cars::PartType partType{};

    SCENE_FIELDS(buttonText, selectedImage)
    OPTIONAL_SCENE_FIELDS(selectedColor, unSelectedColor)
};

/// One stage of the chosen part; without a picture it is an empty place in the row.
class StageButton : public core::BraskButtonIndexEvent {
public:
    void SetData(std::string_view status, const ui::Sprite& stageSprite, int stage,
                 base::Callback<int> onClick);
    void MarkSelected(bool selected);

private:
    ui::Text statusText;
    ui::Image stageImage;
    ui::Image selectedImage;
    base::Color selectedColor = base::Color::Bytes(235, 188, 0);
    base::Color unselectedColor = base::Color::Bytes(235, 188, 0, 85);

    SCENE_FIELDS(statusText, stageImage, selectedImage)
    OPTIONAL_SCENE_FIELDS(selectedColor, unselectedColor)
};

}  // namespace upgrades
