/*
 * Declares a row component whose one method writes a recorded shift into its texts and images.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "race/model/record_button_data.h"

namespace race {

/// One row of the table of shifts.
class HolderShiftInfo : public engine::Component {
public:
    // A negative `time` means there is none to show. `withImage` switches only holderImage;
    // shiftHolderImage is coloured either way.
    void SetData(bool withImage, const RecordButtonData& recordsData, float time, int gearNumber);

private:
    ui::Text gearNumberText;
    ui::Text gearShiftText;
    ui::Text rpmText;
    ui::Text speedText;
    ui::Text timeText;
    engine::Object holderImage;
    ui::Image shiftHolderImage;
    // The three verdict colours are left out of SCENE_FIELDS, unlike the texts and images.
    base::Color lateShiftColor = base::Color::Bytes(255, 0, 0);
    base::Color earlyShiftColor = base::Color::Bytes(254, 149, 14);
    base::Color perfectShiftColor = base::Color::Bytes(44, 199, 113);

    SCENE_FIELDS(gearNumberText, gearShiftText, rpmText, speedText, timeText, holderImage,
                 shiftHolderImage)
};

}  // namespace race
