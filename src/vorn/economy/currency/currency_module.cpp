/*
 * Reads and changes balances through the backend, and keeps a cache of the signed-in player's own.
 * The cache is filled from the login data or by fetching the own balances, replaced as a whole
 * each time, and dropped on logout. After a change, the ChangeRequest overloads fetch the balances
 * again instead of adjusting the cache by the amount, then raise OnCurrencyUpdated for the codes
 * concerned.
 */
#include "vorn/economy/currency/currency_module.h"

#include "vorn/core/config/settings.h"
#include "vorn/economy/currency/fab_currency.h"
#include "vorn/modules/auth/auth_module.h"
#include "vorn/modules/profile/profile_module.h"

namespace vorn {

void VornCurrencyModule::Init()
{
    profile = &Get<VornProfileModule>();
    fabCurrency = &FabExecuter::Get<FabCurrency>();
    // Init runs once for the module, so the handler is added once and stays in place through later
    // logouts.
    Get<VornAuthModule>().OnLoginEvent.Add({this, &VornCurrencyModule::OnLoginSuccess});
}

void VornCurrencyModule::OnLogout()
{
    cacheCurrencies.reset();
}

void VornCurrencyModule::OnLoginSuccess(const VornLoginResult& login)
{
    // With the setting off, the cache stays unset after a login until the own balances are
    // fetched.
    if (login.IsSuccess && VornScriptable::Get<AuthData>().PreloadCurrency) {
        ParseCurrencies(login.Result.Preloaded.Currencies);
    }
}

void VornCurrencyModule::ParseCurrencies(const services::Wallet& wallet)
{
    // Starts a new map, so codes that the wallet lacks do not linger. An empty wallet leaves the
    // cache set but empty.
    cacheCurrencies.emplace();
    for (const auto& [code, amount] : wallet.Balances) {
        VornCurrency currency{.Code = code, .Value = amount};
        // Recharges are looked up by code: given balances GOLD 50 and ENERGY 3 and a recharge for
        // ENERGY with Max 10, ENERGY gets MaxRecharge 10 and GOLD keeps the defaults.
        if (const auto* recharge = base::Find(wallet.Recharges, code)) {
            currency.Rechargeable = true;
            currency.MaxRecharge = recharge->Max;
            currency.RechargeTime = recharge->NextRecharge;
            currency.SecondsToRecharge = recharge->SecondsToRecharge;
        }
        cacheCurrencies->emplace(code, std::move(currency));
    }
}

VornCurrency VornCurrencyModule::GetFromCache(const std::string& code) const
{
    // An unset cache and an unknown code both give null here, and so the default record.
    const VornCurrency* cached = cacheCurrencies ? base::Find(*cacheCurrencies, code) : nullptr;
    return cached ? *cached : VornCurrency::Default(code);
}

void VornCurrencyModule::GetProfileCurrencies(Completion<VornGetCurrenciesResult> done)
{
    const auto onResult = [this, done](const VornGetCurrenciesResult& result) {
        // Tested on arrival, because another player may have signed in since the request. The
        // cache is set before `done`, so the events that ChangeRequest raises find it already new;
        // a failure keeps the old one.
        if (result.IsSuccess && profile->IsOwn(result.TargetID))
            cacheCurrencies = result.Currencies;
        done(result);
    };
    GetProfileCurrencies(profile->ProfileID(), {this, onResult});
}

void VornCurrencyModule::GetProfileCurrencies(const std::string& profileID,
                                              Completion<VornGetCurrenciesResult> done)
{
    // TargetID is the id that was asked for, which the overload above tests before it caches.
    const auto onReply = [profileID, done](const FunctionCurrenciesResult& reply) {
        Succeed(done, {.TargetID = profileID, .Currencies = reply.Currencies});
    };
    fabCurrency->GetProfileCurrencies(profileID, onReply, FailWith(done));
}

void VornCurrencyModule::AddCurrencyToProfile(const std::string& code, int amount,
                                              Completion<VornUpdateCurrencyResult> done)
{
    AddCurrencyToProfile(profile->ProfileID(), code, amount, done);
}

void VornCurrencyModule::AddCurrencyToProfile(const std::string& profileID, const std::string& code,
                                              int amount, Completion<VornUpdateCurrencyResult> done)
{
    fabCurrency->AddProfileCurrerncy(profileID, code, amount, ReportChange(profileID, done),
                                     FailWith(done));
}

void VornCurrencyModule::SubtractCurrencyFromProfile(const std::string& code, int amount,
                                                     Completion<VornUpdateCurrencyResult> done)
{
    SubtractCurrencyFromProfile(profile->ProfileID(), code, amount, done);
}

void VornCurrencyModule::SubtractCurrencyFromProfile(const std::string& profileID,
                                                     const std::string& code, int amount,
                                                     Completion<VornUpdateCurrencyResult> done)
{
    fabCurrency->SubtractProfileCurrerncy(profileID, code, amount, ReportChange(profileID, done),
                                          FailWith(done));
}

Completion<FunctionChangeCurrencyResult> VornCurrencyModule::ReportChange(
    const std::string& profileID, Completion<VornUpdateCurrencyResult> done)
{
    const auto onReply = [this, profileID, done](const FunctionChangeCurrencyResult& reply) {
        if (profile->IsOwn(profileID)) ChangeRequest(reply.UpdatedCurrency.Code);
        Succeed(done, {.TargetID = reply.TargetID,
                       .BalanceChange = reply.BalanceChange,
                       .UpdatedCurrency = reply.UpdatedCurrency});
        // Asked again, because `done` may have signed the player out. The event carries the new
        // balance itself, as the fetch may still be under way. That fetch announces the same code
        // too, so listeners must cope with hearing it twice.
        if (profile->IsOwn(profileID)) OnCurrencyUpdated(reply.UpdatedCurrency);
    };
    return {this, onReply};
}

void VornCurrencyModule::GetCurrenciesPacks(Completion<VornGetCurrenciesPacksResult> done)
{
    GetPacksByTag("", done);
}

void VornCurrencyModule::GetPacksByTag(const std::string& tag,
                                       Completion<VornGetCurrenciesPacksResult> done)
{
    const auto onReply = [tag, done](const FunctionCatalogItemsResult& reply) {
        std::vector<VornCurrencyPack> packs(reply.Items.begin(), reply.Items.end());
        // An empty tag keeps just the untagged packs: of packs tagged "sale", "" and "", two
        // remain. For another tag the reply stays as it came.
        if (tag.empty()) std::erase_if(packs, [](const auto& pack) { return !pack.Tag().empty(); });
        Succeed(done, {.Packs = std::move(packs)});
    };
    fabCurrency->GetCurrenciesPacks(tag, onReply, FailWith(done));
}

void VornCurrencyModule::GrantCurrencyPack(const std::string& packID,
                                           Completion<VornGrandPackResult> done)
{
    const auto onReply = [this, asker = profile->ProfileID(),
                          done](const FunctionGrantCurrencyPackResult& reply) {
        // The events for the granted codes come from the fetch that this starts.
        if (profile->IsOwn(asker)) ChangeRequest(reply.GrantedCurrencies);
        Succeed(done, {.ProfileID = reply.ProfileID, .GrantedCurrencies = reply.GrantedCurrencies});
    };
    fabCurrency->GrantCurrencyPack(profile->ProfileID(), packID, {this, onReply}, FailWith(done));
}

void VornCurrencyModule::ChangeRequest(const std::vector<std::string>& codes)
{
    const auto announce = [this, codes](const VornGetCurrenciesResult& result) {
        if (!profile->IsOwn(result.TargetID)) return;
        for (const std::string& code : codes) {
            // A code without an entry among the fetched balances is passed over.
            if (const auto* currency = base::Find(result.Currencies, code))
                OnCurrencyUpdated(*currency);
        }
    };
    GetProfileCurrencies({this, announce});
}

void VornCurrencyModule::ChangeRequest(const std::string& code)
{
    // The named vector type selects the list overload; bare braces could also form a string and
    // lead back here.
    ChangeRequest(std::vector{code});
}

void VornCurrencyModule::ChangeRequest(const CurrencyAmounts& changed)
{
    std::vector<std::string> codes;
    // Only the codes are taken, since the new balances come from the fetch.
    for (const auto& [code, amount] : changed) {
        codes.push_back(code);
    }
    ChangeRequest(codes);
}

}  // namespace vorn
