/*
 * Checks at intervals whether a banner is due and wires its button to the matching action. The
 * free loot box goes first and is offered only while the home tab is active; otherwise the Discord
 * invitation gets its turn, and neither comes before the tutorial is complete. SetData fills the
 * banner from a table, and OnClick reports the click, plays the banner out and runs the handler
 * from the same table row.
 */
#include "core/ads/ads_manager.h"
#include "core/analytics/services_manager.h"
#include "core/decorations/custom_motion_title.h"
#include "core/model/brask_colors.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "garage/loot/loot_box_manager.h"
#include "menu/model/free_loot_box.h"
#include "menu/model/views.h"
#include "menu/popups/loot_box_popups.h"
#include "menu/tabs/main_home_screen.h"
#include "services/platform.h"

namespace menu {

using core::AnalyticsName;
using core::BraskColors;
using core::Player;
using core::Views;

namespace {

constexpr float kCheckSeconds = 60;
/// An app that takes a link pauses the game within this time.
constexpr float kAppAnswerSeconds = 1;

bool IsFreeLootBoxDue()
{
    return SecondsUntilFreeLootBox() <= 0;
}

}  // namespace

/// Once a minute, slides in a banner for the free loot box or for the players' chat server.
class MotionTitleManager : public engine::Component {
public:
    // The order is also the index into kBanners and sprites, so all three have to change together.
    NESTED_ENUM(Type, Lootbox, Discord, LuckyWheel);

private:
    struct Banner {
        std::string_view text;
        base::Color color;
        AnalyticsName analytics;
        void (MotionTitleManager::*onClick)();
    };

    // The argument is ignored: any call sets the flag, and OpenApp clears it just before it opens
    // the link.
    void OnApplicationPause(bool) override { leftApp = true; }

    void OnUpdate() override
    {
        time += engine::time::Delta();
        if (time < kCheckSeconds) return;
        time = 0;
        CheckMotionTitle();
    }

    void CheckMotionTitle()
    {
        if (Player().GetProfile().tutorialComplete && !CheckFreeLootBox()) CheckDiscord();
    }

    bool CheckFreeLootBox()
    {
        if (!IsFreeLootBoxDue() || !Views().GetView(menu::views::Main_Home)->IsActive())
            return false;
        SetData(Type::Lootbox);
        return true;
    }

    /// The invitation comes once, and counts as joining.
    void CheckDiscord()
    {
        // std::exchange tests and sets the flag in one go, and the save follows before the banner
        // appears, so an invitation that the player ignores does not return.
        if (std::exchange(Player().GetProfile().joinDiscord, true)) return;
        Player().UpdateJobs(JobsType::JoinDiscord);
        Player().Save({"Profile", "Jobs"});
        SetData(Type::Discord);
    }

    void SetData(Type type)
    {
        // Static storage matters here: the listener keeps a reference to its row after SetData has
        // returned.
        static constexpr Banner kBanners[] = {
            {"open free common lootbox", BraskColors::MOTION_TITLE_LOOTBOX,
             AnalyticsName::PromotionLootbox, &MotionTitleManager::OpenLootBoxButtonClicked},
            {"Join the community on Discord", BraskColors::MOTION_TITLE_DISCORD,
             AnalyticsName::PromotionDiscord, &MotionTitleManager::OpenDiscordButtonClicked},
            {"try your luck and spin the wheel", BraskColors::MOTION_TITLE_LUCKY_WHEEL,
             AnalyticsName::PromotionLuckyWheel, &MotionTitleManager::OnLuckyWheelButtonClicked},
        };
        const Banner& banner = kBanners[static_cast<int>(type)];
        image.SetSprite(sprites.at(static_cast<int>(type)));
        text.SetText(banner.text);
        motionTitle->Self().Set("accent", banner.color);
        // The same banner can come round again a minute later; without this, listeners would pile
        // up and one tap would run several.
        button->RemoveAllListener();
        button->AddListener({this, [this, &banner] { OnClick(banner); }});
        motionTitle->Play();
    }

    void OnClick(const Banner& banner)
    {
        core::ServicesManager::SendAnalytics(banner.analytics,
                                             {{core::AnalyticsParameterName::PromotionClick, 1}});
        // A second tap while the banner plays out finds no listener. The row itself is static, so
        // it outlives the listener that passed it in.
        button->RemoveAllListener();
        motionTitle->PlayOut();
        (this->*banner.onClick)();
    }

    void OpenLootBoxButtonClicked()
    {
        // The banner may have been up for a while and the box taken in the store meanwhile, so the
        // check is repeated before an ad is shown.
        if (!IsFreeLootBoxDue()) return;
        core::Ads().ShowRewardedAds({this, &MotionTitleManager::OnCompleteWatchAd});
    }

    void OnCompleteWatchAd()
    {
        using garage::LootBoxType;
        RestartFreeLootBoxWait();
        Views()
            .GetView<OpenLootBoxPopup>(menu::views::OpenLootBoxPopup)
            ->SetData(garage::LootBoxManager::Required().OpenLootBox(LootBoxType::Uncommon),
                      LootBoxType::Common);
        // The store shares the timer, and may have been opened while the banner was up.
        Views().GetView(menu::views::Main_Store)->Init();
    }

    void OpenDiscordButtonClicked() { StartRoutine(OpenApp()); }

    engine::Routine OpenApp()
    {
        leftApp = false;
        services::OpenLink(services::Links().discordApp);
        co_await engine::RealSeconds(kAppAnswerSeconds);
        // If nothing paused the game during the wait, no app is taken to have answered and the web
        // link opens instead.
        if (!leftApp) services::OpenLink(services::Links().discordWeb);
    }

    void OnLuckyWheelButtonClicked()
    {
        Views().GetView<MainHomeScreen>(menu::views::Main_Home)->OnLuckyWheelButtonClicked();
    }

    ui::Text text;
    ui::Image image;
    engine::Ref<core::CustomMotionTitle> motionTitle;
    engine::Ref<core::BraskButton> button;
    std::array<ui::Sprite, 3> sprites;  ///< By `Type`.
    bool leftApp = false;
    float time = 0;  ///< Seconds since the last check.

    SCENE_FIELDS(text, image, motionTitle, button, sprites)
};

REGISTER_COMPONENT(MotionTitleManager);

}  // namespace menu
