// How the commit of a transaction that holds one of the program's locks meets the disk.
#pragma once

// When the commit of a transaction that holds one of the program's locks waits for the disk.
// Durable: the commit returns once it is on disk, and only then frees the lock. FlushAfterRelease:
// where the engine can defer the flush, the commit frees the lock at once and reaches the disk
// later, in the order of the log, so the next holder need not wait for the flush;
// Dialect::Commit then waits for it outside the lock, before anybody is told that the
// transaction was saved. A server that dies in between loses only such unconfirmed commits,
// and with them every commit after them: the numbers they took are taken again.
// FlushAfterReleaseWhenShared (the program's postings): FlushAfterRelease when another holder
// made the lock wait as it was asked for, Durable when it was free. A workstation that posts
// alone has nobody to free the lock for early, and the confirmation would cost it a
// transaction more; among workstations that post at once the lock is seldom free.
enum class LockedCommit { Durable, FlushAfterRelease, FlushAfterReleaseWhenShared };
