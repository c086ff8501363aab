/* peak PROGRAM [ARGS...]: runs the program and prints its peak resident
   set in KiB on standard error.  Python cannot tell it: a child's peak
   includes the memory of the process it was forked from, and this small
   process is far below any scanner's. */
#define _POSIX_C_SOURCE 200809L
#include <stdio.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv) {
    struct rusage ru;
    int status;
    pid_t pid;
    if (argc < 2) return 2;
    pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    if (pid < 0 || waitpid(pid, &status, 0) < 0 || getrusage(RUSAGE_CHILDREN, &ru) < 0) return 2;
    fprintf(stderr, "%ld\n", ru.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}
