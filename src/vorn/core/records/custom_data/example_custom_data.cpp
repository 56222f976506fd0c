#include "vorn/core/records/custom_data/example_custom_data.h"

#include "vorn/core/records/custom_data/custom_data_map.h"

namespace vorn {

REGISTER_CUSTOM_DATA(PotionData);
REGISTER_CUSTOM_DATA(ShieldData);
REGISTER_CUSTOM_DATA(SwordData);
REGISTER_CUSTOM_DATA(BattlePassTestData);
REGISTER_CUSTOM_DATA(CalendarData1);
REGISTER_CUSTOM_DATA(CalendarData2);
REGISTER_CUSTOM_DATA(CurrencyData1);
REGISTER_CUSTOM_DATA(CurrencyData2);
REGISTER_CUSTOM_DATA(EventCustomData1);
REGISTER_CUSTOM_DATA(EventCustomData2);
REGISTER_CUSTOM_DATA(NotificationData1);
REGISTER_CUSTOM_DATA(NotificationData2);
REGISTER_CUSTOM_DATA(RecipeData1);
REGISTER_CUSTOM_DATA(RecipeData2);
REGISTER_CUSTOM_DATA(StoreData1);
REGISTER_CUSTOM_DATA(StoreData2);
REGISTER_CUSTOM_DATA(StoreItemData1);
REGISTER_CUSTOM_DATA(StoreItemData2);
REGISTER_CUSTOM_DATA(TaskData1);
REGISTER_CUSTOM_DATA(TaskData2);
REGISTER_CUSTOM_DATA(TitleDataExample1);
REGISTER_CUSTOM_DATA(TitleDataExample2);
REGISTER_CUSTOM_DATA(TitleDataExample3);

}  // namespace vorn
