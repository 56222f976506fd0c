#pragma once

#include <fstream>
#include <optional>

#include <gmock/gmock.h>

#include "base/clock.h"
#include "base/content.h"
#include "base/text.h"
#include "server/server.h"
#include "support/server/api_player.h"
#include "support/server/scratch_database.h"
#include "vorn/core/records/currency/functions.h"
#include "vorn/core/records/inventory/functions.h"

namespace vorn {

inline void PrintTo(ErrorCode code, std::ostream* out)
{
    *out << base::EnumName(code);
}

}  // namespace vorn

namespace server {

namespace functions = vorn::AzureFunctions;
namespace endpoints = services::endpoints;
using support::ApiPlayer;
using support::DatabaseKind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using vorn::ErrorCode;

/// A real server on loopback with an empty database of each kind in turn, and the game's own title
/// unless a test edits it. The clock stands at noon on Monday, 2 June 2025.
class ServerTest : public testing::TestWithParam<DatabaseKind> {
protected:
    void SetUp() override
    {
        if (!support::ScratchDatabase::IsAvailable(GetParam()))
            GTEST_SKIP() << "needs tests/with-postgres";
        settings.database = database.emplace(GetParam()).Address();
        settings.accounts.passwordCost = PasswordCost::Cheap;
    }

    /// Changes a text in a copy of one of the title's files; before the server's first use.
    void EditTitle(const std::string& file, std::string_view from, std::string_view to)
    {
        if (settings.content.empty()) {
            settings.content = folder.Path() / "title";
            std::filesystem::copy(base::ContentFolder() / "server", settings.content,
                                  std::filesystem::copy_options::recursive);
        }
        const std::string text = base::ReadFile(settings.content / file).value_or("");
        ASSERT_THAT(text, HasSubstr(from));
        std::ofstream(settings.content / file)
            << (from.empty() ? std::string(to) : base::ReplaceAll(text, from, to));
    }

    /// Puts `wrong` for `right` in a copy of one of the title's files, expects the server to refuse
    /// to start with a message that names `named`, and puts `right` back.
    void ExpectRefusedAtStartUp(const std::string& file, std::string_view right,
                                std::string_view wrong, const std::string& named)
    {
        EditTitle(file, right, wrong);
        EXPECT_THAT([&] { Backend{settings}; },
                    testing::ThrowsMessage<base::ContentError>(HasSubstr(named)))
            << wrong;
        EditTitle(file, wrong, right);
    }

    Server& Running() { return server ? *server : server.emplace(settings); }
    std::string URL() { return Running().URL(); }

    ApiPlayer SignIn(const std::string& name) { return {URL(), name}; }

    ApiPlayer SignInAs(Right right)
    {
        ApiPlayer player = SignIn(right == Right::Operator ? "operator" : "moderator");
        EXPECT_TRUE(Running().Open().SetRight(player.id, right));
        return player;
    }

    base::ManualClock clock;
    support::TemporaryFolder folder;
    std::optional<support::ScratchDatabase> database;
    Settings settings;
    std::optional<Server> server;
};

#define RUN_ON_EACH_DATABASE(Suite)                                                          \
    INSTANTIATE_TEST_SUITE_P(On, Suite, testing::ValuesIn(base::EnumValues<DatabaseKind>()), \
                             [](const auto& each) { return fmt::to_string(each.param); })

inline int Balance(ApiPlayer& player, const std::string& code = "CR")
{
    return player.Do(functions::GetProfileCurrencyMethod).Currencies.at(code).Value;
}

inline services::ItemInstance Buy(ApiPlayer& player, const std::string& item, int credits)
{
    return player.Do(endpoints::kPurchase, {"VornItems", item, "", "CR", credits}).Instances.at(0);
}

/// One field of each element.
template <class List, class Field>
auto Each(const List& list, Field field)
{
    std::vector<std::remove_cvref_t<std::invoke_result_t<Field, decltype(*list.begin())>>> values;
    for (const auto& element : list) {
        values.push_back(std::invoke(field, element));
    }
    return values;
}

inline std::vector<std::string> Owned(ApiPlayer& player)
{
    return Each(player.Do(functions::GetProfileInventoryMethod).Instances,
                &services::ItemInstance::ItemID);
}

}  // namespace server
