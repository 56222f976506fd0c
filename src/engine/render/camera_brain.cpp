/*
 * Picks the leading camera among the candidates and eases the real camera over to it. Once a
 * frame, the late update finds the leader, stacks a layer for it unless it is on top already, and
 * mixes the poses of the layers from the bottom up. The layers age there too, or in the physics
 * steps if the blends keep that clock.
 */
#include "engine/render/camera_brain.h"

#include <algorithm>

#include "engine/render/virtual_camera.h"

namespace engine {

REGISTER_COMPONENT(CameraBrain);

float CameraBrain::Layer::Share() const
{
    // A blend of 0 s is complete at once, which also keeps smoothstep from two equal edges.
    return elapsed >= blendSeconds ? 1 : glm::smoothstep(0.f, blendSeconds, elapsed);
}

Ref<VirtualCamera> CameraBrain::LiveCamera() const
{
    return layers.empty() ? Ref<VirtualCamera>() : layers.back().camera;
}

Ref<VirtualCamera> CameraBrain::Leader()
{
    std::erase_if(candidates, [](const Candidate& each) { return !each.camera; });
    // Sorts by the flags of the previous call, so a camera just switched on stands behind those
    // that were on already, and the >= below lets it win a tie.
    std::stable_partition(candidates.begin(), candidates.end(),
                          [](const Candidate& each) { return each.active; });
    Ref<VirtualCamera> leader;
    for (Candidate& each : candidates) {
        each.active = each.camera->IsActive();
        if (each.active && (!leader || each.camera->Priority() >= leader->Priority()))
            leader = each.camera;
    }
    return leader;
}

void CameraBrain::GoLive(const Ref<VirtualCamera>& camera)
{
    const float own = camera->Self().Get<float>("blendSeconds");
    // The first camera has nothing to blend from, so it cuts. A negative time of its own stands
    // for the default.
    const float seconds = layers.empty() ? 0 : own >= 0 ? own : defaultBlendSeconds;
    if (std::ranges::count(layers, camera, &Layer::camera) == 0) camera->Wake();
    layers.push_back({camera, seconds});
}

void CameraBrain::AdvanceBlends(float seconds)
{
    for (Layer& layer : layers)
        layer.elapsed += seconds;
}

CameraPose CameraBrain::Compose(float seconds)
{
    // The topmost complete layer hides those below it and becomes the new bottom. Needs at least
    // one layer, or the unsigned index would wrap.
    for (size_t i = layers.size() - 1; i > 0; --i) {
        if (layers[i].Share() < 1) continue;
        layers.erase(layers.begin(), layers.begin() + ptrdiff_t(i));
        break;
    }
    CameraPose pose;
    for (auto layer = layers.begin(); layer != layers.end(); ++layer) {
        // A camera that comes back in mid-blend is there twice, but moves only once.
        const auto first = std::ranges::find(layers, layer->camera, &Layer::camera);
        // A layer whose camera is gone keeps its last pose, so the blend carries on from there.
        if (layer->camera)
            layer->pose = first == layer ? layer->camera->Advance(seconds) : first->pose;
        pose = Mix(pose, layer->pose, layer->Share());
    }
    return pose;
}

void CameraBrain::OnPhysicsStep()
{
    if (timing == Timing::PhysicsStep) AdvanceBlends(time::kPhysicsStep);
}

void CameraBrain::OnLateUpdate()
{
    if (const auto leader = Leader(); leader && leader != LiveCamera()) GoLive(leader);
    if (layers.empty()) return;
    if (timing == Timing::Frame) AdvanceBlends(time::Delta());
    shown = Compose(time::Delta());
    output.SetPosition(shown.position);
    output.SetRotation(shown.rotation);
    output.Set("framing", shown.fieldOfView);
}

}  // namespace engine
