/*
 * Sets up the title, database, account settings and read budgets once, then hands them to the
 * rules through the Exchange that Begin makes for each request.
 */
#include "server/backend.h"

#include "base/content.h"
#include "server/rules/common/read_budgets.h"
#include "server/rules/refusal.h"
#include "server/rules/start_up.h"
#include "server/title/title.h"

namespace server {
namespace {

Title LoadTitle(const Settings& settings)
{
    Title title =
        Title::Load(settings.content.empty() ? base::ContentFolder() / "server" : settings.content);
    // The settings are written in here because Backend holds the title as const afterwards.
    title.profiles.allowsPrivateAvatarHosts = settings.allowsPrivateAvatarHosts;
    title.profiles.bytesByOrigin = settings.accounts.limits.newAccountBytesPerAddress;
    title.chatLimits.messagesPerMinute = settings.chatMessagesPerMinute;
    return title;
}

}  // namespace

// Members are initialised in the order of their declaration, so a title that fails to load throws
// before the database is opened.
Backend::Backend(const Settings& settings)
    : title(std::make_unique<Title>(LoadTitle(settings))),
      database(settings.database),
      accounts(settings.accounts),
      reads(std::make_unique<ReadBudgets>(settings.accounts.limits.reads))
{
    PrepareData(database, accounts);
}

// Defined here because the header only forward-declares ReadBudgets, and unique_ptr needs the
// complete type to delete it.
Backend::~Backend() = default;

Exchange Backend::Begin(std::string_view token, std::string_view peer)
{
    return {database, *title, accounts, token, peer, *reads};
}

base::Result<> Backend::SetRight(std::string_view idOrMail, Right right, bool isGranted)
{
    try {
        // The qualifier is needed: the member of the same name hides the namespace's function.
        server::SetRight(Begin(), idOrMail, right, isGranted);
        return {};
    } catch (const Refusal& refusal) {
        return base::Failure{refusal.message};
    }
}

}  // namespace server
