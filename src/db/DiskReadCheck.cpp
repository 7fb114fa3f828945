// The embedded store's reads, told apart.
#include "db/DiskReadCheck.h"

#include <sqlite3.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace {

// A file of the check: the system's own file follows it in the same allocation.
struct CheckedFile {
    sqlite3_file Base;
    sqlite3_file* Real;
    const char* Name; // the engine keeps it until the file is closed; none for a temporary file
};

thread_local std::string lastFailedFile;

// Keeps the name of the file whose read or write failed with an I/O error, or found its disk
// full.
int Noted(sqlite3_file* file, int rc)
{
    if ((rc & 0xff) == SQLITE_IOERR || rc == SQLITE_FULL) {
        const char* name = reinterpret_cast<CheckedFile*>(file)->Name;
        lastFailedFile = name ? name : "";
    }
    return rc;
}

// What the system's file methods answer to a read that the disk failed (EIO): SQLite treats
// it as damage to the books (SQLITE_CORRUPT).
#ifdef SQLITE_IOERR_CORRUPTFS
constexpr int kReadFailedOnDisk = SQLITE_IOERR_CORRUPTFS;
#else
constexpr int kReadFailedOnDisk = -1;
#endif

sqlite3_vfs*& System()
{
    static sqlite3_vfs* system = nullptr;
    return system;
}

sqlite3_file* Real(sqlite3_file* file)
{
    return reinterpret_cast<CheckedFile*>(file)->Real;
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    sqlite3_file* real = Real(file);
    int rc = real->pMethods->xRead(real, buffer, amount, offset);
    if (rc == kReadFailedOnDisk)
        return Noted(file, SQLITE_IOERR_READ);
    sqlite3_int64 size = 0;
    if (rc != SQLITE_IOERR_SHORT_READ || real->pMethods->xFileSize(real, &size) != SQLITE_OK ||
        size < offset + amount)
        return rc == SQLITE_IOERR_SHORT_READ ? rc : Noted(file, rc); // or the file ends there
    rc = real->pMethods->xRead(real, buffer, amount, offset);
    return Noted(file, rc == SQLITE_IOERR_SHORT_READ ? SQLITE_IOERR_READ : rc);
}

// The other methods hand the call on to the system's file.
int Close(sqlite3_file* f)
{
    return Real(f)->pMethods->xClose(Real(f));
}
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    return Noted(f, Real(f)->pMethods->xWrite(Real(f), b, n, o));
}
int Truncate(sqlite3_file* f, sqlite3_int64 size)
{
    return Noted(f, Real(f)->pMethods->xTruncate(Real(f), size));
}
int Sync(sqlite3_file* f, int flags)
{
    return Noted(f, Real(f)->pMethods->xSync(Real(f), flags));
}
int FileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level)
{
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level)
{
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out)
{
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg)
{
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f)
{
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f)
{
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f)
{
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag)
{
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out)
{
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page)
{
    return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

// The check's methods for one table of the system's (it has several, one per way of
// locking): what the system's lacks stays missing, since SQLite asks what a file can do by
// the methods it has.
const sqlite3_io_methods* MethodsFor(const sqlite3_io_methods* real)
{
    static std::mutex mutex;
    static std::map<const sqlite3_io_methods*, std::unique_ptr<sqlite3_io_methods>> tables;
    std::lock_guard lock(mutex);
    std::unique_ptr<sqlite3_io_methods>& table = tables[real];
    if (table)
        return table.get();
    table = std::make_unique<sqlite3_io_methods>(*real);
    const auto wrap = [](auto& method, auto own) {
        if (method)
            method = own;
    };
    wrap(table->xClose, Close);
    wrap(table->xRead, Read);
    wrap(table->xWrite, Write);
    wrap(table->xTruncate, Truncate);
    wrap(table->xSync, Sync);
    wrap(table->xFileSize, FileSize);
    wrap(table->xLock, Lock);
    wrap(table->xUnlock, Unlock);
    wrap(table->xCheckReservedLock, CheckReservedLock);
    wrap(table->xFileControl, FileControl);
    wrap(table->xSectorSize, SectorSize);
    wrap(table->xDeviceCharacteristics, DeviceCharacteristics);
    if (table->iVersion >= 2) {
        wrap(table->xShmMap, ShmMap);
        wrap(table->xShmLock, ShmLock);
        wrap(table->xShmBarrier, ShmBarrier);
        wrap(table->xShmUnmap, ShmUnmap);
    }
    if (table->iVersion >= 3) {
        wrap(table->xFetch, Fetch);
        wrap(table->xUnfetch, Unfetch);
    }
    return table.get();
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* checked = reinterpret_cast<CheckedFile*>(file);
    checked->Real = reinterpret_cast<sqlite3_file*>(checked + 1);
    checked->Real->pMethods = nullptr;
    checked->Name = name;
    const int rc = System()->xOpen(System(), name, checked->Real, flags, outFlags);
    file->pMethods = checked->Real->pMethods ? MethodsFor(checked->Real->pMethods) : nullptr;
    return rc;
}

} // namespace

const std::string& LastFailedFile()
{
    return lastFailedFile;
}

void ForgetFailedFile()
{
    lastFailedFile.clear();
}

void CheckDiskReads()
{
    static std::once_flag once;
    std::call_once(once, [] {
        System() = sqlite3_vfs_find(nullptr);
        if (!System())
            return;
        // The system's own, but for opening: its other methods read only what is copied.
        static sqlite3_vfs checked = *System();
        checked.pNext = nullptr;
        checked.zName = "vessajux-checked-reads";
        checked.szOsFile = static_cast<int>(sizeof(CheckedFile)) + System()->szOsFile;
        checked.xOpen = Open;
        sqlite3_vfs_register(&checked, 1);
    });
}
