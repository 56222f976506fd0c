/*
 * Checks the scene layer: component lifecycle, scene changes, routines, tweens, field binding and
 * input. Probe components append their steps to one shared list, and the tests compare that list
 * with the expected order. Make empties the list before it builds a scene, and TakeSteps empties
 * it on reading, so a comparison sees what happened since the last one. The order of frames,
 * activations and destruction within a test is therefore part of what it checks.
 */
#include "engine/host/display.h"
#include "engine/host/input.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by all probes, as "NAME step", so that the order between objects can be seen and steps
// survive the probe that noted them.
std::vector<std::string> steps;

/// Notes its steps, and runs a routine that would note more.
class Probe : public engine::Component {
public:
    // Waits through a nested routine, so the pause has to hold up this caller too and not just
    // Pause itself.
    engine::Routine NoteLater()
    {
        Note("waits");
        co_await Pause();
        Note("resumed");
    }

    void Note(std::string step) { steps.push_back(Self().Name() + ' ' + step); }

private:
    engine::Routine Pause() { co_await engine::Seconds(1); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // Lower values go first when creating, enabling and starting. The field is optional in a scene
    // and stays 0 where it is not given.
    int Order() const override { return order; }

    int order = 0;

    OPTIONAL_SCENE_FIELDS(order)
    SCENE_OPERATIONS(Note)
};
REGISTER_COMPONENT(Probe);

class FrameProbe : public Probe {
    void OnPhysicsStep() override { Note("physics"); }
    void OnTriggerEnter(const engine::Object& other) override { Note("met " + other.Name()); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
};
REGISTER_COMPONENT(FrameProbe);

/// "Stage/NAME" is a scene whose root, named NAME, notes taps; "Stage/first" has a child to keep.
const engine::TemplateProvider stageScenes("Stage/", [](std::string_view name) {
    // The second placeholder becomes "true" for the name "first" and "false" otherwise, so in
    // other scenes the kept child is hidden and its probe notes no steps.
    return engine::Template::FromText(fmt::format(
        R"(import QtQuick; import Holeshot
        Item {{ id: {}; Script.type: "Probe"
            MouseArea {{ anchors.fill: parent; onClicked: Script.call("Note", "tapped") }}
            Item {{ id: kept; Script.type: "Probe"; visible: {} }} }})",
        name, name == "first"));
});

NAMED_ENUM(Tyre, Street, Slick);

struct Row {
    engine::Object label;
    Tyre tyre = Tyre::Street;

    RECORD_FIELDS(label, tyre)
};

struct Form : engine::Component {
    engine::Object text;
    engine::Ref<Probe> probe;
    std::vector<Row> rows;
    std::vector<engine::Object> repeated;
    base::Color tint;
    engine::Template rowTemplate;

    // Unlike the order of a Probe, these are required: a scene that lacks "text" fails to load
    // with an error that names the field.
    SCENE_FIELDS(text, probe, rows, repeated, tint, rowTemplate)
};
REGISTER_COMPONENT(Form);

class SceneTest : public support::GameTest {
protected:
    // The list is cleared before building, not after, so the create and enable steps of the new
    // scene stay in it.
    engine::Object Make(std::string_view qml)
    {
        steps.clear();
        return Instantiate("import QtQuick; import Holeshot; " + std::string(qml));
    }

    static std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }
};

TEST_F(SceneTest, EachStepRunsForTheWholeTreeBeforeTheNext)
{
    const auto root = Make(R"(Item { id: a; Script.type: "FrameProbe"
        Item { id: first; Script.type: "Probe"; property int order: -1 }
        Item { id: off; Script.type: "Probe"; visible: false } })");
    // The child goes before its parent because its order is -1. The hidden one is not even
    // created.
    EXPECT_THAT(TakeSteps(), ElementsAre("first create", "a create", "first enable", "a enable"));

    // At this rate one frame holds two physics steps, and both come before the update.
    SetFramesPerSecond(60);
    RunFrames();
    EXPECT_THAT(TakeSteps(), ElementsAre("first start", "a start", "a physics", "a physics",
                                         "a update", "a late"));
    root.SendTriggerEnter(root.Find("first"));
    EXPECT_THAT(TakeSteps(), ElementsAre("a met first"));

    const auto probe = root.Find("off").GetComponent<Probe>();
    // The second call changes nothing: the object is created and enabled once, on its first
    // activation.
    probe->Self().SetActive(true);
    probe->Self().SetActive(true);
    EXPECT_THAT(TakeSteps(), ElementsAre("off create", "off enable"));

    root.Destroy();
    // Destroy disables at once but frees later. Until a frame runs the handle stays valid, yet the
    // trigger sent meanwhile is not noted. "off" was never started, since no frame ran after its
    // activation.
    EXPECT_THAT(TakeSteps(), ElementsAre("first disable", "a disable", "off disable"));
    EXPECT_TRUE(probe);
    root.SendTriggerEnter(root.Find("first"));
    RunFrames();
    // Destruction goes from the parent down and does not follow Order, unlike the disabling before
    // it.
    EXPECT_THAT(TakeSteps(), ElementsAre("a destroy", "first destroy", "off destroy"));
    EXPECT_FALSE(probe || root);
}

