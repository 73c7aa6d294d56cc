#pragma once

namespace Quorvane {

/// Hands the memory that has been freed back to the operating system.
void TrimHeap();

} // namespace Quorvane
