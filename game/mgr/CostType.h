#pragma once

// The currencies that have live labels: the page manager of the framework owns the list.
#include "framework/view/CostType.h"