TEST_F(SceneTest, ASceneChangesBehindACoverThatTakesNoInputAndSparesWhatWasKept)
{
    LoadScene("Stage/first");
    const auto first = engine::scenes::Root().Find("first").GetComponent<Probe>();
    const auto kept = engine::scenes::Root().Find("kept").GetComponent<Probe>();
    kept->Self().KeepAcrossScenes();
    // Throws away the steps of loading the first scene.
    TakeSteps();
    // Set to something other than 1 to show that a scene change resets the time scale.
    engine::time::SetScale(0.5f);

    // Load returns before the change is done, so the press and the key below arrive while the
    // cover is up.
    engine::scenes::Load("Stage/second");
    PressAt({640, 360});
    SetKey("Space", true);
    RunFrames();
    EXPECT_TRUE(engine::input::Touches().empty());
    EXPECT_FALSE(engine::input::KeyIsDown(engine::input::Key::Space));
    Release();
    SetKey("Space", false);
    EXPECT_THAT(TakeSteps(), testing::IsEmpty()) << "a tap went through the loading screen";
    RunUntil("the new scene", [] { return !engine::scenes::IsLoading(); });
    // The old scene is fully gone before the new one is created. The kept probe notes nothing, as
    // it is neither disabled nor destroyed.
    EXPECT_THAT(TakeSteps(), ElementsAre("first disable", "first destroy", "second create",
                                         "second enable", "second start"));
    EXPECT_FALSE(first);
    EXPECT_TRUE(kept && kept->IsEnabled());
    EXPECT_EQ(engine::time::Scale(), 1);

    Tap("second");
    EXPECT_THAT(TakeSteps(), ElementsAre("second tapped"));
}

TEST_F(SceneTest, RoutinesFollowGameTimeAndEndWhenSwitchedOff)
{
    const auto root = Make(R"(Item { Item { id: a; Script.type: "Probe" } })");
    const auto probe = root.GetComponentInChildren<Probe>();
    RunFrames();
    steps.clear();

    engine::time::SetScale(0.5f);
    probe->StartRoutine(probe->NoteLater());
    // At half speed, 60 frames of the test clock make up the one second that Pause waits: after 59
    // it still waits, and the next frame resumes it.
    RunFrames(59);
    EXPECT_THAT(TakeSteps(), ElementsAre("a waits"));
    RunFrames();
    EXPECT_THAT(TakeSteps(), ElementsAre("a resumed"));

    probe->StartRoutine(probe->NoteLater());
    // Switching off the parent is enough to end the routine, and switching it on again does not
    // revive it: "resumed" never comes, even after 5 seconds.
    root.SetActive(false);
    root.SetActive(true);
    RunSeconds(5);
    EXPECT_THAT(TakeSteps(), ElementsAre("a waits", "a disable", "a enable"));
}

TEST_F(SceneTest, HandlersAndTweensGoWithTheirOwner)
{
    const auto root = Make(R"(Item { signal fired(string note)
        Item { id: a; Script.type: "Probe" } })");
    const auto probe = root.GetComponentInChildren<Probe>();
    // The handler is tied to the probe, so it goes when the probe is destroyed.
    root.Signal<std::string>("fired").Add({probe.Get(), &Probe::Note});
    bool completed = false;
    engine::Tween::To(probe->Self(), "x", 100.0f, 1).SetEase(engine::Ease::Linear).OnComplete([&] {
        completed = true;
    });

    root.Call("fired", "heard");
    EXPECT_EQ(steps.back(), "a heard");
    RunSeconds(0.5f);
    // Linear easing from 0 to 100 in one second is at 50 halfway.
    EXPECT_NEAR(probe->Self().Get<float>("x"), 50, 0.01);

    // The tween is cut off halfway and does not count as completed, although its full second
    // passes below.
    probe->Self().Destroy();
    RunSeconds(1);
    root.Call("fired", "too late");
    EXPECT_EQ(steps.back(), "a destroy");
    EXPECT_FALSE(completed);
}

