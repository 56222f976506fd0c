/*
 * Fills the links from a table by matching row names to field names.
 */
#include "services/shell/links.h"

#include "base/table.h"

namespace services {

LinkSettings LinkSettings::Load()
{
    LinkSettings links;
    for (const base::TableRow& row : base::LoadTable("data/services/links.csv")) {
        bool known = false;
        base::ForEachField(links, [&](std::string_view name, std::string& address) {
            // The spelling must match exactly. A repeated row overwrites the earlier one.
            if (name != row.Text("name")) return;
            address = row.Text("address");
            known = true;
        });
        if (!known) row.Fail("name", "is not a link of the game");
    }
    return links;
}

}  // namespace services
