// The disk encryption page.
#pragma once

#include "resources/Ids.h"

#define IDD_FILE_VAULT 109
#define IDC_VAULT_GROUP 1047
#define IDC_VAULT_ENFORCE 1048
#define IDC_VAULT_ON 1050
#define IDC_VAULT_OFF 1051
