// await-close: tells a test when a program has finished reading a file, so it knows how far the
// program got. Prints "watching" once the watch is set, then "closed" when FILE is closed after
// reading; fails when SECONDS pass first.
#include <poll.h>
#include <sys/inotify.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: await-close FILE SECONDS\n", stderr);
        return 2;
    }
    const char* file = argv[1];
    const int seconds = std::atoi(argv[2]);
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, file, IN_CLOSE_NOWRITE) < 0) {
        std::perror(file);
        return 2;
    }
    std::puts("watching");
    std::fflush(stdout);

    pollfd event{watch, POLLIN, 0};
    if (poll(&event, 1, seconds * 1000) != 1) {
        std::fprintf(stderr, "await-close: %s was not read within %d s\n", file, seconds);
        return 1;
    }
    std::puts("closed");
    return 0;
}
