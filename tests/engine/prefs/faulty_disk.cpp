/*
 * Wraps SQLite's default VFS so that writes can be made to fail and log syncs can be counted. The
 * constructor copies the real VFS, swaps in its own functions and registers the copy as the
 * default; files opened from then on pass through Open, which gives them a method table that
 * forwards to the real file. Write, Truncate and Sync first ask WriteFault, which reads the
 * settings of the current FaultyDisk. The object must therefore exist before the database is
 * opened and outlive its connections.
 */
#include "engine/prefs/faulty_disk.h"

#include <cstddef>

// SQLite calls plain functions, so the file methods find the settings through this pointer. It
// holds one instance, so two must not live at the same time.
FaultyDisk* FaultyDisk::current = nullptr;

namespace {

struct FaultyFile {
    // Must stay the first member: SQLite holds a sqlite3_file pointer, and the casts below rely on
    // it having the same address as the FaultyFile.
    sqlite3_file base;
    // Points into the same allocation, just behind this struct; it is never freed on its own.
    sqlite3_file* real;
    bool isLog;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<FaultyFile*>(file)->real;
}
sqlite3_vfs* RealVfs(sqlite3_vfs* vfs) {
    // The real VFS must be handed itself, not the wrapper, because its functions expect their own
    // data in it.
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

// The write that should fail now, if any.
int WriteFault() {
    FaultyDisk* disk = FaultyDisk::current;
    // A healthy disk returns before the countdown, so writes made then use up none of the
    // allowance.
    if (!disk || disk->failure_ == SQLITE_OK) return SQLITE_OK;
    // With an allowance of 3, the calls see 3, 2 and 1 and pass; the fourth sees 0 and fails, as
    // do those after it, until FailWrites sets new values.
    if (disk->allowedWrites_-- > 0) return SQLITE_OK;
    return disk->failure_;
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), data, amount, offset);
}
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    // SQLITE_OK is 0, so any other code is a fault. It returns before the real file is touched, so
    // a failed write leaves no bytes behind.
    if (int fault = WriteFault()) return fault;
    return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    // Truncating and syncing draw on the same allowance as writes.
    if (int fault = WriteFault()) return fault;
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    if (int fault = WriteFault()) return fault;
    // Counted after the fault check, so a refused sync does not show, and only for the write-ahead
    // log: syncs of the main database file are left out.
    if (reinterpret_cast<FaultyFile*>(file)->isLog && FaultyDisk::current) ++FaultyDisk::current->logSyncs_;
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
// The shared-memory calls carry the index of the write-ahead log; without them SQLite could not
// use that mode normally across connections.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, pointer);
}

// Filled by position, so the order must be that of sqlite3_io_methods. Lock and Unlock, or
// SectorSize and DeviceCharacteristics, share a signature, and swapping them would compile.
// Version 3 announces the shared-memory and Fetch calls, so the real file's table must have them
// too.
const sqlite3_io_methods kMethods{3,
                                  Close,
                                  Read,
                                  Write,
                                  Truncate,
                                  Sync,
                                  FileSize,
                                  Lock,
                                  Unlock,
                                  CheckReservedLock,
                                  FileControl,
                                  SectorSize,
                                  DeviceCharacteristics,
                                  ShmMap,
                                  ShmLock,
                                  ShmBarrier,
                                  ShmUnmap,
                                  Fetch,
                                  Unfetch};

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* faulty = reinterpret_cast<FaultyFile*>(file);
    // SQLite allocates szOsFile bytes for each file, which the constructor made large enough for
    // both structs.
    faulty->real = reinterpret_cast<sqlite3_file*>(faulty + 1);
    faulty->isLog = (flags & SQLITE_OPEN_WAL) != 0;
    int code = RealVfs(vfs)->xOpen(RealVfs(vfs), name, faulty->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. Copying whether the
    // real file set its own gives a close exactly when the real file needs one.
    faulty->base.pMethods = faulty->real->pMethods ? &kMethods : nullptr;
    return code;
}
// Deleting does not ask WriteFault, so it still works while writes fail.
int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    return RealVfs(vfs)->xDelete(RealVfs(vfs), name, syncDir);
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    return RealVfs(vfs)->xAccess(RealVfs(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return RealVfs(vfs)->xFullPathname(RealVfs(vfs), name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) {
    return RealVfs(vfs)->xDlOpen(RealVfs(vfs), name);
}
void DlError(sqlite3_vfs* vfs, int size, char* out) {
    RealVfs(vfs)->xDlError(RealVfs(vfs), size, out);
}
// Returns a pointer to a function taking and returning nothing, the type SQLite declares for
// xDlSym.
void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
    return RealVfs(vfs)->xDlSym(RealVfs(vfs), handle, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* handle) {
    RealVfs(vfs)->xDlClose(RealVfs(vfs), handle);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out) {
    return RealVfs(vfs)->xRandomness(RealVfs(vfs), size, out);
}
int Sleep(sqlite3_vfs* vfs, int microseconds) {
    return RealVfs(vfs)->xSleep(RealVfs(vfs), microseconds);
}
int CurrentTime(sqlite3_vfs* vfs, double* out) {
    return RealVfs(vfs)->xCurrentTime(RealVfs(vfs), out);
}
int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
    return RealVfs(vfs)->xGetLastError(RealVfs(vfs), size, out);
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
    return RealVfs(vfs)->xCurrentTimeInt64(RealVfs(vfs), out);
}

}  // namespace

FaultyDisk::FaultyDisk() {
    // A null name asks for the default VFS.
    real_ = sqlite3_vfs_find(nullptr);
    // Copying first keeps the values not set below, such as the longest path name.
    vfs_ = *real_;
    vfs_.iVersion = 2;  // no system-call overrides
    vfs_.szOsFile = int(sizeof(FaultyFile)) + real_->szOsFile;
    vfs_.pNext = nullptr;
    vfs_.zName = "faulty-disk";
    vfs_.pAppData = real_;
    vfs_.xOpen = Open;
    vfs_.xDelete = Delete;
    vfs_.xAccess = Access;
    vfs_.xFullPathname = FullPathname;
    vfs_.xDlOpen = DlOpen;
    vfs_.xDlError = DlError;
    vfs_.xDlSym = DlSym;
    vfs_.xDlClose = DlClose;
    vfs_.xRandomness = Randomness;
    vfs_.xSleep = Sleep;
    vfs_.xCurrentTime = CurrentTime;
    vfs_.xGetLastError = GetLastError;
    vfs_.xCurrentTimeInt64 = CurrentTimeInt64;
    current = this;
    // The 1 makes this the default, so code that opens a database without naming a VFS goes
    // through it. `current` is set before, ready for the first call.
    sqlite3_vfs_register(&vfs_, 1);
}

FaultyDisk::~FaultyDisk() {
    // SQLite keeps a pointer to vfs_, which is part of this object, so it has to be taken off the
    // list before the memory goes.
    sqlite3_vfs_unregister(&vfs_);
    current = nullptr;
}
