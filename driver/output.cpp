// Output files. A run must never leave a half-written or stale output behind
// it: every output that is (or will become) a regular file is written under
// a fresh name in the directory of its target and renamed over the target
// only when the run ends with status 0; any other end removes the new file
// and leaves the target as it was. A target that is not a regular file (a
// terminal, a pipe, /dev/null, any device) cannot be replaced that way and
// is written directly. A symbolic link is followed: the file it names is
// replaced and the link stays.
//
// The same-file check refuses, before anything is written, an output that
// would replace an input, the prototype or another output.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace {

// The state of the signal handler, which is all the process keeps outside
// the run's output list: the paths of the new files, kept apart as plain
// strings so that the handler can remove them without touching the list. A
// name stays allocated once made (the handler may be reading it); live
// says whether the handler still has to remove it.
const int MAXFRESH = 16;
char *freshnames[MAXFRESH];
volatile sig_atomic_t live[MAXFRESH];
volatile sig_atomic_t nfresh;

// The directory part of a path, "." for a bare name.
std::string dirpart(const std::string &path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows the symbolic links of path (a bounded number of times, like the
// kernel) to the name of the file that would be opened.
std::string follow(const std::string &path) {
    std::string p = path;
    for (int hops = 0; hops < 40; hops++) {
        struct stat st;
        if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::vector<char> buf(size_t(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n = readlink(p.c_str(), buf.data(), buf.size() - 1);
        if (n < 0) return p;
        std::string link(buf.data(), size_t(n));
        p = link[0] == '/' ? link : dirpart(p) + "/" + link;
    }
    return p;
}

// The signal handler no longer removes name.
void forget(const char *name) {
    int n = nfresh;
    for (int i = 0; i < n; i++)
        if (live[i] && strcmp(freshnames[i], name) == 0) live[i] = 0;
}

void removefresh(const char *name) {
    forget(name);
    unlink(name);
}

// A fatal signal removes the new files and then ends the process as the
// signal would have.
extern "C" void onsignal(int sig) {
    int n = nfresh;
    for (int i = 0; i < n; i++)
        if (live[i]) unlink(freshnames[i]);
    signal(sig, SIG_DFL);
    raise(sig);
}

void catchsignals() {
    static bool done;
    if (done) return;
    done = true;
    // Past the file-size limit a write fails and is reported like any other.
    signal(SIGXFSZ, SIG_IGN);
    for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE}) {
        struct sigaction old;
        sigaction(sig, nullptr, &old);
        if (old.sa_handler == SIG_IGN)
            continue; // an ignored signal stays ignored (nohup, a full file)
        signal(sig, onsignal);
    }
}

// Identity of an existing file, for the same-file check.
struct Ident {
    std::string name;  // as given, for the message
    std::string where; // the file's directory and name with links followed
    bool exists = false;
    bool regular = false;
    dev_t dev = 0;
    ino_t ino = 0;
};

Ident ident(const char *name) {
    Ident id;
    id.name = name;
    if (strcmp(name, "-") == 0) name = "/dev/stdin"; // standard input, as an input name
    struct stat st;
    if (stat(name, &st) == 0) {
        id.exists = true;
        id.regular = S_ISREG(st.st_mode);
        id.dev = st.st_dev;
        id.ino = st.st_ino;
    }
    // A file that does not exist yet is known by its directory and name.
    std::string f = follow(name);
    char *dir = realpath(dirpart(f).c_str(), nullptr);
    size_t slash = f.rfind('/');
    id.where = std::string(dir ? dir : dirpart(f)) + "/" +
               (slash == std::string::npos ? f : f.substr(slash + 1));
    free(dir);
    return id;
}

bool samefile(const Ident &a, const Ident &b) {
    if (a.exists && b.exists) return a.dev == b.dev && a.ino == b.ino && (a.regular || b.regular);
    return !a.exists && !b.exists && a.where == b.where;
}

} // namespace

[[noreturn]] void outputlist::writeerror(const std::string &name, int err) {
    if (err != 0) d.fatal("Write error on %s: %s", name.c_str(), strerror(err));
    d.fatal("Write error on %s", name.c_str());
}

// A closed stream's address may come back for a later one.
outputlist::file *outputlist::find(FILE *f) {
    for (file &o : list)
        if (o.stream == f && !o.closed) return &o;
    return nullptr;
}

void outputlist::start() {
    mode_t mask = umask(0);
    umask(mask);
    filemode = 0666 & ~mask;
    // A closed standard stream would be taken by the next file opened, and
    // whatever is written to the stream would then land in that file.
    for (int fd = 0; fd <= 2; fd++) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        int got = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (got != fd && got >= 0)
            ::close(got); // cannot happen: open takes the lowest free descriptor
    }
}

