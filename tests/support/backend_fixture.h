#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "support/backend_link.h"
#include "support/game_test.h"
#include "vorn/modules/auth/auth_module.h"
#include "vorn/modules/profile/profile_module.h"

/// Each makes a module call, which names its callback `done`, and waits until the backend is quiet.
/// The first two expect a success, and the third gives the error of a failure.
#define RESULT_OF(Result, ...) \
    std::any_cast<Result>(Complete([&](auto done) { __VA_ARGS__; }, true, #__VA_ARGS__).result)
#define SUCCEEDS(...) Complete([&](auto done) { __VA_ARGS__; }, true, #__VA_ARGS__)
#define ERROR_OF(...) Complete([&](auto done) { __VA_ARGS__; }, false, #__VA_ARGS__).error.value()

namespace support {

/// A test of the backend modules against the game's own server. No game time passes while a reply
/// is awaited, so timers do not depend on the speed of the machine.
class BackendTest : public GameTest {
protected:
    struct Outcome {
        std::any result;
        std::optional<vorn::VornError> error;
    };

    /// Runs frames until every request, and each that follows from it, is answered or held.
    void Settle();
    /// Lets time pass, with every request answered in the frame after it was made.
    void Pass(float seconds);
    void ReleaseReplies();

    /// Signs in to the account that this name stands for, creating it, and gives its id.
    std::string SignInAs(const std::string& name);
    /// The same, for an account with the operator's and the moderator's rights.
    std::string SignInAsStaff();

    /// A handler for any event or callback, which adds `step` to the steps.
    auto Note(std::string step)
    {
        return [this, step](const auto&...) { steps.push_back(step); };
    }
    /// What was noted since the last call; the callback of the macros above notes "done".
    std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }

    template <class Operation>
    Outcome Complete(Operation operation, bool shouldSucceed, const char* text)
    {
        const auto outcomes = std::make_shared<std::vector<Outcome>>();
        operation([this, outcomes](const auto& result) {
            EXPECT_NE(result.IsSuccess, result.Error.has_value());
            outcomes->push_back({result, result.Error});
            steps.emplace_back("done");
        });
        Settle();
        return TheOnly(*outcomes, shouldSucceed, text);
    }

    BackendLink* link = &BackendLink::Install(ServerURL());
    vorn::IAuth& auth = vorn::VornModule::Get<vorn::VornAuthModule>();
    vorn::IProfile& profile = vorn::VornModule::Get<vorn::VornProfileModule>();
    std::vector<std::string> steps;

private:
    std::string ServerURL();
    static Outcome TheOnly(const std::vector<Outcome>& outcomes, bool shouldSucceed,
                           const char* text);
};

}  // namespace support
