/*
 * Tests how modules are created, signed out and given routine runners, and how the title data
 * module keeps its cache. Probe modules write their steps to a shared log, from which the order of
 * creation and sign-out is read. The title data tests queue replies on a scripted backend, start
 * an operation and then run frames so that the result can arrive. A queued reply therefore has to
 * come before the call that consumes it.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/game_test.h"
#include "support/scripted_backend.h"
#include "vorn/core/records/custom_data/standard_custom_data.h"
#include "vorn/core/routine_runner.h"
#include "vorn/core/title_data/fab_title_data.h"
#include "vorn/core/title_data/title_data_module.h"

namespace vorn {
namespace {

using testing::ElementsAre;

// Shared by all Probe types and not reset between tests, so a test that compares it has to clear
// it first.
std::vector<std::string> steps;

// The letter makes each Probe a separate type and so a separate module. The using declaration
// makes the sign-out procedure callable from the tests.
template <char name, class... Needs>
class Probe : public VornModule {
public:
    using VornModule::LogoutProcces;

private:
    // Needs are fetched before the module logs itself, so they appear in the log ahead of it.
    void Init() override
    {
        (Get<Needs>(), ...);
        steps.push_back(fmt::format("init {}", name));
    }

    void OnLogout() override
    {
        // Creates z, if it does not exist yet, while sign-out is already running. The module list
        // grows during the walk, and z must still get its turn.
        Get<Probe<'z'>>();
        steps.push_back(fmt::format("logout {}", name));
    }
};

// Answers any name under Blank/ with the same empty item, so scenes can be changed without real
// scene templates.
const engine::TemplateProvider blankScenes("Blank/", [](std::string_view) {
    return engine::Template::FromText("import QtQuick; Item {}");
});

using Modules = support::GameTest;

TEST_F(Modules, AreMadeOnceAndSignOutInTheOrderOfTheirNeeds)
{
    steps.clear();
    using A = Probe<'a', Probe<'b'>>;
    EXPECT_EQ(&VornModule::Get<A>(), &VornModule::Get<A>());
    A::LogoutProcces();
    // Signing out b creates z before b logs, which puts "init z" ahead of "logout b". Since a
    // needs b, b was ready first and signs out first.
    EXPECT_THAT(steps,
                ElementsAre("init b", "init a", "init z", "logout b", "logout a", "logout z"));

    // Adds nothing to its base, yet gets an instance of its own: the executers are told apart by
    // exact type.
    struct Subclass : FabTitleData {};
    const FabTitleData* subclass = &FabExecuter::Get<Subclass>();
    EXPECT_NE(&FabExecuter::Get<FabTitleData>(), subclass);
    EXPECT_EQ(&FabExecuter::Get<Subclass>(), subclass);
}

TEST_F(Modules, EachHasARunnerThatOutlivesScenes)
{
    IRoutineRunner& kept = VornModule::Get<Probe<'a'>>().RoutineRunner();
    IRoutineRunner& stopped = VornModule::Get<Probe<'b'>>().RoutineRunner();
    std::string ran;
    // Both calls are due after 5 seconds and 6 are run, so the stopped one would have shown up by
    // the end. Stopping one runner must leave the other's routine alone.
    kept.StartRoutine(engine::CallAfter(5, [&] { ran += "kept"; }));
    stopped.StartRoutine(engine::CallAfter(5, [&] { ran += "stopped"; }));
    stopped.StopAllRoutines();

    // The second load replaces the first scene. A runner that lived in a scene would be gone by
    // now, but this one hangs under the persistent root.
    LoadScene("Blank/First");
    LoadScene("Blank/Second");
    RunSeconds(6);
    EXPECT_EQ(ran, "kept");
    EXPECT_EQ(&VornModule::Get<Probe<'a'>>().RoutineRunner(), &kept);
    EXPECT_TRUE(engine::scenes::PersistentRoot().Find("[VornCorotineRunner]"));
}

class TitleData : public support::GameTest {
protected:
    // Packs a title data record whose content is JSON text filed under its class name. The
    // record's own key differs on purpose from the one it is stored under; the tests find it by
    // the latter.
    static std::string Stored(const std::string& json)
    {
        return JsonPlugin::ToJsonCompress(
            VornTitleData{{"PlayerDataForServer", json}, "another key"});
    }

    /// Runs an operation and gives the one result that it must deliver.
    template <class Result>
    Result ResultOf(const std::function<void(Completion<Result>)>& operation)
    {
        std::vector<Result> results;
        operation([&](const Result& result) { results.push_back(result); });
        // Several frames are run so that a second, unwanted delivery would also be counted.
        RunFrames(3);
        EXPECT_EQ(results.size(), 1u);
        return results.at(0);
    }

    // Members are initialised in this order, so the scripted backend is in place before the module
    // is fetched.
    support::ScriptedBackend& backend = support::ScriptedBackend::Install();
    VornTitleDataModule& titles = VornModule::Get<VornTitleDataModule>();
};

TEST_F(TitleData, ARefreshReplacesTheCacheAndSigningOutEmptiesIt)
{
    // The entry "{}" is not packed and is skipped, which leaves one entry and does not spoil the
    // rest.
    titles.ParseData({{"old", Stored(R"({"data":"a"})")}, {"broken", "{}"}});
    const auto before = titles.GetAllFromCache();
    EXPECT_EQ(before->size(), 1u);

    backend.WillReply(FunctionUtils::MakeReply(
        FunctionGetAllTitleDataResult{{{"new", Stored(R"({"data":"b"})")}}}));
    // A refresh may be started without a completion.
    titles.UpdateCacheFromServer(nullptr);
    RunFrames();
    EXPECT_EQ(backend.requests.at(0).path, "/v1/functions/GetAllTitleData");
    EXPECT_EQ(titles.GetFromCacheByKey<PlayerDataForServer>("new").value().data, "b");
    EXPECT_FALSE(titles.GetFromCacheByKey<PlayerDataForServer>("old"));

    // A refresh swaps in a new map, so the holder of the earlier one still sees its entry.
    // Sign-out empties the current map itself, so its holder sees it become empty.
    const auto live = titles.GetAllFromCache();
    Probe<'a'>::LogoutProcces();
    EXPECT_TRUE(live->empty());
    EXPECT_EQ(before->size(), 1u);
}

TEST_F(TitleData, EveryKindOfFailureGivesOneResultAndKeepsTheCache)
{
    titles.ParseData({{"old", Stored("{}")}});
    // The three outcomes are used up in order by the loop: a backend error, an error reported by
    // the function, and a payload that cannot be unpacked.
    backend.outcomes.push_back(services::BackendError{2, "Offline"});
    backend.WillReply(FunctionUtils::MakeErrorReply({.Message = "Refused"}));
    backend.WillReply(services::FunctionReply{.Payload = "not packed"});
    for (const char* message : {"Offline", "Refused", "The server's reply is unreadable"}) {
        const auto result =
            ResultOf<VornBaseResult>([&](auto done) { titles.UpdateCacheFromServer(done); });
        EXPECT_FALSE(result.IsSuccess);
        EXPECT_EQ(result.Error.value().Message, message);
        EXPECT_TRUE(titles.GetAllFromCache()->contains("old"));
    }
}

TEST_F(TitleData, OneEntryIsReadAsTheCallersClassOrReportedUnreadable)
{
    const auto read = [&](const std::string& rawData) {
        backend.WillReply(FunctionUtils::MakeReply(FunctionTitleDataByKeyResult{"key", rawData}));
        return ResultOf<VornGetTitleDataResult<PlayerDataForServer>>(
            [&](auto done) { titles.GetTitleDataByKey("key", done); });
    };
    const auto result = read(Stored(R"({"data":"a"})"));
    EXPECT_TRUE(result.IsSuccess);
    EXPECT_EQ(result.Data.data, "a");
    EXPECT_EQ(backend.requests.at(0).body, R"({"ProfileID":"","Key":"key"})");
    // Reading a single entry does not add it to the cache.
    EXPECT_TRUE(titles.GetAllFromCache()->empty());

    EXPECT_EQ(read("not packed").Error, VornError::UnreadableReply());
    // This entry unpacks well, but data is a number where the class has text. The caller gets the
    // same error as for an entry that is not packed.
    EXPECT_EQ(read(Stored(R"({"data":5})")).Error, VornError::UnreadableReply());
}

}  // namespace
}  // namespace vorn
