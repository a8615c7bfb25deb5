// The framework's error box, which a request to end the game ends as well.
//
// SDL shows the box from a child process and waits for that child, waiting again whenever a
// signal interrupts it; its own handlers of SIGTERM and SIGINT only queue a quit event, which
// nobody reads while the box is up. So for as long as the box shows, those signals end the game
// from their handler, and the box's process is bound to end with the game's.
#include "platform/sdl/error_box.h"

#include <SDL_messagebox.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <iterator>

namespace {

// The status a dismissed box leads to: the framework has failed.
constexpr int FailedExitStatus = 1;
constexpr int EndingSignals[] = {SIGTERM, SIGINT};

volatile sig_atomic_t BoxShowing = 0;
pid_t GameProcess = 0;

void EndGame(int) {
    _exit(FailedExitStatus);
}

// Runs in every child forked from the game, before fork returns there.
void BindBoxToGame() {
    if (BoxShowing == 0) {
        return;
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game may have ended between the fork and the line above, too soon to signal it.
    if (getppid() != GameProcess) {
        _exit(FailedExitStatus);
    }
}

// From now on `signal` ends the game, unless the game ignores it (started in the background,
// say); what it did before is kept in `before`.
void EndGameOn(int signal, struct sigaction& before) {
    sigaction(signal, nullptr, &before);
    if (before.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction ending {};
    ending.sa_handler = EndGame;
    sigemptyset(&ending.sa_mask);
    sigaction(signal, &ending, nullptr);
}

}  // namespace

void ShowErrorBox(const char* caption, const char* text, SDL_Window* window) {
    static const bool bound = pthread_atfork(nullptr, nullptr, BindBoxToGame) == 0;
    GameProcess = getpid();
    BoxShowing = bound ? 1 : 0;
    struct sigaction before[std::size(EndingSignals)] = {};
    for (size_t i = 0; i < std::size(EndingSignals); ++i) {
        EndGameOn(EndingSignals[i], before[i]);
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, window);
    for (size_t i = 0; i < std::size(EndingSignals); ++i) {
        sigaction(EndingSignals[i], &before[i], nullptr);
    }
    BoxShowing = 0;
}
