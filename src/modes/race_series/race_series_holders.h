#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "modes/model/race_series/race_series_data.h"
#include "modes/widgets/card_look.h"

namespace core {
class BraskButton;
class CarInfoHolder;
}  // namespace core

namespace garage {
class LootBoxImages;
}

namespace modes {

/// The card of one rival of the series.
class RaceSeriesHolder : public engine::Component {
public:
    /// `opponentNumber` counts from 1.
    void SetData(CardLook look, int opponentNumber, const RaceSriesData::Helper& rival);

private:
    ui::Text opponentNameText;
    ui::Text opponentNumberText;
    engine::Ref<core::CarInfoHolder> carInfoHolder;

    SCENE_FIELDS(opponentNameText, opponentNumberText, carInfoHolder)
};

/// The card of one prize of the series, with the button that claims it.
class RaceSeriesPrizeHolder : public engine::Component {
public:
    void SetData(int prize);

private:
    void OnEnable() override;
    void OnClaimButtonClicked();

    engine::Ref<core::BraskButton> claimButton;
    engine::Ref<garage::LootBoxImages> lootBoxImages;
    ui::Text coinsText;
    ui::Text braskCoinsText;
    int rewardNumber = 0;

    SCENE_FIELDS(claimButton, lootBoxImages, coinsText, braskCoinsText)
};

}  // namespace modes
