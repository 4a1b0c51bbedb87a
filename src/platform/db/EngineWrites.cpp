#include "EngineWrites.h"
#include "platform/core/DiskFull.h"

#include <QByteArray>
#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <sqlite3.h>
#include <unistd.h>

namespace tw::db {

namespace {

// The refusals remembered, numbered from 1 in the order they came.
class Refusals {
public:
    static Refusals& all() {
        static Refusals r;
        return r;
    }
    void add(const char* file, int error) {
        const std::lock_guard<std::mutex> lock(m_);
        kept_.push_back({file ? QString::fromUtf8(file) : QString(), error ? error : EIO});
        ++count_;
        if (kept_.size() > Kept) kept_.pop_front();
    }
    quint64 count() {
        const std::lock_guard<std::mutex> lock(m_);
        return count_;
    }
    std::vector<EngineRefusal> since(quint64 mark) {
        const std::lock_guard<std::mutex> lock(m_);
        std::vector<EngineRefusal> out;
        const quint64 first = count_ - kept_.size();
        for (size_t i = 0; i < kept_.size(); ++i)
            if (first + i >= mark) out.push_back(kept_[i]);
        return out;
    }

private:
    static constexpr size_t Kept = 100;
    std::mutex m_;
    std::deque<EngineRefusal> kept_;
    quint64 count_ = 0;
};

// The system's layer under this one.
sqlite3_vfs* below = nullptr;

// A file of the engine: this layer's part, then the system layer's own.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
    const char* name;  // the engine keeps it while the file is open
    // A journal or log the engine made new, whose folder the first sync of
    // it makes durable as well (so that the file is found after a crash).
    bool syncFolder;
};
static_assert(sizeof(File) % 8 == 0, "the system layer's part follows aligned");

// The folder syncs. The system layer syncs the folder of a new journal or
// log itself and passes over a refusal; this layer does it in its place, so
// that a refusal is seen and fails the sync. While this thread is in one of the layer's syncs
// or deletions, the system layer's opening of the folder for its own sync
// finds none (and so leaves it to this layer); for connections opened
// before the layer, the system layer's sync is as it was.
thread_local bool inLayerSync = false;
using OpenFolder = int (*)(const char* file, int* fd);
OpenFolder systemOpenFolder = nullptr;

int openFolderOutsideLayer(const char* file, int* fd) {
    if (inLayerSync) {
        *fd = -1;
        return SQLITE_CANTOPEN;
    }
    return systemOpenFolder(file, fd);
}

// Whether the system layer can sync a folder at all: some file systems
// have no sync of a folder (the system layer passes over that as well).
bool noFolderSync(int error) { return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP || error == EBADF; }

// Syncs the folder of `file` (the sync a test may refuse); the system's
// error number of a refusal, 0 when it was made or the folder has no sync.
int syncFolderOf(const char* file) {
    const QByteArray path(file ? file : "");
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    if (refuseEngineSync)
        if (const int error = refuseEngineSync(folder.constData())) return error;
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;  // as the system layer does, a folder it cannot open goes unsynced
    int error = 0;
    if (::fsync(fd) != 0 && !noFolderSync(errno)) error = errno ? errno : EIO;
    ::close(fd);
    return error;
}

// Runs a call of the system layer with its own folder syncs left to this layer.
struct LayerSync {
    LayerSync() { inLayerSync = true; }
    ~LayerSync() { inLayerSync = false; }
    LayerSync(const LayerSync&) = delete;
    LayerSync& operator=(const LayerSync&) = delete;
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

// The error number the system gave the system layer's last failed call on the file.
int lastError(sqlite3_file* f, int fallback) {
    int n = 0;
    sqlite3_file* r = real(f);
    if (r->pMethods->xFileControl(r, SQLITE_FCNTL_LAST_ERRNO, &n) == SQLITE_OK && n != 0) return n;
    return fallback;
}

// Remembers a refusal of the disk; a full disk is the engine's to report.
void remember(const char* file, int error) {
    if (!isNoRoom(error)) Refusals::all().add(file, error);
}

int fileClose(sqlite3_file* f) {
    sqlite3_file* r = real(f);
    return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
}
int fileRead(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return real(f)->pMethods->xRead(real(f), p, n, at); }
int fileWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    const int rc = real(f)->pMethods->xWrite(real(f), p, n, at);
    if ((rc & 0xFF) == SQLITE_IOERR) remember(reinterpret_cast<File*>(f)->name, lastError(f, errno));
    return rc;
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) {
    const int rc = real(f)->pMethods->xTruncate(real(f), size);
    if ((rc & 0xFF) == SQLITE_IOERR) remember(reinterpret_cast<File*>(f)->name, lastError(f, errno));
    return rc;
}
int fileSync(sqlite3_file* f, int flags) {
    const char* name = reinterpret_cast<File*>(f)->name;
    if (refuseEngineSync)
        if (const int error = refuseEngineSync(name ? name : "")) {
            remember(name, error);
            errno = error;
            return SQLITE_IOERR_FSYNC;
        }
    File* file = reinterpret_cast<File*>(f);
    int rc;
    {
        const LayerSync layer;
        rc = real(f)->pMethods->xSync(real(f), flags);
    }
    if (rc != SQLITE_OK) {
        remember(name, lastError(f, errno));
        return rc;
    }
    // As the system layer would: after the file's first sync, its folder's.
    // A refusal fails the sync (the system layer passes over it): the file
    // may not be found after a crash, and what it holds not kept.
    if (file->syncFolder) {
        file->syncFolder = false;
        if (const int error = syncFolderOf(name)) {
            remember(name, error);
            errno = error;
            return SQLITE_IOERR_DIR_FSYNC;
        }
    }
    return rc;
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int fileLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int fileUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int fileReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int fileSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int fileCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int fileShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, p);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags) { return real(f)->pMethods->xShmLock(real(f), offset, n, flags); }
void fileShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int fileShmUnmap(sqlite3_file* f, int remove) { return real(f)->pMethods->xShmUnmap(real(f), remove); }
int fileFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** p) { return real(f)->pMethods->xFetch(real(f), at, n, p); }
int fileUnfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return real(f)->pMethods->xUnfetch(real(f), at, p); }

