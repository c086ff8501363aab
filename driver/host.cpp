// Host conventions: the program name shown in usage and help texts, and the
// root mapping of the built-in prototype paths. Called by lexmain.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "driver/driver.h"

std::string programname(const char *argv0) {
    std::string s;
    for (const char *p = argv0; *p; p++)
        s += (*p >= 'A' && *p <= 'Z') ? char(*p - 'A' + 'a') : *p;
    if (s.size() >= 2 && s[1] == ':') s.erase(0, 2);
    size_t slash = s.find_last_of("/\\");
    if (slash != std::string::npos) s.erase(0, slash + 1);
    size_t dot = s.rfind('.');
    if (dot != std::string::npos) s.erase(dot);
    return s;
}

// The parent of the directory holding the running executable ("" when it
// cannot be found), so that bin/lex finds the prototypes in etc/ beside bin/.
static std::string installroot() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "";
    std::string exe(buf, size_t(n));
    for (int up = 0; up < 2; up++) {
        size_t slash = exe.rfind('/');
        if (slash == std::string::npos) return "";
        exe.erase(slash);
    }
    return exe;
}

static bool exists(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// With ROOTDIR set, an absolute path gets ROOTDIR in front (one trailing
// separator of ROOTDIR dropped). Without it, the path is looked for under the
// installation root, and then as written. When it is in neither place the
// path under the installation root is returned, so that the message about
// the missing file names the place where an installation puts it.
std::string rootmap(const char *path, const char *rootdir) {
    bool absolute = path[0] == '/' || path[0] == '\\';
    if (!absolute) return path;
    if (rootdir) {
        std::string root = rootdir;
        if (!root.empty() && (root.back() == '/' || root.back() == '\\')) root.pop_back();
        return root + path;
    }
    std::string installed = installroot() + path;
    return exists(installed) || !exists(path) ? installed : path;
}
