#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vorn {

class IVornItems;
class SimpleIcon;
struct CommonTemplates;
struct RewardObject;

/// Lays out a reward as icons: its items, then its loot boxes, then its currencies. The icons are
/// made as they are first needed and reused by later rewards; none is ever destroyed.
class RewardDrawer : public engine::Component {
public:
    void Display(const RewardObject& reward);
    void Clear();

protected:
    virtual void Init();
    /// The icon of each position; the common SimpleIcon unless the template names another.
    virtual engine::Template RewardTemplate() const;
    virtual void SetRewardTemplate(const engine::Template& icon) { rewardTemplate = icon; }

    IVornItems* Items = nullptr;
    const CommonTemplates* Templates = nullptr;

private:
    void OnBound() override { Init(); }
    engine::Ref<SimpleIcon> IconAt(int position);

    engine::Object bundleRoot;
    engine::Template rewardTemplate;
    /// Every icon made, in their order under bundleRoot.
    std::vector<engine::Ref<SimpleIcon>> pool;

    SCENE_FIELDS(bundleRoot)
    OPTIONAL_SCENE_FIELDS(rewardTemplate)
};

}  // namespace vorn
