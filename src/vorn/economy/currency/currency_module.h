#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/currency/results.h"
#include "vorn/core/vorn_module.h"

namespace services {
struct Wallet;
}

namespace vorn {

class IFabCurrency;
class IProfile;
struct FunctionChangeCurrencyResult;
struct VornLoginResult;

using CurrencyMap = base::OrderedMap<std::string, VornCurrency>;
using CurrencyAmounts = base::OrderedMap<std::string, std::uint32_t>;

/// The balances of the backend's currencies. A reply that arrives after its player has signed out
/// reaches only the callback.
class ICurrency {
public:
    /// A balance of the signed-in player was changed or read again; one change raises it twice.
    base::Event<const VornCurrency&> OnCurrencyUpdated;

    /// Absent until the balances were first read, and after signing out.
    virtual const std::optional<CurrencyMap>& CacheCurrencies() const = 0;
    /// The player's own balances; they replace the cache.
    virtual void GetProfileCurrencies(Completion<VornGetCurrenciesResult> done) = 0;
    virtual void GetProfileCurrencies(const std::string& profileID,
                                      Completion<VornGetCurrenciesResult> done) = 0;
    virtual void AddCurrencyToProfile(const std::string& code, int amount,
                                      Completion<VornUpdateCurrencyResult> done) = 0;
    virtual void AddCurrencyToProfile(const std::string& profileID, const std::string& code,
                                      int amount, Completion<VornUpdateCurrencyResult> done) = 0;
    virtual void SubtractCurrencyFromProfile(const std::string& code, int amount,
                                             Completion<VornUpdateCurrencyResult> done) = 0;
    virtual void SubtractCurrencyFromProfile(const std::string& profileID, const std::string& code,
                                             int amount,
                                             Completion<VornUpdateCurrencyResult> done) = 0;
    /// The packs without a tag.
    virtual void GetCurrenciesPacks(Completion<VornGetCurrenciesPacksResult> done) = 0;
    virtual void GetPacksByTag(const std::string& tag,
                               Completion<VornGetCurrenciesPacksResult> done) = 0;
    virtual void GrantCurrencyPack(const std::string& packID,
                                   Completion<VornGrandPackResult> done) = 0;

protected:
    ~ICurrency() = default;
};

class VornCurrencyModule : public VornModule, public ICurrency {
public:
    const std::optional<CurrencyMap>& CacheCurrencies() const override { return cacheCurrencies; }
    void GetProfileCurrencies(Completion<VornGetCurrenciesResult> done) override;
    void GetProfileCurrencies(const std::string& profileID,
                              Completion<VornGetCurrenciesResult> done) override;
    void AddCurrencyToProfile(const std::string& code, int amount,
                              Completion<VornUpdateCurrencyResult> done) override;
    void AddCurrencyToProfile(const std::string& profileID, const std::string& code, int amount,
                              Completion<VornUpdateCurrencyResult> done) override;
    void SubtractCurrencyFromProfile(const std::string& code, int amount,
                                     Completion<VornUpdateCurrencyResult> done) override;
    void SubtractCurrencyFromProfile(const std::string& profileID, const std::string& code,
                                     int amount,
                                     Completion<VornUpdateCurrencyResult> done) override;
    void GetCurrenciesPacks(Completion<VornGetCurrenciesPacksResult> done) override;
    void GetPacksByTag(const std::string& tag,
                       Completion<VornGetCurrenciesPacksResult> done) override;
    void GrantCurrencyPack(const std::string& packID,
                           Completion<VornGrandPackResult> done) override;

    /// A balance of 0 when the cache lacks the code.
    VornCurrency GetFromCache(const std::string& code) const;
    /// For the module that had the server change these balances: reads all of them again, and
    /// announces the named ones. A failure is silent.
    void ChangeRequest(const std::vector<std::string>& codes);
    void ChangeRequest(const std::string& code);
    void ChangeRequest(const CurrencyAmounts& changed);

private:
    void Init() override;
    void OnLogout() override;
    void OnLoginSuccess(const VornLoginResult& login);
    void ParseCurrencies(const services::Wallet& wallet);
    Completion<FunctionChangeCurrencyResult> ReportChange(
        const std::string& profileID, Completion<VornUpdateCurrencyResult> done);

    std::optional<CurrencyMap> cacheCurrencies;
    IFabCurrency* fabCurrency = nullptr;
    const IProfile* profile = nullptr;
};

}  // namespace vorn