// The methods of a file, of the version the system layer gives it: the
// engine asks for the log's shared memory only where the version has it.
const sqlite3_io_methods methods[3] = {
    {1, fileClose, fileRead, fileWrite, fileTruncate, fileSync, fileSize, fileLock, fileUnlock, fileReservedLock,
     fileControl, fileSectorSize, fileCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {2, fileClose, fileRead, fileWrite, fileTruncate, fileSync, fileSize, fileLock, fileUnlock, fileReservedLock,
     fileControl, fileSectorSize, fileCharacteristics, fileShmMap, fileShmLock, fileShmBarrier, fileShmUnmap, nullptr,
     nullptr},
    {3, fileClose, fileRead, fileWrite, fileTruncate, fileSync, fileSize, fileLock, fileUnlock, fileReservedLock,
     fileControl, fileSectorSize, fileCharacteristics, fileShmMap, fileShmLock, fileShmBarrier, fileShmUnmap, fileFetch,
     fileUnfetch},
};

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->real->pMethods = nullptr;
    file->name = name;
    file->base.pMethods = nullptr;
    const int type = flags & 0x0FFF00;
    file->syncFolder = systemOpenFolder && (flags & SQLITE_OPEN_CREATE) &&
                       (type == SQLITE_OPEN_MAIN_JOURNAL || type == SQLITE_OPEN_SUPER_JOURNAL || type == SQLITE_OPEN_WAL);
    const int rc = below->xOpen(below, name, file->real, flags, outFlags);
    // A file the system layer opened (or half opened: it closes it then).
    if (file->real->pMethods) {
        const int version = file->real->pMethods->iVersion;
        file->base.pMethods = &methods[version >= 3 ? 2 : version == 2 ? 1 : 0];
    }
    return rc;
}
int vfsDelete(sqlite3_vfs*, const char* name, int syncFolder) {
    int rc;
    {
        const LayerSync layer;
        rc = below->xDelete(below, name, syncFolder);
    }
    if (rc == SQLITE_IOERR_DIR_FSYNC) remember(name, errno);
    if (rc != SQLITE_OK || !(syncFolder & 1) || !systemOpenFolder) return rc;
    if (const int error = syncFolderOf(name)) {
        remember(name, error);
        errno = error;
        return SQLITE_IOERR_DIR_FSYNC;
    }
    return rc;
}
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return below->xAccess(below, name, flags, out); }
int vfsFullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return below->xFullPathname(below, name, n, out); }
void* vfsDlOpen(sqlite3_vfs*, const char* name) { return below->xDlOpen(below, name); }
void vfsDlError(sqlite3_vfs*, int n, char* out) { below->xDlError(below, n, out); }
void (*vfsDlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return below->xDlSym(below, h, sym); }
void vfsDlClose(sqlite3_vfs*, void* h) { below->xDlClose(below, h); }
int vfsRandomness(sqlite3_vfs*, int n, char* out) { return below->xRandomness(below, n, out); }
int vfsSleep(sqlite3_vfs*, int us) { return below->xSleep(below, us); }
int vfsCurrentTime(sqlite3_vfs*, double* t) { return below->xCurrentTime(below, t); }
int vfsLastError(sqlite3_vfs*, int n, char* out) { return below->xGetLastError(below, n, out); }
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return below->xCurrentTimeInt64(below, t); }
int vfsSetSystemCall(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
    return below->xSetSystemCall(below, name, call);
}
sqlite3_syscall_ptr vfsGetSystemCall(sqlite3_vfs*, const char* name) { return below->xGetSystemCall(below, name); }
const char* vfsNextSystemCall(sqlite3_vfs*, const char* name) { return below->xNextSystemCall(below, name); }

