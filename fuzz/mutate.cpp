// A small mutation fuzzer that needs nothing but a compiler: it mutates the
// files of a corpus, runs a program on each mutant (as a file argument or on
// standard input) and keeps every input that crashes it, hangs it, makes a
// sanitizer report or ends it with an unexpected status. Used by fuzz/smoke
// and the scanner harness; AFL++ (fuzz/run) does the long coverage-guided runs.
//
//   mutate [--seconds N] [--seed N] [--dict FILE] [--stdin] [--ok 0,1]
//          [--timeout N] [--opts "OPTIONS"]... --work DIR --corpus DIR...
//          -- PROGRAM ARGS...
//
// Each run appends one option set (cycled from the --opts values) to ARGS and,
// unless --stdin, the mutant's path. Exit status 0 when nothing was found.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Config {
    int seconds = 30;
    unsigned seed = 1;
    int timeout = 20; // seconds before a run counts as a hang
    bool stdinmode = false;
    std::vector<int> ok = {0, 1};  // exit statuses that are not faults
    std::vector<std::string> opts; // option sets, cycled
    std::vector<std::string> corpusdirs;
    std::string dict, work;
    std::vector<std::string> program;
};

std::string slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void spill(const std::string &path, const std::string &text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::vector<std::string> words(const std::string &s) {
    std::istringstream in(s);
    std::vector<std::string> w;
    for (std::string x; in >> x;)
        w.push_back(x);
    return w;
}

// Every regular file below dir (depth first, with an explicit stack).
void collect(const std::string &top, std::vector<std::string> &inputs) {
    std::vector<std::string> dirs = {top};
    while (!dirs.empty()) {
        std::string dir = dirs.back();
        dirs.pop_back();
        DIR *d = opendir(dir.c_str());
        if (!d) continue;
        while (dirent *e = readdir(d)) {
            std::string n = e->d_name;
            if (n == "." || n == "..") continue;
            std::string p = dir + "/" + n;
            struct stat st;
            if (stat(p.c_str(), &st) != 0) continue;
            if (S_ISDIR(st.st_mode))
                dirs.push_back(p);
            else if (S_ISREG(st.st_mode) && st.st_size < (1 << 20))
                inputs.push_back(slurp(p));
        }
        closedir(d);
    }
}

// AFL dictionary lines: name="value" with \xNN and \\ \" escapes.
std::vector<std::string> readdict(const std::string &path) {
    std::vector<std::string> toks;
    std::istringstream in(slurp(path));
    for (std::string line; std::getline(in, line);) {
        size_t q = line.find('"');
        if (line.empty() || line[0] == '#' || q == std::string::npos) continue;
        std::string t;
        for (size_t i = q + 1; i < line.size() && line[i] != '"'; i++) {
            if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'x' &&
                i + 3 < line.size()) {
                t += (char)std::stoi(line.substr(i + 2, 2), nullptr, 16);
                i += 3;
            } else if (line[i] == '\\' && i + 1 < line.size()) {
                t += line[++i];
            } else {
                t += line[i];
            }
        }
        toks.push_back(t);
    }
    return toks;
}

const char INTERESTING[] = {'\0', '\n', '\t', ' ', '%', '{', '}',    '"',   '\\', '[',
                            ']',  '^',  '-',  '/', '*', '(', ')',    '|',   '<',  '>',
                            ',',  '$',  '.',  'a', '0', '9', '\x7f', '\xff'};

struct Mutator {
    std::mt19937 rng;
    const std::vector<std::string> &corpus;
    const std::vector<std::string> &dict;

    size_t pick(size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(rng) : 0; }

    void once(std::string &s) {
        size_t n = s.size();
        size_t at = pick(n + 1);
        switch (pick(8)) {
        case 0: // flip a bit
            if (n) s[pick(n)] ^= (char)(1 << pick(8));
            break;
        case 1: // an interesting byte
            if (n)
                s[pick(n)] = INTERESTING[pick(sizeof INTERESTING)];
            else
                s += INTERESTING[pick(sizeof INTERESTING)];
            break;
        case 2:
        case 3: // a token of the language
            if (!dict.empty()) s.insert(at, dict[pick(dict.size())]);
            break;
        case 4: // delete a block
            if (n) s.erase(at < n ? at : n - 1, 1 + pick(16));
            break;
        case 5: { // repeat a block, sometimes many times, to reach the limits
            if (!n) break;
            size_t from = pick(n), len = 1 + pick(std::min<size_t>(32, n - from));
            std::string block = s.substr(from, len);
            size_t times = pick(4) == 0 ? 1 + pick(400) : 1 + pick(4);
            std::string r;
            for (size_t i = 0; i < times && r.size() < 200000; i++)
                r += block;
            s.insert(from, r);
            break;
        }
        case 6: { // splice in a piece of another input
            const std::string &o = corpus[pick(corpus.size())];
            if (o.empty()) break;
            size_t from = pick(o.size());
            s.insert(at, o.substr(from, 1 + pick(o.size() - from)));
            break;
        }
        default: // truncate
            if (n) s.resize(pick(n));
            break;
        }
    }

