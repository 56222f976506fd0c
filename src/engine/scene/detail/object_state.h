#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine::detail {

/// What the engine keeps beside a QML object. Handles share it, so it outlives the object.
struct ObjectState : base::Owner {
    /// Made on first use.
    static std::shared_ptr<ObjectState> Of(QObject* native);
    /// Null for an object that never needed one.
    static ObjectState* Find(QObject* native);

    /// Runs the components' last steps and empties every handle.
    void Release();

    QObject* native = nullptr;
    bool doomed = false;  ///< To be destroyed at the end of the frame.
    std::vector<std::unique_ptr<Component>> components;
    std::map<std::string, std::shared_ptr<void>, std::less<>> events;  ///< By signal name.
};

}  // namespace engine::detail
