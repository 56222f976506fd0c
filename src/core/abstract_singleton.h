#pragma once

#include "engine/scene/component.h"

namespace core {

/// The base of a manager of which one lives at a time. A second destroys its own object.
template <class T>
class AbstractSingleton : public engine::Component {
public:
    /// Null while none lives.
    static T* Instance() { return _instnace.Get(); }

    /// For callers that cannot go on without one; throws while none lives.
    static T& Required() { return *_instnace; }

protected:
    /// Takes the place of OnCreate, and runs only for the one that becomes the instance.
    virtual void OnRegistered() {}

private:
    void OnCreate() final
    {
        if (_instnace) {
            Self().Destroy();
            return;
        }
        _instnace = static_cast<T*>(this);
        if (dontDestroyOnLoad) Self().KeepAcrossScenes();
        OnRegistered();
    }

    static inline engine::Ref<T> _instnace;
    bool dontDestroyOnLoad = false;

    OPTIONAL_SCENE_FIELDS(dontDestroyOnLoad)
};

}  // namespace core
