#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>

#include "vorn/core/completion.h"
#include "vorn/core/records/title/results.h"
#include "vorn/core/vorn_module.h"

namespace vorn {

class IFabTitle;

using TitleDataMap = base::OrderedMap<std::string, VornTitleData>;

/// The game-wide configuration that the backend keeps under text keys.
class ITitleModule {
public:
    /// Reads one entry from the backend, with its custom data as T. The cache is not touched.
    template <std::derived_from<TitleCustomData> T>
    void GetTitleDataByKey(const std::string& key, Completion<VornGetTitleDataResult<T>> done)
    {
        const auto read = [done](const VornTitleData& entry) {
            const auto data = entry.GetCustomData<T>();
            if (!data) return FailWith(done)(VornError::UnreadableReply());
            Succeed(done, {.Data = *data, .VornTitleData = entry});
        };
        GetEntry(key, read, FailWith(done));
    }

    /// Reads every entry from the backend. The cache is not touched.
    virtual void GetAllTitleData(Completion<VornGetAllTitleDataResult> done) = 0;
    /// Replaces the cache; a failure keeps the old one.
    virtual void UpdateCacheFromServer(Completion<VornBaseResult> done) = 0;

    /// None when the cache lacks the key, or its data cannot be read as T.
    template <std::derived_from<TitleCustomData> T>
    std::optional<T> GetFromCacheByKey(const std::string& key) const
    {
        const VornTitleData* entry = base::Find(*GetAllFromCache(), key);
        return entry ? entry->GetCustomData<T>() : std::nullopt;
    }

    /// The live map: signing out empties it, whereas a refresh leaves it and starts another.
    virtual std::shared_ptr<const TitleDataMap> GetAllFromCache() const = 0;

protected:
    ~ITitleModule() = default;

    virtual void GetEntry(const std::string& key, Completion<VornTitleData> onGet,
                          OnFailed onFailed) = 0;
};

class VornTitleDataModule : public VornModule, public ITitleModule {
public:
    void GetAllTitleData(Completion<VornGetAllTitleDataResult> done) override;
    void UpdateCacheFromServer(Completion<VornBaseResult> done) override;
    std::shared_ptr<const TitleDataMap> GetAllFromCache() const override { return titleCache; }

    /// For the sign-in: replaces the cache with the readable ones among the stored texts.
    void ParseData(const base::OrderedMap<std::string, std::string>& stored);

private:
    void Init() override;
    void OnLogout() override { titleCache->clear(); }
    void GetEntry(const std::string& key, Completion<VornTitleData> onGet,
                  OnFailed onFailed) override;

    IFabTitle* fabTitle = nullptr;
    std::shared_ptr<TitleDataMap> titleCache = std::make_shared<TitleDataMap>();
};

}  // namespace vorn
