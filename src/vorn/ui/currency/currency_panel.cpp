/*
 * Draws currency balances and keeps them up to date. A panel takes a map of currencies, filters it
 * through SelectCurrencies and makes an item under its content object for each one left. The item
 * hands its record to a recharge timer, whose routine rewrites a label once a second.
 * CurrencyPanel builds its items from OnStart and then passes changed records on to them, while
 * ClanCurrencyPanel asks again when it is enabled and finds its items by currency code.
 */
#include "vorn/ui/currency/currency_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "vorn/core/config/avatar_utils.h"
#include "vorn/core/config/settings.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/modules/profile/profile_module.h"

namespace vorn {

REGISTER_COMPONENT(CurrencyRechargeTimer);
REGISTER_COMPONENT(CurrencyItem);
REGISTER_COMPONENT(CurrencySlot);
REGISTER_COMPONENT(CurrencyPanel);
REGISTER_COMPONENT(ClanCurrencyPanel);

namespace {

constexpr char kStopped[] = "00:00";

/// Minutes and seconds, two digits each; the hours are left out.
std::string MinutesAndSeconds(int seconds)
{
    // The first % 60 drops the hours: 3725 seconds are 62 whole minutes, 62 % 60 leaves 2, and
    // 3725 % 60 leaves 5, so the label reads "02:05".
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

engine::Ref<CurrencyItem> MakeItem(const engine::Object& parent, const VornCurrency& currency)
{
    const auto item = engine::Template::Load(VornScriptable::Get<CurrencyTemplates>().CurrencyItem)
                          .Instantiate<CurrencyItem>(parent);
    item->Display(currency);
    return item;
}

}  // namespace

void CurrencyRechargeTimer::StartTimer(const VornCurrency& shown)
{
    currency = shown;
    if (!currency.Rechargeable) return;
    // A new record can arrive while a countdown runs. The old routine is stopped before its handle
    // is overwritten, or two routines would write to one label.
    countdown.Stop();
    countdown = StartRoutine(Countdown());
}

void CurrencyRechargeTimer::StopTimer()
{
    timerLabel.SetLiteral(kStopped);
    countdown.Stop();
}

void CurrencyRechargeTimer::OnDisable()
{
    StopTimer();
}

engine::Routine CurrencyRechargeTimer::Countdown()
{
    while (true) {
        // The time left is asked of the record on each pass, not counted down here, so late
        // wake-ups do not add up to an error.
        const int left = currency.GetSecondsToNextRecharge();
        if (left <= 0) {
            timerLabel.SetLiteral(kStopped);
            Self().SetActive(false);
            co_return;
        }
        timerLabel.SetLiteral(MinutesAndSeconds(left));
        co_await engine::Seconds(1);
    }
}

void CurrencyItem::Display(const VornCurrency& shown)
{
    currency = shown;
    valueTitle.SetLiteral(currency.ToString());
    iconImage.SetSprite(AvatarUtils::GetSprite(currency));
    CheckTimer();
}

void CurrencyItem::UpdateCurrency(const VornCurrency& changed)
{
    if (changed.Code != currency.Code) return;
    currency = changed;
    valueTitle.SetLiteral(currency.ToString());
    // The timer holds a copy of its own and has to be given the changed record too. The icon is
    // left alone, as the code is the same.
    CheckTimer();
}

void CurrencyItem::CheckTimer()
{
    const bool counts = currency.Rechargeable && !currency.IsMaxRecharge();
    // At the maximum, or for a currency that does not recharge, the timer's object is switched off
    // and no routine starts.
    timer->Self().SetActive(counts);
    if (counts) timer->StartTimer(currency);
}

void CurrencySlot::Display(const VornCurrency& shown)
{
    currency = shown;
    valueTitle.SetLiteral(currency.ToString());
    iconImage.SetSprite(AvatarUtils::GetSprite(currency));
}

void CurrencySlot::UpdateCurrency(const VornCurrency& changed)
{
    if (changed.Code != currency.Code) return;
    currency = changed;
    valueTitle.SetLiteral(currency.ToString());
}

// With ALL the list of codes is ignored. With SELECTED an empty list gives no currencies, and a
// listed code that the map lacks is skipped: a map of A and B with B and C selected gives B alone.
std::vector<VornCurrency> SelectCurrencies(const CurrencyMap& currencies,
                                           CurrencyDisplayOptions option,
                                           const std::vector<std::string>& selected)
{
    std::vector<VornCurrency> shown;
    for (const auto& [code, currency] : currencies) {
        if (option == CurrencyDisplayOptions::SELECTED &&
            std::ranges::find(selected, code) == selected.end()) {
            continue;
        }
        shown.push_back(currency);
    }
    return shown;
}

void CurrencyPanel::OnStart()
{
    ICurrency& currencies = VornModule::Get<VornCurrencyModule>();
    currencies.OnCurrencyUpdated.Add({this, [this](const VornCurrency& changed) {
                                          for (const auto& item : currenciesUI) {
                                              if (item) item->UpdateCurrency(changed);
                                          }
                                      }});
    // With this setting the module's cache is the source and no request is sent from here.
    if (VornScriptable::Get<AuthData>().PreloadCurrency) {
        if (currencies.CacheCurrencies()) Draw(*currencies.CacheCurrencies());
        return;
    }
    currencies.GetProfileCurrencies({this, [this](const VornGetCurrenciesResult& result) {
                                         if (result.IsSuccess) Draw(result.Currencies);
                                     }});
}

// Appends without looking for items made before, so it must run once per panel; OnStart reaches it
// by one branch or the other.
void CurrencyPanel::Draw(const CurrencyMap& currencies)
{
    for (const VornCurrency& currency :
         SelectCurrencies(currencies, displayOption, selectedCurrencies)) {
        currenciesUI.push_back(MakeItem(content, currency));
    }
}

void ClanCurrencyPanel::OnEnable()
{
    const IProfile& profile = VornModule::Get<VornProfileModule>();
    if (!profile.ExistInClan()) return;
    IClanEconomy& clan = VornModule::Get<VornClanModule>();
    clan.GetClanCurrencies(profile.ClanID(),
                           {WhileEnabled(), [this](const VornGetCurrenciesResult& result) {
                                if (result.IsSuccess) Draw(result.Currencies);
                            }});
}

void ClanCurrencyPanel::Draw(const CurrencyMap& currencies)
{
    for (const VornCurrency& currency :
         SelectCurrencies(currencies, displayOption, selectedCurrencies)) {
        // A code seen before reuses its item, so showing the panel again does not add a second
        // one. An entry whose reference has gone empty gets a new item.
        if (const auto known = currenciesUI.find(currency.Code);
            known != currenciesUI.end() && known->second) {
            known->second->Display(currency);
        } else {
            currenciesUI[currency.Code] = MakeItem(content, currency);
        }
    }
}

}  // namespace vorn
