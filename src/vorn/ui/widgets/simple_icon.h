#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vorn {

struct CurrencyIcons;
struct ItemsIcons;

/// The picture of a catalog item or a currency, with a number beside it when there is one.
class SimpleIcon : public engine::Component {
public:
    /// Stands for an id that the icon tables lack, rather than an empty square.
    static constexpr char UnknownSprite[] = "Glyphs/package-variant-closed";

    void Init();
    void DrawItem(std::string_view itemID);
    void DrawCurrency(std::string_view code);
    void DrawValue(std::string_view text);
    void HideValue();
    void HideIcon();

private:
    void OnBound() override { Init(); }
    void Draw(const std::string& sprite);

    ui::Image icon;
    ui::Text value;
    const ItemsIcons* itemsIcons = nullptr;
    const CurrencyIcons* currencyIcons = nullptr;
    bool isInited = false;

    SCENE_FIELDS(icon, value)
};

}  // namespace vorn