void outputlist::check(const std::vector<const char *> &outs, const std::vector<const char *> &ins,
                       const char *proto) {
    std::vector<Ident> out;
    for (const char *o : outs)
        out.push_back(ident(o));
    for (size_t i = 0; i < out.size(); i++) {
        if (out[i].exists && !out[i].regular) continue; // written directly; replacing nothing
        for (const char *in : ins)
            if (samefile(out[i], ident(in)))
                d.fatal("Output file '%s' is the same file as input '%s'", outs[i],
                        strcmp(in, "-") == 0 ? "stdin" : in);
        if (proto && samefile(out[i], ident(proto)))
            d.fatal("Output file '%s' is the same file as the prototype '%s'", outs[i], proto);
        for (size_t j = 0; j < i; j++)
            if (samefile(out[i], out[j]))
                d.fatal("Output file '%s' is the same file as output '%s'", outs[i], outs[j]);
    }
}

FILE *outputlist::open(const char *path) {
    file o;
    o.target = path;
    struct stat st;
    bool exists = stat(path, &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        o.stream = fopen(path, "w");
        if (!o.stream) d.fatal("Cannot open file '%s': %s", path, strerror(errno));
    } else {
        if (nfresh >= MAXFRESH) d.fatal("Too many output files");
        o.final = follow(path);
        catchsignals();
        std::string base = o.final.substr(o.final.rfind('/') + 1);
        std::string pattern = dirpart(o.final) + "/" + base + ".XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        int fd = mkstemp(name.data());
        if (fd < 0) d.fatal("Cannot open file '%s': %s", path, strerror(errno));
        o.fresh = name.data();
        freshnames[nfresh] = strdup(name.data());
        live[nfresh] = 1;
        nfresh = nfresh + 1;
        // The new file gets the mode the replaced one had, or that of a file
        // created the ordinary way.
        fchmod(fd, exists ? (st.st_mode & 07777) : filemode);
        o.stream = fdopen(fd, "w");
        if (!o.stream) {
            int err = errno;
            ::close(fd);
            removefresh(o.fresh.c_str());
            d.fatal("Cannot open file '%s': %s", path, strerror(err));
        }
    }
    list.push_back(o);
    return o.stream;
}

void outputlist::close(FILE *f, const char *shown) {
    file *o = find(f);
    int err = 0;
    bool bad = fflush(f) != 0;
    if (bad) err = errno;
    bad = ferror(f) != 0 || bad;
    if (f == stdout) {
        if (bad) writeerror(shown, err);
        return;
    }
    if (o) o->closed = true;
    if (fclose(f) != 0 && !bad) {
        bad = true;
        err = errno;
    }
    if (bad) writeerror(shown, err);
}

void outputlist::flush(FILE *f, const char *shown) {
    if (fflush(f) != 0) {
        int err = errno;
        writeerror(shown, err);
    }
    if (ferror(f)) writeerror(shown, 0);
}

void outputlist::commit() {
    for (file &o : list)
        if (!o.closed) close(o.stream, o.target.c_str());
    for (file &o : list) {
        if (o.fresh.empty()) continue;
        if (rename(o.fresh.c_str(), o.final.c_str()) != 0)
            d.fatal("Cannot replace file '%s': %s", o.target.c_str(), strerror(errno));
        forget(o.fresh.c_str());
        o.fresh.clear();
    }
    list.clear();
}

void outputlist::discard() {
    for (file &o : list) {
        if (!o.closed && o.stream != stdout) fclose(o.stream);
        o.closed = true;
        if (!o.fresh.empty()) removefresh(o.fresh.c_str());
        o.fresh.clear();
    }
    list.clear();
}

void outputlist::drop(FILE *f) {
    file *o = find(f);
    if (!o) return;
    if (f != stdout) fclose(f);
    o->closed = true;
    if (!o->fresh.empty()) removefresh(o->fresh.c_str());
    o->fresh.clear();
}
