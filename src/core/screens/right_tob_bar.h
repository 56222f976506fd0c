#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace core {

class RightBarButton;

/// A bar of tabs, each of which opens a screen; one is open at a time, and none at first.
class RightTobBar : public engine::Component {
public:
    void Init(base::Callback<int> customOnClick);
    void InitButtons();
    void OnButtonClicked(int index);

protected:
    void OnEnable() override;

    bool initOnShow = false;
    std::vector<engine::Ref<RightBarButton>> buttons;
    int currentSelected = -1;
    base::Callback<int> CustomOnClick;

private:
    SCENE_FIELDS(buttons)
    OPTIONAL_SCENE_FIELDS(initOnShow)
};

/// The tabs of the friend parties: create and join.
class RightBarMultiplayer : public RightTobBar {
public:
    /// Shows the bar with tab `customPress` open, or none for -1.
    void SetData(int customPress);
    /// Closes the open tab's screen, and the bar.
    void Hide();
};

/// The tabs of the social area.
class RightBarSocial : public RightTobBar {
private:
    void OnStart() override { Init(nullptr); }
};

}  // namespace core
