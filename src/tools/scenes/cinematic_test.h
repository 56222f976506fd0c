#pragma once

#include <vector>

#include "engine/render/node.h"
#include "engine/render/timeline.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"

namespace cars {
class VehicleController;
}

namespace race {
class AvatarInteraction;
}

namespace tools {

/// A scene for trying out a race's cinematics: two racers and more test cars, a timeline with its
/// shots, a finish line that can be moved, two cameras and four dialog bubbles.
class Test : public engine::Component {
public:
    static Test* Instance() { return instance; }

    void MoveFinishLine(int index);
    /// Launches the two racers and plays the timeline.
    void StartCinmeatic();
    void StartCinmeaticV2() { StartCinmeatic(); }
    /// Launches every test car.
    void MoveCar();
    void ShowAnim();
    void HideAnim();
    /// Over to the first camera.
    void MoveCamera();
    /// The first camera stops looking at its target.
    void MoveBack();
    void StartDialog();
    /// Plays the timeline after `timeLineDelay`.
    void TimeLineDelay();

private:
    void OnCreate() override { instance = this; }
    void OnDestroy() override;
    void OnUpdate() override;

    void LaunchRacers();
    engine::Routine RunDialogs();
    engine::Routine PlayLater();

    static Test* instance;

    std::vector<engine::Ref<cars::VehicleController>> testCars;  ///< The first two race.
    engine::Timeline timeline;
    ui::Image roundImage;
    float timeLineDelay = 0;  ///< s.
    engine::Ref<engine::VirtualCamera> vc;
    engine::Ref<engine::VirtualCamera> vc2;
    std::vector<engine::Node> finishTransforms;
    engine::Node finishLine;
    std::vector<engine::Ref<race::AvatarInteraction>> dialogs;

    engine::Tween filling;
    engine::RoutineHandle dialog;

    SCENE_FIELDS(testCars, timeline, roundImage, timeLineDelay, vc, vc2, finishTransforms,
                 finishLine, dialogs)
    SCENE_OPERATIONS(MoveFinishLine, StartCinmeatic, StartCinmeaticV2, MoveCar, ShowAnim, HideAnim,
                     MoveCamera, MoveBack, StartDialog, TimeLineDelay)
};

}  // namespace tools
