#include "preparations/preparations.h"
