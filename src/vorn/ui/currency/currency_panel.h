#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "vorn/core/records/currency/currency.h"
#include "vorn/economy/currency/currency_module.h"

namespace vorn {

NAMED_ENUM(CurrencyDisplayOptions, ALL, SELECTED);

/// The countdown to a currency's next refill, as "mm:ss". It hides itself at zero.
class CurrencyRechargeTimer : public engine::Component {
public:
    void StartTimer(const VornCurrency& currency);
    void StopTimer();

private:
    void OnDisable() override;
    engine::Routine Countdown();

    ui::Text timerLabel;
    VornCurrency currency;
    engine::RoutineHandle countdown;

    SCENE_FIELDS(timerLabel)
};

/// One balance, with its refill countdown while it is below its maximum.
class CurrencyItem : public engine::Component {
public:
    void Display(const VornCurrency& shown);
    /// Ignores another currency's record.
    void UpdateCurrency(const VornCurrency& changed);
    void CheckTimer();
    const VornCurrency& Currency() const { return currency; }

private:
    ui::Text valueTitle;
    ui::Image iconImage;
    engine::Ref<CurrencyRechargeTimer> timer;
    VornCurrency currency;

    SCENE_FIELDS(valueTitle, iconImage, timer)
};

/// One amount of a currency, without a countdown.
class CurrencySlot : public engine::Component {
public:
    void Display(const VornCurrency& shown);
    void UpdateCurrency(const VornCurrency& changed);

private:
    ui::Text valueTitle;
    ui::Image iconImage;
    VornCurrency currency;

    SCENE_FIELDS(valueTitle, iconImage)
};

/// Which balances a panel shows, in the order of the map.
std::vector<VornCurrency> SelectCurrencies(const CurrencyMap& currencies,
                                           CurrencyDisplayOptions option,
                                           const std::vector<std::string>& selected);

/// The signed-in player's balances. It makes its items once, and then only updates them.
class CurrencyPanel : public engine::Component {
private:
    void OnStart() override;
    void Draw(const CurrencyMap& currencies);

    CurrencyDisplayOptions displayOption = CurrencyDisplayOptions::ALL;
    std::vector<std::string> selectedCurrencies;
    engine::Object content;  ///< Where the items go.
    std::vector<engine::Ref<CurrencyItem>> currenciesUI;

    SCENE_FIELDS(displayOption, selectedCurrencies, content)
};

/// The balances of the player's clan, read again each time the panel is shown.
class ClanCurrencyPanel : public engine::Component {
private:
    void OnEnable() override;
    void Draw(const CurrencyMap& currencies);

    CurrencyDisplayOptions displayOption = CurrencyDisplayOptions::ALL;
    std::vector<std::string> selectedCurrencies;
    engine::Object content;
    base::OrderedMap<std::string, engine::Ref<CurrencyItem>> currenciesUI;

    SCENE_FIELDS(displayOption, selectedCurrencies, content)
};

}  // namespace vorn
