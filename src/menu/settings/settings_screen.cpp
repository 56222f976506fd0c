/*
 * Lets the player change quality, language, sound, frame rate and units. The controls work on the
 * one Settings object in the profile, reached through Stored(): a handler writes its field there,
 * then calls ApplySettings to put it into effect. Init goes the other way and sets the controls
 * from the stored values, and Hide saves the profile.
 */
#include "core/audio/audio_manager.h"
#include "core/buttons/group_buttons_selector.h"
#include "core/buttons/index_buttons.h"
#include "core/model/brask_colors.h"
#include "core/model/player_settings.h"
#include "core/player/player_manager.h"
#include "core/screens/view_componenet.h"
#include "engine/ui/scroll_view.h"
#include "menu/settings/rating.h"

namespace menu {

using core::Player;

namespace {

constexpr float kHandleMoveSeconds = 0.4f;
constexpr float kHandleColorSeconds = 0.6f;

core::Settings& Stored()
{
    return Player().GetProfile().settings;
}

}  // namespace

/// The switch of one setting. Its handle rests on either side of its parent's origin.
class BraskToggle : public engine::Component {
public:
    NESTED_ENUM(Type, Muisc, Sfx, Fps, Units);

    /// Shows the stored value at once, without writing it.
    void Asign()
    {
        // Setting the toggle without notification keeps OnSwitch from running, which would store
        // and apply the value again and play the click. ShowState then starts its tweens, and
        // completing them at once spares the player any motion on opening.
        const bool on = IsStoredOn();
        Self().As<ui::Toggle>().SetOnWithoutNotify(on);
        ShowState(on);
        move.Complete();
        recolor.Complete();
    }

private:
    void OnBound() override
    {
        // The layout places the handle in its off position, and this has to be read before
        // ShowState first moves it. The on position is the mirror image: -20 when off gives 20
        // when on.
        handlePosition = handleRectTransform.Get<float>("x");
        Self().As<ui::Toggle>().OnValueChanged().Add({this, &BraskToggle::OnSwitch});
    }

    bool IsStoredOn() const
    {
        switch (type) {
            case Type::Muisc:
                return Stored().music;
            case Type::Sfx:
                return Stored().sfx;
            case Type::Fps:
                return Stored().fps30;
            case Type::Units:
                return Stored().unit == core::Unit::Metric;
        }
        // Reached when `type` holds a value outside the enum.
        return false;
    }

    void OnSwitch(bool on)
    {
        switch (type) {
            case Type::Muisc:
                // The assignment stores the new value and passes it on in one step.
                core::Audio().PlayBackgroundSound(Stored().music = on);
                break;
            case Type::Sfx:
                Stored().sfx = on;
                break;
            case Type::Fps:
                Stored().fps30 = on;
                break;
            case Type::Units:
                Stored().unit = on ? core::Unit::Metric : core::Unit::Imperial;
                break;
        }
        Player().ApplySettings();
        ShowState(on);
        // Played after ApplySettings, so the click comes under the settings just chosen.
        core::Audio().PlaySFX(core::SFXType::ClickNormal);
    }

    void ShowState(bool on)
    {
        // The word changes when the handle arrives, so the old one stays visible during the move.
        const auto showWord = [this, on] {
            onObj.SetActive(on);
            offObj.SetActive(!on);
        };
        // Stops a move still under way, so that two quick switches do not pull the handle to both
        // sides.
        move.Kill();
        move = engine::Tween::To(handleRectTransform, "x", on ? -handlePosition : handlePosition,
                                 kHandleMoveSeconds)
                   .SetEase(engine::Ease::InOutBack)
                   .OnComplete({this, showWord});
        // Toggles with changeColor off keep the handle's colour from the layout.
        if (!changeColor) return;
        using core::BraskColors;
        const auto color = on ? BraskColors::toggleActiveColor : BraskColors::toggleInactiveColor;
        recolor.Kill();
        recolor = engine::Tween::To(handleImage, "color", color, kHandleColorSeconds);
    }

    engine::Object handleRectTransform;
    engine::Object handleImage;
    engine::Object onObj;
    engine::Object offObj;
    bool changeColor = true;
    Type type = Type::Muisc;
    float handlePosition = 0;  ///< While off.
    engine::Tween move;
    engine::Tween recolor;

    SCENE_FIELDS(handleRectTransform, handleImage, onObj, offObj, changeColor, type)
};

// Adds nothing to its base; it gives the language buttons a component type of their own.
class LanguageButton : public core::ButtonSelectRaceProperties {};

/// Graphics, language, sound and units. A change applies at once and is saved on closing.
class SettingsScreen : public core::ViewComponenet {
public:
    using ViewComponenet::Hide;

    void Init() override
    {
        qulityButtons->SetData({this, &SettingsScreen::OnQualityChosen},
                               static_cast<int>(Stored().quality));
        // A button's index is its Language value, cast back in OnLanguageChosen, so the buttons
        // must stand in the order of the enum.
        for (int i = 0; i < std::ssize(languageButtons); ++i) {
            languageButtons[i]->SetData(i, {this, &SettingsScreen::OnLanguageChosen});
        }
        ShowLanguage();
        for (const auto& toggle : settingsToggles)
            toggle->Asign();
    }

    void Hide() override
    {
        ViewComponenet::Hide();
        Player().Save({"Profile"});
    }

private:
    void OnEnable() override
    {
        // The lambda has no object of its own to tie it down, so WhileEnabled() limits the
        // listener to the time the screen is enabled.
        rateButton->AddListener({WhileEnabled(), [] { RateTheGame(); }});
        // Brings the current language into view. A stored language without a button makes `at`
        // throw.
        languageScrollRect.CenterOn(languageButtons.at(base::Index(Stored().language))->Self());
    }

    void OnQualityChosen(int index)
    {
        Stored().quality = static_cast<core::QualityType>(index);
        Player().ApplySettings();
    }

    void OnLanguageChosen(int index)
    {
        Stored().language = static_cast<core::Language>(index);
        Player().ApplySettings();
        ShowLanguage();
    }

    void ShowLanguage()
    {
        // Goes over all the buttons, so the one chosen before loses its highlight as the new one
        // gains it.
        for (int i = 0; i < std::ssize(languageButtons); ++i) {
            languageButtons[i]->ChangeTextColor(i == static_cast<int>(Stored().language));
        }
    }

    ui::ScrollView languageScrollRect;
    engine::Ref<core::BraskButton> rateButton;
    std::vector<engine::Ref<BraskToggle>> settingsToggles;
    std::vector<engine::Ref<LanguageButton>> languageButtons;  ///< By `Language`.
    engine::Ref<core::GroupButtonsSelector> qulityButtons;     ///< By `QualityType`.

    SCENE_FIELDS(languageScrollRect, rateButton, settingsToggles, languageButtons, qulityButtons)
};

REGISTER_COMPONENT(BraskToggle);
REGISTER_COMPONENT(LanguageButton);
REGISTER_COMPONENT(SettingsScreen);

}  // namespace menu
