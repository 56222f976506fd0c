/*
 * Turns a module call with a callback into a checked outcome. Complete starts the call, Settle
 * steps the game without game time until the link is quiet, and TheOnly demands a single callback
 * of the expected kind.
 */
#include "support/backend_fixture.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "server/server.h"

namespace support {

void BackendTest::Settle()
{
    // The count is never negative, so the loop runs at least once. It ends after a pass that
    // changed nothing: a callback that sends another request raises the count and earns another
    // pass.
    for (int activity = -1; activity != link->Activity() || link->AwaitsServer();) {
        if (link->AwaitsServer()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        activity = link->Activity();
        Runtime().Step(0);
        Runtime().Step(0);
    }
}

void BackendTest::Pass(float seconds)
{
    const base::DateTime end = base::UtcNow() + base::FromSeconds(seconds);
    while (base::UtcNow() < end) {
        RunFrames();
        Settle();
    }
}

void BackendTest::ReleaseReplies()
{
    link->ReleaseReplies();
    Settle();
}

std::string BackendTest::SignInAs(const std::string& name)
{
    // Pads the name with dashes to 64 characters: "staff" gets 59.
    SUCCEEDS(auth.LoginWithCustomID(fmt::format("{:-<64}", name), done));
    // Drops the "done" that the sign-in noted.
    steps.clear();
    return profile.ProfileID();
}

std::string BackendTest::SignInAsStaff()
{
    const std::string id = SignInAs("staff");
    for (const auto right : {server::Right::Operator, server::Right::Moderator}) {
        EXPECT_TRUE(BuiltInServer().Open().SetRight(id, right));
    }
    // Signs in again now that the account has its rights.
    return SignInAs("staff");
}

std::string BackendTest::ServerURL()
{
    return BuiltInServer().URL();
}

BackendTest::Outcome BackendTest::TheOnly(const std::vector<Outcome>& outcomes, bool shouldSucceed,
                                          const char* text)
{
    if (outcomes.size() != 1) {
        throw std::runtime_error(fmt::format("{} called back {} times", text, outcomes.size()));
    }
    const auto& error = outcomes.front().error;
    // Equal means wrong: an error where success was wanted, or none where a failure was.
    if (error.has_value() == shouldSucceed) {
        throw std::runtime_error(fmt::format("{}: {}", text, error ? error->Message : "succeeded"));
    }
    return outcomes.front();
}

}  // namespace support
