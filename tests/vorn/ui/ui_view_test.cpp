/*
 * Exercises the static functions of UIView that show, hide and find windows by template path. The
 * two providers make templates in code: empty windows named after the last part of their path, and
 * scenes with or without a canvas of their own. The tests start from the plain scene and compare
 * object handles, child order or properties.
 */
#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "support/game_test.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

const engine::TemplateProvider windows("TestWindows/", [](std::string_view name) {
    return engine::Template::FromText("import QtQuick; Item {}")
        .With("objectName", std::string(name));
});

const engine::TemplateProvider scenes("WindowScenes/", [](std::string_view name) {
    if (name == "WithCanvas") {
        return engine::Template::FromText(R"(import QtQuick
            Item { Item { objectName: "sceneCanvas"; Script.type: "CanvasRoot" } })");
    }
    return engine::Template::FromText("import QtQuick; Item {}");
});

std::vector<std::string> Names(const std::vector<engine::Object>& objects)
{
    std::vector<std::string> names;
    for (const auto& object : objects)
        names.push_back(object.Name());
    return names;
}

class WindowManager : public support::GameTest {
protected:
    void SetUp() override { LoadScene("WindowScenes/Plain"); }
};

TEST_F(WindowManager, KeepsOneCopyOfEachWindowAndDrawsTheLastShownInFront)
{
    const engine::Object a = UIView::ShowWindow("TestWindows/a");
    const engine::Object b = UIView::ShowWindow("TestWindows/b");
    EXPECT_THAT(Names(UIView::RootCanvas().Children()), testing::ElementsAre("a", "b"));

    // Showing `a` again must return the same object and move it after `b` in the child list, the
    // last child being the one drawn in front.
    EXPECT_EQ(UIView::ShowWindow("TestWindows/a"), a);
    EXPECT_THAT(Names(UIView::RootCanvas().Children()), testing::ElementsAre("b", "a"));
    EXPECT_EQ(UIView::GetInstance("TestWindows/b"), b);
}

TEST_F(WindowManager, HiddenWindowsKeepTheirCopyUntilShownAgain)
{
    const engine::Object a = UIView::ShowWindow("TestWindows/a");
    const engine::Object b = UIView::ShowWindow("TestWindows/b");
    // Marks this copy: one made afresh from the template would not have 0.5.
    a.Set("opacity", 0.5);
    UIView::HideAll();
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_FALSE(b.ActiveSelf());

    a.SetActive(false);  // A window that closes itself.
    EXPECT_EQ(UIView::ShowWindow("TestWindows/a"), a);
    EXPECT_TRUE(a.ActiveSelf());
    EXPECT_EQ(a.Get<double>("opacity"), 0.5);
}

TEST_F(WindowManager, AskingOrHidingAWindowNeverShownMakesNothing)
{
    // Hiding comes first, so the lookup and the empty canvas also show that it made no window.
    UIView::HideWindow("TestWindows/a");
    EXPECT_FALSE(UIView::GetInstance("TestWindows/a"));
    EXPECT_THAT(UIView::RootCanvas().Children(), testing::IsEmpty());
}

TEST_F(WindowManager, UsesTheScenesOwnCanvasAndStartsAfreshAfterASceneLoad)
{
    const engine::Object first = UIView::ShowWindow("TestWindows/a");
    LoadScene("WindowScenes/WithCanvas");
    // The handle turns empty because the window went with the old scene, so the next call has to
    // make a new copy.
    EXPECT_FALSE(first);

    const engine::Object again = UIView::ShowWindow("TestWindows/a");
    EXPECT_EQ(again.Parent().Name(), "sceneCanvas");
}

}  // namespace
}  // namespace vorn