sqlite3_vfs layer;

}  // namespace

void watchEngineWrites() {
    static std::once_flag once;
    std::call_once(once, [] {
        below = sqlite3_vfs_find(nullptr);
        if (!below) return;
        layer.iVersion = below->iVersion < 3 ? below->iVersion : 3;
        layer.szOsFile = int(sizeof(File)) + below->szOsFile;
        layer.mxPathname = below->mxPathname;
        layer.zName = "tarnwell";
        layer.xOpen = vfsOpen;
        layer.xDelete = vfsDelete;
        layer.xAccess = vfsAccess;
        layer.xFullPathname = vfsFullPathname;
        // What the system layer lacks, this one lacks too.
        if (below->xDlOpen) layer.xDlOpen = vfsDlOpen;
        if (below->xDlError) layer.xDlError = vfsDlError;
        if (below->xDlSym) layer.xDlSym = vfsDlSym;
        if (below->xDlClose) layer.xDlClose = vfsDlClose;
        layer.xRandomness = vfsRandomness;
        layer.xSleep = vfsSleep;
        layer.xCurrentTime = vfsCurrentTime;
        layer.xGetLastError = vfsLastError;
        if (layer.iVersion >= 2 && below->xCurrentTimeInt64) layer.xCurrentTimeInt64 = vfsCurrentTimeInt64;
        if (layer.iVersion >= 3 && below->xSetSystemCall) {
            layer.xSetSystemCall = vfsSetSystemCall;
            layer.xGetSystemCall = vfsGetSystemCall;
            layer.xNextSystemCall = vfsNextSystemCall;
        }
        // The folder syncs go through this layer (see openFolderOutsideLayer).
        if (below->iVersion >= 3 && below->xGetSystemCall && below->xSetSystemCall)
            if (auto open = reinterpret_cast<OpenFolder>(below->xGetSystemCall(below, "openDirectory"))) {
                systemOpenFolder = open;
                if (below->xSetSystemCall(below, "openDirectory", reinterpret_cast<sqlite3_syscall_ptr>(openFolderOutsideLayer)) !=
                    SQLITE_OK)
                    systemOpenFolder = nullptr;
            }
        sqlite3_vfs_register(&layer, 1);
    });
}

quint64 engineRefusalMark() { return Refusals::all().count(); }

std::vector<EngineRefusal> engineRefusalsSince(quint64 mark) { return Refusals::all().since(mark); }

}  // namespace tw::db
