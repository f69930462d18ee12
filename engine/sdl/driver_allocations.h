#pragma once
// The system's graphics drivers keep allocations of their own past shutdown, and are unloaded
// before the leak checker could name them. While one of these is alive, the leak checker leaves
// what is allocated alone; outside sanitizer builds it is nothing.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
namespace engine {
using DriverAllocations = __lsan::ScopedDisabler;
}
#else
namespace engine {
struct DriverAllocations {
    DriverAllocations() {}  // user-provided, so that holding one is not an unused variable
};
}  // namespace engine
#endif