    std::string mutant() {
        std::string s = corpus[pick(corpus.size())];
        int k = 1 + (int)pick(6);
        for (int i = 0; i < k; i++)
            once(s);
        if (s.size() > (1u << 20)) s.resize(1u << 20);
        return s;
    }
};

struct Outcome {
    bool fault;
    std::string why;
};

Outcome runone(const Config &c, const std::vector<std::string> &argv, const std::string &input,
               const std::string &errpath) {
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(c.work.c_str()) != 0) _exit(126);
        int in = c.stdinmode ? open("input", O_RDONLY) : open("/dev/null", O_RDONLY);
        int out = open("/dev/null", O_WRONLY);
        int err = open(errpath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in, 0), dup2(out, 1), dup2(err, 2);
        std::vector<char *> av;
        for (const std::string &a : argv)
            av.push_back(const_cast<char *>(a.c_str()));
        av.push_back(nullptr);
        alarm((unsigned)c.timeout);
        execv(av[0], av.data());
        _exit(127);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    std::string err = slurp(errpath);
    (void)input;
    if (WIFSIGNALED(st))
        return {true, WTERMSIG(st) == SIGALRM ? "hang" : "signal " + std::to_string(WTERMSIG(st))};
    if (err.find("AddressSanitizer") != std::string::npos ||
        err.find("runtime error:") != std::string::npos ||
        err.find("LeakSanitizer") != std::string::npos)
        return {true, "sanitizer report"};
    int code = WEXITSTATUS(st);
    for (int k : c.ok)
        if (k == code) return {false, ""};
    return {true, "exit status " + std::to_string(code)};
}

bool parseargs(int argc, char **argv, Config &c) {
    int i = 1;
    for (; i < argc && strcmp(argv[i], "--") != 0; i++) {
        std::string a = argv[i];
        bool more = i + 1 < argc;
        if (a == "--stdin")
            c.stdinmode = true;
        else if (a == "--seconds" && more)
            c.seconds = atoi(argv[++i]);
        else if (a == "--seed" && more)
            c.seed = (unsigned)strtoul(argv[++i], nullptr, 10);
        else if (a == "--timeout" && more)
            c.timeout = atoi(argv[++i]);
        else if (a == "--dict" && more)
            c.dict = argv[++i];
        else if (a == "--work" && more)
            c.work = argv[++i];
        else if (a == "--opts" && more)
            c.opts.push_back(argv[++i]);
        else if (a == "--ok" && more) {
            c.ok.clear();
            std::string v = argv[++i];
            for (char &ch : v)
                ch = ch == ',' ? ' ' : ch;
            for (const std::string &w : words(v))
                c.ok.push_back(atoi(w.c_str()));
        } else if (a == "--corpus" && more) {
            while (i + 1 < argc && argv[i + 1][0] != '-')
                c.corpusdirs.push_back(argv[++i]);
        } else
            return false;
    }
    for (i++; i < argc; i++)
        c.program.push_back(argv[i]);
    if (c.opts.empty()) c.opts.push_back("");
    return !c.program.empty() && !c.work.empty() && !c.corpusdirs.empty();
}

} // namespace

int main(int argc, char **argv) {
    Config c;
    if (!parseargs(argc, argv, c)) {
        fprintf(
            stderr,
            "usage: mutate [--seconds N] [--seed N] [--dict F] [--stdin] [--ok LIST] [--timeout "
            "N]\n"
            "              [--opts OPTIONS]... --work DIR --corpus DIR... -- PROGRAM ARGS...\n");
        return 2;
    }
    std::vector<std::string> corpus, dict;
    for (const std::string &d : c.corpusdirs)
        collect(d, corpus);
    if (corpus.empty()) corpus.push_back("%%\na\n");
    if (!c.dict.empty()) dict = readdict(c.dict);
    mkdir(c.work.c_str(), 0755);
    Mutator m{std::mt19937(c.seed), corpus, dict};

    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(c.seconds);
    long runs = 0, faults = 0;
    std::string inpath = c.work + "/input", errpath = c.work + "/stderr";
    while (std::chrono::steady_clock::now() < end) {
        std::string input = m.mutant();
        spill(inpath, input);
        const std::string &opts = c.opts[runs % c.opts.size()];
        std::vector<std::string> av = c.program;
        for (const std::string &w : words(opts))
            av.push_back(w);
        if (!c.stdinmode) av.push_back("input");
        Outcome o = runone(c, av, input, errpath);
        runs++;
        if (!o.fault) continue;
        faults++;
        std::string base = c.work + "/fault-" + std::to_string(faults);
        spill(base + ".input", input);
        spill(base + ".stderr", slurp(errpath));
        spill(base + ".opts", opts + "\n");
        fprintf(stderr, "mutate: %s with options '%s': %s.input\n", o.why.c_str(), opts.c_str(),
                base.c_str());
    }
    fprintf(stderr, "mutate: %ld runs, %ld faults\n", runs, faults);
    return faults ? 1 : 0;
}
