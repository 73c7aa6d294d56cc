/*
 * Asks glibc to hand free heap memory back to the system.
 */
#include "Engine/Core/Heap.h"

#include <malloc.h>

namespace Quorvane {

void TrimHeap() {
    malloc_trim(0);
}

} // namespace Quorvane
