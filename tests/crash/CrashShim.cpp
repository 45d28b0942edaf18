// Preloaded into the crash driver: at the Nth write-path call on the data folder (open for writing
// or of the folder itself, write, fsync, close, rename, unlink, mkdir; and the opening and flushing
// of the folder's parent) it kills the process before or after the call, fails that one call, or
// fails it and every later one, or from that call on lets each write take only half its bytes.
//
//     TV_CRASH_DIR   the data folder (absolute)
//     TV_CRASH_AT    N, counted from 1 once the driver arms the shim; 0 only counts
//     TV_CRASH_MODE  kill-before | kill-after | fail-one | fail-all | fail-one-nospace |
//                    fail-all-nospace | short-writes
//     TV_CRASH_COUNT_FILE  where the number of calls seen is written at exit
//     TV_CRASH_TRACE       where each counted call is listed as "<n> <call> <file>" (optional)
//
// A failed write reports ENOSPC; every other failed call EIO, or ENOSPC in the -nospace modes (a
// full disk fails a rename or a folder flush too).
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum class Mode { KillBefore, KillAfter, FailOne, FailAll, ShortWrites };

struct Plan {
    char folder[PATH_MAX] = {};
    size_t folderLength = 0;
    long at = 0;
    Mode mode = Mode::FailOne;
    int failure = EIO;  // what a failed call other than a write reports
    const char* countFile = nullptr;
    bool armed = false;
    long count = 0;
    int traceFd = -1;
    // The file name of each descriptor opened on the folder; empty when not tracked.
    char tracked[1024][64] = {};
};

