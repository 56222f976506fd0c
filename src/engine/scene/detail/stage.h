#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "engine/scene/object.h"

class QQmlEngine;
class QQuickItem;

namespace engine::detail {

/// The layers of the window (scene, kept objects, loading screen) and the change of scenes.
class Stage {
public:
    Stage(QQmlEngine& qml, QQuickItem& parent);
    ~Stage();
    static Stage& Get();

    QQmlEngine& Qml() { return qml; }

    void Request(std::string_view name, bool covered);
    bool IsLoading() const { return requested || uncoverIn; }
    void Keep(const Object& object);
    /// Moves a scene change on by one frame.
    void Advance();

    Object root;
    Object persistentLayer;
    Object scene;
    std::string sceneName;
    base::Event<> loaded;
    base::Event<> revealed;

private:
    void Cover();
    void Unload();
    void Replace(std::string name);

    QQmlEngine& qml;
    Object sceneLayer;
    Object cover;
    std::optional<std::string> requested;
    int replaceIn = 0;             ///< Frames.
    std::optional<int> uncoverIn;  ///< Frames.
    bool sceneGaveObjects = false;
};

}  // namespace engine::detail
