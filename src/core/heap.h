// Process-wide heap settings, made once at start by every program that builds views.
#pragma once

namespace plinth {

// A view of a 32 KB file is a megabyte of short lines, built and freed at every opening.
// Keeping freed memory in the heap, instead of handing it back to the kernel, spares the
// next view faulting the same pages in again (on a virtual machine most of the time).
void keepFreedHeap();

} // namespace plinth
