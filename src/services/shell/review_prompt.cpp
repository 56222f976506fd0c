#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/view.h"
#include "services/platform.h"

namespace services {
namespace {

/// Notes the player's stars among the analytics, then leads to the store page if there is one.
class ReviewPrompt : public engine::Component {
    void OnBound() override
    {
        closeButton.OnClick().Add({this, [this] { card.Hide(); }});
        sendButton.OnClick().Add({this, &ReviewPrompt::Send});
    }

    void Send()
    {
        Platform::Current().analytics->Send({"Review", {{"Stars", card.Get<int>("stars")}}});
        card.Hide();
        OpenLink(Links().storePage);
    }

    ui::View card;
    ui::Button closeButton;
    ui::Button sendButton;

    SCENE_FIELDS(card, closeButton, sendButton)
};

REGISTER_COMPONENT(ReviewPrompt);

}  // namespace

void RequestReview()
{
    ui::View::Show("Custom", "Review");
}

}  // namespace services
