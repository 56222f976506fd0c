#pragma once

#include "core/model/courier_type.h"
#include "core/model/currency.h"
#include "core/model/drop_prize.h"
#include "core/model/friction_type.h"
#include "core/model/fuel_type.h"
#include "core/model/player_settings.h"
#include "core/model/race_controls.h"
#include "core/model/race_options.h"
#include "core/model/race_results.h"
#include "core/model/team_names.h"
#include "core/model/timer_type.h"
#include "core/model/toasts.h"
