// The embedded store's reads, told apart: a read that a failing disk cuts short from a file
// that ends early; and the file whose read or write failed.
#pragma once

#include <string>

// SQLite calls the books malformed (SQLITE_CORRUPT) after two kinds of failed read: a read
// that the disk failed (EIO), which it reports as a corrupt file system, and a read that
// returns fewer bytes than asked for, which it takes for the end of the file, filling the
// rest with zeros, so that a page of zeros inside the books looks damaged. A failing disk
// gives both, in a file that is whole (a read that fails part-way returns the bytes before
// the failing sector). From the first call on, every SQLite file that the process opens goes
// through a check that reports an I/O error (SQLITE_IOERR_READ) instead: for the first kind
// always; for the second after reading once more, when the read is still short though the
// file is long enough to hold it. A file that is truly cut short, or a page that is truly
// damaged, still reads as malformed. Idempotent; call before opening a file.
void CheckDiskReads();

// The path of the file (as the engine opened it) whose read, write or flush last failed with an
// I/O error, or whose write found its disk full, on the calling thread, since ForgetFailedFile;
// empty when none did (or when it was an engine's temporary file). Tells a failing or full
// backup disk from the books' own.
const std::string& LastFailedFile();
void ForgetFailedFile();