Plan& State() {
    static Plan plan = [] {
        Plan p;
        if (const char* dir = std::getenv("TV_CRASH_DIR")) {
            std::snprintf(p.folder, sizeof p.folder, "%s", dir);
            p.folderLength = std::strlen(p.folder);
            while (p.folderLength > 1 && p.folder[p.folderLength - 1] == '/') p.folder[--p.folderLength] = '\0';
        }
        if (const char* at = std::getenv("TV_CRASH_AT")) p.at = std::atol(at);
        if (const char* mode = std::getenv("TV_CRASH_MODE")) {
            if (std::strcmp(mode, "kill-before") == 0) p.mode = Mode::KillBefore;
            if (std::strcmp(mode, "kill-after") == 0) p.mode = Mode::KillAfter;
            if (std::strcmp(mode, "fail-one") == 0) p.mode = Mode::FailOne;
            if (std::strcmp(mode, "fail-all") == 0) p.mode = Mode::FailAll;
            if (std::strcmp(mode, "fail-one-nospace") == 0) p.mode = Mode::FailOne;
            if (std::strcmp(mode, "fail-all-nospace") == 0) p.mode = Mode::FailAll;
            if (std::strcmp(mode, "short-writes") == 0) p.mode = Mode::ShortWrites;
            if (std::strstr(mode, "-nospace") != nullptr) p.failure = ENOSPC;
        }
        p.countFile = std::getenv("TV_CRASH_COUNT_FILE");
        if (const char* trace = std::getenv("TV_CRASH_TRACE")) {
            p.traceFd =
                static_cast<int>(syscall(SYS_openat, AT_FDCWD, trace, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        }
        return p;
    }();
    return plan;
}

template <typename F>
F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool InFolder(const char* path) {
    const Plan& plan = State();
    if (plan.folderLength == 0 || path == nullptr) return false;
    char absolute[2 * PATH_MAX + 2];
    if (path[0] != '/') {
        char cwd[PATH_MAX];
        if (getcwd(cwd, sizeof cwd) == nullptr) return false;
        std::snprintf(absolute, sizeof absolute, "%s/%s", cwd, path);
        path = absolute;
    }
    return std::strncmp(path, plan.folder, plan.folderLength) == 0 &&
           (path[plan.folderLength] == '\0' || path[plan.folderLength] == '/');
}

// The folder that holds the data folder: made durable when the data folder is made in it.
bool IsParent(const char* path) {
    const Plan& plan = State();
    if (plan.folderLength == 0 || path == nullptr || path[0] != '/') return false;
    const char* slash = std::strrchr(plan.folder, '/');
    if (slash == nullptr) return false;
    size_t length = static_cast<size_t>(slash - plan.folder);
    if (length == 0) length = 1;  // the data folder sits in "/"
    size_t given = std::strlen(path);
    while (given > 1 && path[given - 1] == '/') --given;
    return given == length && std::strncmp(path, plan.folder, length) == 0;
}

constexpr int MaxTracked = 1024;

bool Tracked(int fd) {
    return fd >= 0 && fd < MaxTracked && State().tracked[fd][0] != '\0';
}

// The file's name, or "the-folder" for the data folder itself, "the-parent" for the one it is in.
const char* BaseName(const char* path) {
    const Plan& plan = State();
    if (IsParent(path)) return "the-parent";
    const size_t length = std::strlen(path);
    if (length >= plan.folderLength && length <= plan.folderLength + 1 &&
        std::strncmp(path, plan.folder, plan.folderLength) == 0) {
        return "the-folder";
    }
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr && slash[1] != '\0' ? slash + 1 : path;
}

// What to do with one counted call.
enum class Step { Run, RunThenDie, Fail, Short };

Step Count(const char* call, const char* file) {
    Plan& plan = State();
    if (!plan.armed) return Step::Run;
    ++plan.count;
    if (plan.traceFd >= 0) {
        char line[256];
        const int length = std::snprintf(line, sizeof line, "%ld %s %s\n", plan.count, call, file);
        if (length > 0) syscall(SYS_write, plan.traceFd, line, static_cast<size_t>(length));
    }
    if (plan.at <= 0 || plan.count < plan.at) return Step::Run;
    if (plan.mode == Mode::ShortWrites) return std::strcmp(call, "write") == 0 ? Step::Short : Step::Run;
    if (plan.count > plan.at) return plan.mode == Mode::FailAll ? Step::Fail : Step::Run;
    switch (plan.mode) {
        case Mode::KillBefore:
            raise(SIGKILL);
            return Step::Run;
        case Mode::KillAfter:
            return Step::RunThenDie;
        case Mode::FailOne:
        case Mode::FailAll:
            return Step::Fail;
        case Mode::ShortWrites:
            return Step::Run;
    }
    return Step::Run;
}

template <typename T>
T Finish(Step step, T result) {
    if (step == Step::RunThenDie) raise(SIGKILL);
    return result;
}

int Fail(int error) {
    errno = error;
    return -1;
}

bool WritesOrFolder(const char* path, int flags) {
    if (IsParent(path)) return (flags & O_DIRECTORY) != 0;
    return InFolder(path) && ((flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0 || (flags & O_DIRECTORY) != 0);
}

int Failure() {
    return State().failure;
}

int Opened(int fd, bool counted, const char* path) {
    if (counted && fd >= 0 && fd < MaxTracked) {
        std::snprintf(State().tracked[fd], sizeof State().tracked[fd], "%s", BaseName(path));
    }
    return fd;
}

int OpenWith(const char* name, int dirfd, const char* path, int flags, mode_t mode) {
    const bool counted = (dirfd == AT_FDCWD || path[0] == '/') && WritesOrFolder(path, flags);
    const Step step = counted ? Count("open", BaseName(path)) : Step::Run;
    if (step == Step::Fail) return Fail(Failure());
    int fd;
    if (dirfd == AT_FDCWD && std::strncmp(name, "openat", 6) != 0) {
        fd = Real<int (*)(const char*, int, ...)>(name)(path, flags, mode);
    } else {
        fd = Real<int (*)(int, const char*, int, ...)>(name)(dirfd, path, flags, mode);
    }
    return Finish(step, Opened(fd, counted, path));
}

mode_t ModeArgument(int flags, va_list args) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

struct Reporter {
    ~Reporter() {
        const Plan& plan = State();
        if (plan.countFile == nullptr) return;
        if (FILE* out = std::fopen(plan.countFile, "w")) {
            std::fprintf(out, "%ld\n", plan.count);
            std::fclose(out);
        }
    }
} reporter;

}  // namespace

extern "C" {

// The driver calls this just before the save it wants walked.
void tv_crash_arm() {
    State().armed = true;
}

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeArgument(flags, args);
    va_end(args);
    return OpenWith("open", AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeArgument(flags, args);
    va_end(args);
    return OpenWith("open64", AT_FDCWD, path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeArgument(flags, args);
    va_end(args);
    return OpenWith("openat", dirfd, path, flags, mode);
}

ssize_t write(int fd, const void* buffer, size_t size) {
    const Step step = Tracked(fd) ? Count("write", State().tracked[fd]) : Step::Run;
    if (step == Step::Fail) return Fail(ENOSPC);
    if (step == Step::Short && size > 1) size = (size + 1) / 2;
    return Finish(step, Real<ssize_t (*)(int, const void*, size_t)>("write")(fd, buffer, size));
}

int fsync(int fd) {
    const Step step = Tracked(fd) ? Count("fsync", State().tracked[fd]) : Step::Run;
    if (step == Step::Fail) return Fail(Failure());
    return Finish(step, Real<int (*)(int)>("fsync")(fd));
}

int fdatasync(int fd) {
    const Step step = Tracked(fd) ? Count("fdatasync", State().tracked[fd]) : Step::Run;
    if (step == Step::Fail) return Fail(Failure());
    return Finish(step, Real<int (*)(int)>("fdatasync")(fd));
}

int close(int fd) {
    const bool counted = Tracked(fd);
    char file[64] = {};
    if (counted) {
        std::memcpy(file, State().tracked[fd], sizeof file);
        State().tracked[fd][0] = '\0';
    }
    const Step step = counted ? Count("close", file) : Step::Run;
    // A close that fails has still released the descriptor.
    const int result = Real<int (*)(int)>("close")(fd);
    if (step == Step::Fail) return Fail(Failure());
    return Finish(step, result);
}

int rename(const char* from, const char* to) {
    const Step step = InFolder(from) || InFolder(to) ? Count("rename", BaseName(from)) : Step::Run;
    if (step == Step::Fail) return Fail(Failure());
    return Finish(step, Real<int (*)(const char*, const char*)>("rename")(from, to));
}

int mkdir(const char* path, mode_t mode) {
    const Step step = InFolder(path) ? Count("mkdir", BaseName(path)) : Step::Run;
    if (step == Step::Fail) return Fail(Failure());
    return Finish(step, Real<int (*)(const char*, mode_t)>("mkdir")(path, mode));
}

int unlink(const char* path) {
    const Step step = InFolder(path) ? Count("unlink", BaseName(path)) : Step::Run;
    if (step == Step::Fail) return Fail(Failure());
    return Finish(step, Real<int (*)(const char*)>("unlink")(path));
}

}  // extern "C"
