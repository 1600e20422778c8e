// The page of the rollback task.
#pragma once

#include "resources/Ids.h"

#define IDD_ROLLBACK 2083
