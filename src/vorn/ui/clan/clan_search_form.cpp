/*
 * Looks a clan up by the name typed in and shows it in the clanInfo form. OnSearch sends the
 * request, a failure goes to the error popup, and the form's OnJoin leaves the screen through
 * OnBack.
 */
#include "vorn/ui/clan/clan_search_form.h"

#include "vorn/core/vorn_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/ui/clan/clan_info_form.h"
#include "vorn/ui/clan/clan_replies.h"

namespace vorn {

REGISTER_COMPONENT(ClanSearchForm);

void ClanSearchForm::OnCreate()
{
    VornClan = &VornModule::Get<VornClanModule>();
    clanInfo->OnJoin = {this, [this] { OnBack(); }};
}

void ClanSearchForm::Show()
{
    IClanScreen::Show();
    // Hides the clan found on an earlier visit until a search finds one.
    clanInfo->Self().SetActive(false);
}

void ClanSearchForm::OnSearch()
{
    const std::string text = searchInput.GetText();
    if (text.empty()) return;
    // Only the clan looked for last is shown, whichever answer comes last.
    VornClan->SearchClanByName(text, Requests().Next(ShowingErrors<VornGetClanEntityResult>(
                                         this, [this](const auto& result) {
                                             // A success may still carry no clan, and there is
                                             // then nothing to display.
                                             if (!result.ClanEntity) return;
                                             clanInfo->Self().SetActive(true);
                                             clanInfo->Display(*result.ClanEntity);
                                         })));
}

}  // namespace vorn
