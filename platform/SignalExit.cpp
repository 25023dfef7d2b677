#include "platform/SignalExit.h"

#include <atomic>
#include <csignal>
#include <unistd.h>

namespace quillory {

namespace {

    std::atomic<int> g_busy { 0 };
    std::atomic<bool> g_installed { false };
    struct sigaction g_previousTerm { };
    struct sigaction g_previousInt { };

    void onSignal(int signal);

    void installFor(int signal, struct sigaction* previous)
    {
        struct sigaction action { };
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, previous);
    }

    void passOn(int signal, const struct sigaction& previous)
    {
        if ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler != SIG_DFL
            && previous.sa_handler != SIG_IGN) {
            previous.sa_handler(signal);
            // The video library's handler puts itself back in place when it runs; ours
            // goes back on top so that a later signal during a load still ends the game.
            installFor(signal, nullptr);
            return;
        }
        if (previous.sa_handler == SIG_IGN)
            return;
        // No handler of its own before ours: end as the default action would.
        _exit(128 + signal);
    }

    void onSignal(int signal)
    {
        if (g_busy.load() > 0)
            _exit(128 + signal);
        passOn(signal, signal == SIGTERM ? g_previousTerm : g_previousInt);
    }

}

void SignalExit::install()
{
    if (g_installed.exchange(true))
        return;
    installFor(SIGTERM, &g_previousTerm);
    installFor(SIGINT, &g_previousInt);
}

bool SignalExit::isInstalled()
{
    return g_installed.load();
}

SignalExit::Busy::Busy()
{
    ++g_busy;
}

SignalExit::Busy::~Busy()
{
    --g_busy;
}

}
