/*
 * Keeps one Census per thread, so counting needs no lock.
 */
#include "Engine/Core/Census.h"

namespace Quorvane {

Census& ThreadCensus() {
    thread_local Census census;
    return census;
}

} // namespace Quorvane
