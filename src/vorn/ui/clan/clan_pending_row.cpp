#include "vorn/ui/clan/clan_pending_row.h"

#include "vorn/core/text/date_utils.h"

namespace vorn {

void ClanPendingRow::ShowPending(base::DateTime expiresUtc)
{
    Requests().Drop();
    // Local time, as the clan screens write dates.
    expires.SetLiteral(DateUtils::ToLocal(expiresUtc).Format("MM/dd/yyyy H:mm"));
}

}  // namespace vorn