TEST_F(SceneTest, TheGamesOwnLoopKeepsToTheFrameCap)
{
    constexpr int kCap = 20;
    Make(R"(Item { id: a; Script.type: "FrameProbe" })");
    engine::display::SetFrameCap(kCap);
    RunInRealTime(1);
    const auto frames = std::ranges::count(TakeSteps(), std::string("a update"));
    // One frame more than the cap allows for a frame that falls on the edge of the second.
    EXPECT_LE(frames, kCap + 1);
    EXPECT_GE(frames, 3) << "the loop hardly ran";
}

TEST_F(SceneTest, FieldsAreFilledFromPropertiesAndIds)
{
    // The root is a Text with a text property of its own, yet "text" means the child with that id,
    // both in the field and in the row's label.
    const auto form = Make(R"(Text { Script.type: "Form"
        property var rows: [{label: text, tyre: "Slick"}, {}]
        property color tint: "#ff0000"
        property Component rowTemplate: Item { id: row; Script.type: "Probe" }
        Item { id: text }
        Item { id: probe; Script.type: "FrameProbe"; visible: false }
        Repeater { id: repeated; model: 3; Item {} } })")
                          .GetComponent<Form>();
    EXPECT_EQ(form->text.Name(), "text");
    EXPECT_TRUE(form->probe);
    // The empty second row keeps the defaults: no label, and Street.
    EXPECT_TRUE((form->rows == std::vector<Row>{{form->text, Tyre::Slick}, {}}));
    // A Repeater's id fills a list with the three items it made, not with the Repeater.
    EXPECT_EQ(form->repeated.size(), 3u);
    EXPECT_EQ(form->tint.RgbHex(), "FF0000");

    form->rowTemplate.Instantiate(form->text);
    // The hidden probe noted nothing while the form was built, so these two steps come from the
    // template alone.
    EXPECT_THAT(steps, ElementsAre("row create", "row enable"));
}

TEST_F(SceneTest, LoadErrorsNameTheFileAndTheField)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(Item { Script.type: "Form" })", ".qml:1: field \"text\" of Form"},
        {R"(Item { Script.type: "Form"; Item { id: text } Item { id: probe } })", "with a Probe"},
        {R"(Item { Script.type: "Nothing" })", "\"Nothing\" does not name"},
        {"Item { nonsense: 1 }", "nonsense"},
    };
    for (const auto& [qml, error] : cases) {
        // The matcher runs the call itself to catch what it throws, hence the lambda.
        const auto make = [this, text = qml] { Make(text); };
        EXPECT_THAT(make, testing::ThrowsMessage<base::ContentError>(HasSubstr(error)));
    }
}

TEST_F(SceneTest, TapsReachOperationsUnlessCovered)
{
    const auto root = Make(R"(Item { id: a; Script.type: "Probe"
        MouseArea { id: button; width: 90; height: 90; onClicked: Script.call("Note", "tapped") }
        MouseArea { id: cover; anchors.fill: parent; visible: false } })");
    Tap("button");
    EXPECT_EQ(steps.back(), "a tapped");

    // Outside the 90 by 90 button, and the cover is still hidden, so the touch does not begin over
    // UI.
    PressAt({600, 300});
    Release();
    RunFrames();
    ASSERT_EQ(engine::input::Touches().size(), 1u);
    EXPECT_FALSE(engine::input::Touches()[0].beganOverUi);
    // Press and release came before the same frame, yet the touch is still listed a frame later,
    // as Ended.
    RunFrames();
    EXPECT_EQ(engine::input::Touches()[0].phase, engine::input::TouchPhase::Ended);

    root.Find("cover").SetActive(true);
    EXPECT_THAT([this] { Tap("button"); },
                testing::ThrowsMessage<support::PlayError>(HasSubstr("is covered")));
}

}  // namespace
