// Test support: process runner and scratch directories (see run.h).
#include "support/run.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

std::string lexbinary() { return LEX_BINARY; }
std::string sourcedir() { return LEX_SOURCE_DIR; }
std::string builddir() { return LEX_BUILD_DIR; }

Scratch::Scratch() {
    const char *base = getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/lextest.XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) abort();
    dir = buf.data();
}

Scratch::~Scratch() {
    if (getenv("LEX_KEEP_SCRATCH")) return;
    std::string cmd = "rm -rf '" + dir + "'";
    if (system(cmd.c_str()) != 0) {
    }
}

void Scratch::write(const std::string &name, const std::string &text) const {
    writefile(path(name), text);
}
std::string Scratch::read(const std::string &name) const { return readfile(path(name)); }
bool Scratch::exists(const std::string &name) const {
    struct stat st;
    return stat(path(name).c_str(), &st) == 0;
}

std::string readfile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writefile(const std::string &path, const std::string &text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

RunResult run(const std::string &program, const std::vector<std::string> &args,
              const std::string &cwd, const std::string &input, const std::vector<std::string> &env,
              const std::string &argv0) {
    RunResult r;
    int inp[2], outp[2], errp[2];
    if (pipe(inp) || pipe(outp) || pipe(errp)) abort();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(inp[0], 0);
        dup2(outp[1], 1);
        dup2(errp[1], 2);
        close(inp[0]);
        close(inp[1]);
        close(outp[0]);
        close(outp[1]);
        close(errp[0]);
        close(errp[1]);
        if (chdir(cwd.c_str()) != 0) _exit(126);
        for (const std::string &e : env) {
            size_t eq = e.find('=');
            if (eq == std::string::npos)
                unsetenv(e.c_str());
            else
                setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
        std::vector<char *> av;
        std::string a0 = argv0.empty() ? program : argv0;
        av.push_back(const_cast<char *>(a0.c_str()));
        for (const std::string &a : args)
            av.push_back(const_cast<char *>(a.c_str()));
        av.push_back(nullptr);
        execve(program.c_str(), av.data(), environ);
        _exit(127);
    }
    close(inp[0]);
    close(outp[1]);
    close(errp[1]);
    signal(SIGPIPE, SIG_IGN);
    size_t written = 0;
    if (input.empty()) {
        close(inp[1]);
        inp[1] = -1;
    } else
        fcntl(inp[1], F_SETFL, O_NONBLOCK);
    bool outopen = true, erropen = true;
    char buf[65536];
    while (outopen || erropen || inp[1] >= 0) {
        struct pollfd fds[3];
        int n = 0, io = -1, ie = -1, ii = -1;
        if (outopen) {
            fds[n] = {outp[0], POLLIN, 0};
            io = n++;
        }
        if (erropen) {
            fds[n] = {errp[0], POLLIN, 0};
            ie = n++;
        }
        if (inp[1] >= 0) {
            fds[n] = {inp[1], POLLOUT, 0};
            ii = n++;
        }
        if (poll(fds, n, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (io >= 0 && fds[io].revents) {
            ssize_t k = read(outp[0], buf, sizeof buf);
            if (k <= 0)
                outopen = false;
            else
                r.out.append(buf, k);
        }
        if (ie >= 0 && fds[ie].revents) {
            ssize_t k = read(errp[0], buf, sizeof buf);
            if (k <= 0)
                erropen = false;
            else
                r.err.append(buf, k);
        }
        if (ii >= 0 && fds[ii].revents) {
            ssize_t k = write(inp[1], input.data() + written, input.size() - written);
            if (k > 0) written += k;
            if (k < 0 && errno != EAGAIN) written = input.size();
            if (written >= input.size()) {
                close(inp[1]);
                inp[1] = -1;
            }
        }
    }
    close(outp[0]);
    close(errp[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return r;
}

RunResult runlex(const std::vector<std::string> &args, const std::string &cwd,
                 const std::string &input, const std::vector<std::string> &env) {
    return run(lexbinary(), args, cwd, input, env);
}

RunResult sh(const std::string &command, const std::string &cwd, const std::string &input) {
    return run("/bin/sh", {"-c", command}, cwd, input, {}, "sh");
}
