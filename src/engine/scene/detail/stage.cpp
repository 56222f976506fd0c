#include "engine/scene/detail/stage.h"

#include <QQmlEngine>
#include <QQuickItem>

#include "engine/host/allocator.h"
#include "engine/host/guarded.h"
#include "engine/scene/detail/lifecycle.h"
#include "engine/scene/template.h"

namespace engine::detail {
namespace {

/// Lets the loading screen be drawn before the load stalls the frame loop.
constexpr int kFramesBeforeLoad = 2;
/// Lets the new scene lay itself out and compile its shaders unseen.
constexpr int kFramesAfterLoad = 4;

constexpr std::string_view kLayers = R"(
    import QtQuick
    Item {
        property Component sceneHolder: Item { anchors.fill: parent }
        anchors.fill: parent
        Item { id: sceneLayer; anchors.fill: parent }
        Item { id: persistentLayer; anchors.fill: parent }
    })";

Stage* current = nullptr;

}  // namespace

Stage::Stage(QQmlEngine& qml, QQuickItem& parent) : qml(qml)
{
    current = this;
    root = Template::FromText(kLayers).Instantiate(Object(&parent));
    sceneLayer = root.Find("sceneLayer");
    persistentLayer = root.Find("persistentLayer");
}

Stage::~Stage()
{
    Unload();
    root.Destroy();
    Lifecycle::Get().EndFrame();
    current = nullptr;
}

Stage& Stage::Get()
{
    if (!current) throw std::logic_error("the engine is not running");
    return *current;
}

void Stage::Request(std::string_view name, bool covered)
{
    if (requested) return;
    requested = name;
    replaceIn = covered ? kFramesBeforeLoad : 0;
    if (covered) Cover();
}

void Stage::Cover()
{
    if (const Template screen = cover ? Template() : Template::Find("LoadingScreen")) {
        cover = screen.FillingParent().Instantiate(root);
    }
    cover.Set("progress", 0.3);
    cover.SetActive(true);
}

void Stage::Keep(const Object& object)
{
    for (Object above = object; above; above = above.Parent()) {
        if (above == persistentLayer) return;
    }
    sceneGaveObjects = true;
    object.SetParent(persistentLayer);
}

void Stage::Advance()
{
    if (requested) {
        if (replaceIn-- > 0) return;
        uncoverIn = cover.ActiveSelf() ? kFramesAfterLoad : 0;
        Guarded([this] { Replace(*std::exchange(requested, std::nullopt)); });
    }
    if (requested || !uncoverIn || (*uncoverIn)-- > 0) return;
    uncoverIn.reset();
    cover.SetActive(false);
    Guarded([this] { revealed(); });
}

void Stage::Unload()
{
    if (std::exchange(sceneGaveObjects, false)) {
        // The bindings of kept objects live in their scene's context, which ends with its root.
        QObject* native = scene.Native();
        scene.SetActive(false);
        Lifecycle::Get().ReleaseTree(native);
        qobject_cast<QQuickItem*>(native)->setParentItem(nullptr);
    }
    scene.Destroy();
    Lifecycle::Get().EndFrame();
}

void Stage::Replace(std::string name)
{
    Unload();
    qml.collectGarbage();
    allocator::ReturnUnusedMemory();
    time::SetScale(1);
    sceneName = std::move(name);

    // The scene's first steps may already ask for its root, so that exists before they run.
    scene = root.Get<Template>("sceneHolder").Instantiate(sceneLayer);
    Template::Load(sceneName).FillingParent().Instantiate(scene);
    Lifecycle::Get().BeginFrame();
    cover.Set("progress", 1);
    loaded();
}

}  // namespace engine::detail
