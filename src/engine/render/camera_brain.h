#pragma once

#include "engine/render/camera_pose.h"
#include "engine/render/node.h"
#include "engine/scene/component.h"

namespace engine {

class VirtualCamera;

/// Moves a viewport's real camera to the leading VirtualCamera, and blends when another takes over.
/// Of equal priorities, the one switched on last leads.
class CameraBrain : public Component {
public:
    enum class Timing { Frame, PhysicsStep };

    /// For cameras that name no blend of their own; 0 cuts.
    void SetDefaultBlend(float seconds) { defaultBlendSeconds = seconds; }
    /// Which clock the blends keep. The picture itself is placed once a frame either way.
    void SetTiming(Timing newTiming) { timing = newTiming; }

    Ref<VirtualCamera> LiveCamera() const;
    bool IsBlending() const { return layers.size() > 1; }
    /// The real camera.
    const Node& Output() const { return output; }
    /// Where the real camera is put in this frame, once every camera has moved.
    const CameraPose& Shown() const { return shown; }

private:
    friend class VirtualCamera;

    struct Candidate {
        Ref<VirtualCamera> camera;
        bool active = false;
    };

    /// A camera that fades in over the layers before it. Those keep moving until it hides them.
    struct Layer {
        Ref<VirtualCamera> camera;
        float blendSeconds = 0;
        float elapsed = 0;
        CameraPose pose;

        float Share() const;
    };

    void Add(VirtualCamera* camera) { candidates.push_back({camera}); }
    Ref<VirtualCamera> Leader();
    void GoLive(const Ref<VirtualCamera>& camera);
    void AdvanceBlends(float seconds);
    CameraPose Compose(float seconds);

    void OnPhysicsStep() override;
    void OnLateUpdate() override;
    /// After everything that moves a target.
    int Order() const override { return 1000; }

    Node output;
    float defaultBlendSeconds = 0;
    Timing timing = Timing::Frame;
    std::vector<Candidate> candidates;  ///< In the order in which they were last switched on.
    std::vector<Layer> layers;
    CameraPose shown;

    SCENE_FIELDS(output, defaultBlendSeconds)
};

}  // namespace engine
