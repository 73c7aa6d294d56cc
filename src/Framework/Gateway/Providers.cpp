// Has the contracts compiled and linted, also those that nothing implements yet.
#include "Framework/Gateway/Providers.h"
