#include "ads/RegisterTypes.h"

#include "ads/read_date.h"

void register_ads_types() {
    engine::register_type<read_date>();
    engine::register_type<read_date_starter>();
}
