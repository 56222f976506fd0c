/*
 * Works out which special offers a player can buy now and remembers which were bought. Both public
 * and granted offers are turned into a Run, whose id is what a purchase is recorded under.
 * LiveOffers gathers the runs, GetOffers hides the bought ones, and RequireOfferRun must approve a
 * run before MarkOfferBought records it. Grants and bought ids are two JSON records in the
 * player's data, read and written through Load and Save.
 */
#include "server/rules/economy/offers.h"

#include <chrono>

#include "server/rules/common/periods.h"
#include "server/rules/economy/store.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/security/secrets.h"
#include "server/store/owner_data.h"
#include "vorn/core/records/common/keys.h"
#include "vorn/core/records/store/functions.h"
#include "vorn/core/records/store/offers.h"

namespace server {
namespace {

namespace keys = vorn::ProfileDataKeys;
using std::chrono::hours;

/// A stretch of time in which an offer can be bought once.
struct Run {
    // Stored in the list of bought offers, so a new id makes the same offer available again.
    std::string id;
    std::optional<base::DateTime> ends;
    int hours = 0;  ///< How long it lasts; 0 for an open end.
};

struct LiveOffer {
    // Refers to the offer inside the title's stores. RequireOfferRun compares addresses, so a copy
    // here would break its search.
    const SpecialOffer& offer;
    Run run;
};

// Goes back one period from its end. Months follow the calendar, so 1 March gives 1 February and
// not a fixed number of days earlier. Periods without a case of their own count as a year.
base::DateTime PeriodStart(vorn::DatePeriod period, base::DateTime end)
{
    switch (period) {
        case vorn::DatePeriod::Day:
            return end - hours(24);
        case vorn::DatePeriod::Week:
            return end - hours(7 * 24);
        case vorn::DatePeriod::Month:
            return end.AddMonths(-1);
        default:
            return end.AddMonths(-12);
    }
}

int HoursBetween(base::DateTime from, base::DateTime to)
{
    // Rounds down to whole hours, so 90 minutes give 1.
    return static_cast<int>(std::chrono::floor<hours>(to - from).count());
}

/// The run of an offer for everyone that is on now, if one is.
std::optional<Run> CurrentRun(const SpecialOffer& offer, base::DateTime now)
{
    // A repeating offer is on in every period, and its starts and ends are not consulted.
    if (offer.every) {
        // value() throws for a period that has no end, so a repeating offer needs one that does.
        const base::DateTime end = PeriodEnd(*offer.every, now).value();
        // The period number makes the id differ each time: an offer "gems" runs as "gems@20" and
        // then as "gems@21", and buying the first does not block the second.
        return Run{fmt::format("{}@{}", offer.id, PeriodNumber(*offer.every, now)), end,
                   HoursBetween(PeriodStart(*offer.every, end), end)};
    }
    // The start belongs to the run and the end does not: at exactly offer.ends the offer is over.
    if ((offer.starts && now < *offer.starts) || (offer.ends && now >= *offer.ends))
        return std::nullopt;
    const int length = offer.starts && offer.ends ? HoursBetween(*offer.starts, *offer.ends) : 0;
    return Run{offer.id, offer.ends, length};
}

template <class Record>
Record Load(const Call& call, const std::string& accountID, std::string_view key)
{
    // A player with no record, or one that does not parse, gets an empty one, so nothing has to be
    // set up beforehand.
    const auto entry = store::FindData(call.sql, accountID, key);
    if (!entry) return {};
    return vorn::JsonPlugin::FromJson<Record>(entry->value).value_or(Record{});
}

template <class Record>
void Save(const Call& call, const std::string& accountID, std::string_view key,
          const Record& record)
{
    store::SaveData(call.sql, accountID, key, vorn::JsonPlugin::ToJson(record), call.now);
}

/// The offers for everyone that are on, then those granted to the player, bought or not.
std::vector<LiveOffer> LiveOffers(const Call& call, const std::string& accountID)
{
    std::vector<LiveOffer> live;
    for (const SpecialOffer& offer : call.title.stores.offers) {
        if (offer.audience != OfferAudience::everyone) continue;
        if (auto run = CurrentRun(offer, call.now)) live.push_back({offer, std::move(*run)});
    }
    // The loop runs over a member of the temporary record, which keeps that record alive until the
    // loop ends.
    for (const vorn::ProfileOfferInfo& grant :
         Load<vorn::ProfileOffers>(call, accountID, keys::ProfileOffers).Offers) {
        const SpecialOffer* offer = call.title.stores.FindOffer(grant.StoreID, grant.ItemID);
        // A grant is skipped once it has run out or its offer has left the stores. The end date
        // comes from the grant, while the length shown comes from the offer as it is now.
        if (offer && grant.IsActive(call.now))
            live.push_back({*offer, {grant.OfferInstanceID, grant.EndDate, offer->hours}});
    }
    return live;
}

vorn::VornSpecialOffer Describe(const LiveOffer& live)
{
    vorn::VornSpecialOffer described;
    // Fills the part shared with ordinary store items through the base class; the lines below add
    // what only offers have.
    static_cast<vorn::VornStoreItem&>(described) =
        DescribeListing(live.offer.StoreID(), live.offer.listing);
    described.OfferInstanceID = live.run.id;
    described.HasTimeLimit = live.run.ends.has_value();
    described.Duration = live.run.hours;
    described.OfferEndDate = live.run.ends;
    return described;
}

vorn::FunctionSpecialOffersResult GetOffers(const Call& call, const vorn::FunctionBaseRequest&)
{
    const auto bought = Load<vorn::OfferContainer>(call, call.caller.id, keys::PurchasedOffers);
    vorn::FunctionSpecialOffersResult result;
    for (const LiveOffer& live : LiveOffers(call, call.caller.id)) {
        if (!bought.OfferPurchased(live.run.id)) result.Offers.push_back(Describe(live));
    }
    return result;
}

/// A player holds one grant of an offer at a time, until it is bought or over.
vorn::FunctionGrantSpecialOfferResult GrantOffer(const Call& call,
                                                 const vorn::FunctionIDRequest& request)
{
    const SpecialOffer& offer = Found(
        call.title.stores.FindOffer(vorn::StoresContainer::PROFILE_OFFER_STORE_ID, request.ID),
        ErrorCode::STORE_ITEM_NOT_FOUND, "There is no such offer to grant");
    const auto bought = Load<vorn::OfferContainer>(call, call.subjectID, keys::PurchasedOffers);
    auto granted = Load<vorn::ProfileOffers>(call, call.subjectID, keys::ProfileOffers);
    // Grants that are over or bought are cleared first, because they would otherwise make the
    // check below refuse a new grant of the same offer.
    granted.RemoveOutDated(call.now);
    std::erase_if(granted.Offers, [&](const vorn::ProfileOfferInfo& grant) {
        return bought.OfferPurchased(grant.OfferInstanceID);
    });
    Require(!granted.GetOfferByItemID(request.ID), ErrorCode::OFFER_ALREADY_GRANTRED);

    // The new id keeps an earlier purchase of this offer from counting against this grant.
    vorn::ProfileOfferInfo grant{
        .OfferInstanceID = NewID(), .StoreID = offer.StoreID(), .ItemID = request.ID};
    // An offer of 0 hours gets no end date and stays until it is bought.
    if (offer.hours > 0) grant.EndDate = call.now + hours(offer.hours);
    granted.AddOffer(grant);
    Save(call, call.subjectID, keys::ProfileOffers, granted);
    return {Describe({offer, {grant.OfferInstanceID, grant.EndDate, offer.hours}})};
}

}  // namespace

std::string RequireOfferRun(const Call& call, const SpecialOffer& offer)
{
    const auto live = LiveOffers(call, call.caller.id);
    // Matches by address, so the offer must be the one held in call.title.stores; an equal copy
    // would be reported as over.
    const auto found =
        std::ranges::find_if(live, [&](const LiveOffer& each) { return &each.offer == &offer; });
    Require(found != live.end(), ErrorCode::STORE_ITEM_NOT_AVAILABLE, "This offer is over");
    const auto bought = Load<vorn::OfferContainer>(call, call.caller.id, keys::PurchasedOffers);
    Require(!bought.OfferPurchased(found->run.id), ErrorCode::ALREADY_PURCHASED,
            "You have already bought this offer");
    return found->run.id;
}

// Does not check whether the run may be bought, so pass an id that RequireOfferRun has just
// returned.
void MarkOfferBought(const Call& call, const std::string& runID)
{
    // Runs that are over can never be bought again, so only the live ones need remembering.
    const auto before = Load<vorn::OfferContainer>(call, call.caller.id, keys::PurchasedOffers);
    // Built anew from the live runs instead of extending the old list: once "gems@21" is on,
    // "gems@20" is left behind and the record stays short.
    vorn::OfferContainer bought;
    for (const LiveOffer& live : LiveOffers(call, call.caller.id)) {
        if (before.OfferPurchased(live.run.id)) bought.AddOffer(live.run.id);
    }
    bought.AddOffer(runID);
    Save(call, call.caller.id, keys::PurchasedOffers, bought);
}

void AddSpecialOfferOperations(Operations& operations)
{
    operations.Reads(functions::GetSpecialOffersMethod, GetOffers);
    // GrantOffer writes to call.subjectID, the player an operator has named, and not to the
    // caller.
    operations.Writes(functions::GrantSpecialOfferToProfileMethod, GrantOffer,
                      Subject::OperatorOnly);
}

}  // namespace server
