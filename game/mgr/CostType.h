#pragma once

// The currencies that have live labels, in the order of their icons: the framework's list.

#include "framework/view/CostType.h"
