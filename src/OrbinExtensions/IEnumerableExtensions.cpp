#include "Engine/Core/Errors.h"
