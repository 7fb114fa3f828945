// The memory the program frees stays in the process instead of going back to the kernel. On the
// embedded store every turn among the writers goes to another connection, whose engine drops
// its cached pages (another connection wrote since) and reads them again into memory that the
// allocator had given back: page faults on every posting.
#pragma once

// Once at the start, as the program's first step.
void KeepFreedMemoryInProcess();
