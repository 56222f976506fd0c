#pragma once

// The opponents' designs are a data asset of cars/model/; include them from there.
#include "cars/model/definition/opponents_design.h"
