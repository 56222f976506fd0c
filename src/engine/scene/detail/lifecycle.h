#pragma once

#include <vector>

#include <QPointer>

#include "engine/scene/component.h"

namespace engine::detail {

/// Creates the components that QML names and takes them through their steps.
class Lifecycle {
public:
    using Components = std::vector<Ref<Component>>;

    Lifecycle();
    ~Lifecycle();
    static Lifecycle& Get();

    /// QML has named components for this object; the next Adopt creates them.
    void Announce(QObject* object);
    /// Creates, binds and enables the announced components, those under `root` first. Throws
    /// base::ContentError for an unknown class or an unbound field.
    void Adopt(QObject* root);
    void Attach(QObject* object, std::unique_ptr<Component> component);

    /// Changes whether a tree is shown, then enables and disables its components to match.
    void Switch(QObject* root, const std::function<void()>& change);
    void Refresh(Components components);

    void Doom(QObject* object);
    /// Runs the last steps of a tree's components and empties its handles, but does not delete it.
    void ReleaseTree(QObject* root);
    void Retire(std::vector<std::unique_ptr<Component>> components);

    /// Catches up with what QML has created, shown or hidden by itself, and runs the start steps.
    void BeginFrame();
    void PhysicsStep() { RunStep(&Component::OnPhysicsStep); }
    void Update() { RunStep(&Component::OnUpdate); }
    void LateUpdate() { RunStep(&Component::OnLateUpdate); }
    void Pause(bool paused);
    /// Destroys the doomed objects.
    void EndFrame();

    static Components ComponentsInTree(QObject* root);

private:
    Components CreateComponents(QObject* object);
    Ref<Component> Add(QObject* object, std::unique_ptr<Component> component);
    static void WatchVisibility(QObject* object);
    static void BindFields(Component& component);
    static bool ShouldBeEnabled(const Ref<Component>& component);
    static void SortByOrder(Components& components);
    void Disable(Component& component);
    void End(Component& component);
    void StartWaiting();
    void RunStep(void (Component::*step)());
    const Components& Running();

    std::vector<QPointer<QObject>> announced;
    Components all;
    Components waitingToStart;
    Components running;  ///< The started and enabled ones in step order, unless `runningIsStale`.
    bool runningIsStale = false;
    int switchDepth = 0;
    bool switchedByQml = false;
    std::vector<Object> doomed;
    std::vector<std::unique_ptr<Component>> retired;  ///< May still be on the call stack.
};

}  // namespace engine::detail
