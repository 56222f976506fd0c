/*
 * Lists the quests as rows and pays out their rewards. The screen creates one row for each quest
 * on its first Init and refreshes the rows on each Init; a row takes its goals from JobsData and
 * its progress from the player's record. A claim from a row's own button or from the claim-all
 * button goes through JobsHolder::Claim, and CheckCalimAllButton has to follow it, to bring the
 * hub's flag, the claim-all button and the rank display up to date.
 */
#include "base/number_format.h"
#include "core/model/player_settings.h"
#include "core/player/player_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "menu/bars/main_top_bar.h"
#include "menu/hub/main_manager.h"
#include "menu/quests/player_rank_holder.h"

namespace menu {

using core::Player;

namespace {

// Distances are kept in miles; this factor is applied just before they are shown to a player who
// uses metric units.
constexpr double kKilometresPerMile = 1.6;

/// Distances are sums of single-precision fractions, whose last digits mean nothing.
std::string FormatCount(double count)
{
    return base::FormatGeneral(static_cast<float>(count));
}

}  // namespace

/// The row of one quest.
class JobsHolder : public engine::Component {
public:
    // Has to run before the other methods, since they read `data`. The row keeps a pointer, so the
    // quest must outlive it. Claim is added ahead of onClaimed, whose check needs the state after
    // the claim.
    void SetData(const JobsData::Helper& quest, base::Callback<> onClaimed)
    {
        data = &quest;
        claimButton->AddListener({this, &JobsHolder::Claim});
        claimButton->AddListener(std::move(onClaimed));
    }

    bool CanClaim() const { return Record().needToClaim; }

    void Refresh()
    {
        const JobsDataPlayer& record = Record();
        const bool finished = data->IsFinished(record.level);
        // The index stops at the last level: with five levels, a record at level 5 reads the goal
        // of level 4. A finished quest then shows that goal as its progress too, which fills the
        // bar.
        const double goal = data->Goal(std::min(record.level, data->numberOfLevels - 1));
        ShowProgress(finished ? goal : record.progress, goal);
        claimButton->MakeInteractable(record.needToClaim);
        rewardAndClaimParent.SetActive(!finished);
        finishAllObj.SetActive(finished);
        braskCoinsText.SetText(std::to_string(data->BraskCoinsReward(record.level)));
        rankPointsText.SetText(std::to_string(data->RankPointsReward(record.level)));
    }

    void Claim()
    {
        // Level, reward and balance are read before ClaimJobs pays out, so the top bar counts from
        // the old balance, for example from 100 to 150 for a reward of 50.
        const int level = Record().level;
        const int braskCoinsReward = data->BraskCoinsReward(level);
        const double balance = Player().BraskCoinsAmonut();
        MainTopBar::Get().BraskCoinsCounting().StartCount(balance, balance + braskCoinsReward);
        Player().ClaimJobs(data->type, braskCoinsReward, data->RankPointsReward(level));
        Refresh();
    }

private:
    const JobsDataPlayer& Record() const { return Player().GetJobsDataPlayer(data->type); }

    void ShowProgress(double progress, double goal)
    {
        // Needs no unit conversion, which would scale both numbers alike: 2.5 of 10 miles fills a
        // quarter of the bar, just as 4 of 16 km would.
        progressBar.SetFill(static_cast<float>(progress / goal));
        std::string_view suffix = data->suffix;
        if (data->type == JobsType::DistanceDriven) {
            const bool metric = Player().GetUnit() == core::Unit::Metric;
            suffix = metric ? "km" : "miles";
            progress *= metric ? kKilometresPerMile : 1;
            goal *= metric ? kKilometresPerMile : 1;
        }
        descriptionText.SetText(
            data->type == JobsType::JoinDiscord
                ? "Join Discord"
                : fmt::format("{} {} {}", data->prefix, FormatCount(goal), suffix));
        completedText.SetText(
            fmt::format("You have completed: {}/{}", FormatCount(progress), FormatCount(goal)));
    }

    ui::Text descriptionText;
    ui::Text completedText;
    ui::Text braskCoinsText;
    ui::Text rankPointsText;
    ui::Image progressBar;
    engine::Ref<core::BraskButton> claimButton;
    engine::Object rewardAndClaimParent;
    engine::Object finishAllObj;
    const JobsData::Helper* data = nullptr;

    SCENE_FIELDS(descriptionText, completedText, braskCoinsText, rankPointsText, progressBar,
                 claimButton, rewardAndClaimParent, finishAllObj)
};

/// Every quest with its progress and reward, beside the player's rank.
class JobsScreen : public core::ViewComponenet {
public:
    void Init() override
    {
        if (holders.empty()) CreateRows();
        for (const auto& holder : holders)
            holder->Refresh();
        CheckCalimAllButton();
    }

private:
    void OnEnable() override
    {
        claimAllButton->Listen(this, &JobsScreen::OnClaimAllButtonClicked);
        // Finds the first row with a reward waiting. If there is none, or no row exists yet, the
        // list stays where it is.
        const auto waiting =
            std::ranges::find_if(holders, [](auto& row) { return row->CanClaim(); });
        if (waiting != holders.end()) list.CenterOn((*waiting)->Self());
    }

    void CreateRows()
    {
        for (const JobsData::Helper& quest : JobsData::Get().helpers) {
            const auto row =
                holderTemplate.With("objectName", std::string(base::EnumName(quest.type)));
            holders.push_back(row.Instantiate<JobsHolder>(list.Content()));
            holders.back()->SetData(quest, {this, &JobsScreen::CheckCalimAllButton});
        }
    }

    void OnClaimAllButtonClicked()
    {
        // Calls Claim directly and not through the rows' buttons, so the shared check is made
        // once, after the loop.
        for (const auto& holder : holders) {
            if (holder->CanClaim()) holder->Claim();
        }
        CheckCalimAllButton();
    }

    void CheckCalimAllButton()
    {
        // The flag is stored first and then read back, so the button and the hub follow one value.
        Hub().SetNeetToClaimJobs(Player().CheckJobsToClaim());
        claimAllButton->MakeInteractable(Hub().NeetToClaimJobs());
        rankHolder->UpdateRankHolder();
    }

    engine::Ref<PlayerRankHolder> rankHolder;
    engine::Ref<core::BraskButton> claimAllButton;
    ui::ScrollView list;
    engine::Template holderTemplate;
    std::vector<engine::Ref<JobsHolder>> holders;

    SCENE_FIELDS(rankHolder, claimAllButton, list, holderTemplate)
};

REGISTER_COMPONENT(JobsHolder);
REGISTER_COMPONENT(JobsScreen);

}  // namespace menu
