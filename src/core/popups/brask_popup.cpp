/*
 * Fills the texts of a character popup and wires the buttons of its OK variant. Both SetData
 * overloads of SamplePopup end in the one that stores an action, and a press runs whatever was
 * stored last.
 */
#include "core/popups/brask_popup.h"

namespace core {

REGISTER_COMPONENT(BraskPopup);
REGISTER_COMPONENT(SamplePopup);

void BraskPopup::SetData(std::string_view title, std::string_view question,
                         CharacterNames characterName)
{
    titleText.SetText(title);
    questionText.SetText(question);
    characterStatsText.SetText(GetCharacterStats(characterName));
    characterNameText.SetText(base::EnumName(characterName));
}

std::string_view BraskPopup::GetCharacterStats(CharacterNames name)
{
    // Vez gives "Manager"; other values give an empty text.
    return name == CharacterNames::Vez ? "Manager" : "";
}

void SamplePopup::OnEnable()
{
    okButton->Listen(this, &SamplePopup::OnOkButtonClicked);
    // Closing counts as OK: both buttons run the same stored action.
    closeButton->Listen(this, &SamplePopup::OnOkButtonClicked);
}

void SamplePopup::SetData(base::Callback<> action, std::string_view info)
{
    onClick = std::move(action);
    infoText.SetText(info);
    Show();
}

void SamplePopup::SetData(std::string_view info, std::string_view title)
{
    titleText.SetText(title);
    SetData({this, [this] { Hide(); }}, info);
}

}  // namespace core
