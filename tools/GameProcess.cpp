/*
 * Runs a program as a child process and talks to it in text over its standard input and output.
 * The constructor sets up two pipes and spawns the child, `send` and `read_line` use the parent's
 * ends, and `kill_now` ends and collects it, at the latest from the destructor.
 */
#include "tools/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

GameProcess::GameProcess(const std::string& program, const std::vector<std::string>& arguments) {
    int to_game[2];
    int from_game[2];
    // Close-on-exec keeps the pipe ends out of the child, except for the copies made as
    // descriptors 0 and 1 below.
    if (pipe2(to_game, O_CLOEXEC) != 0) return;
    if (pipe2(from_game, O_CLOEXEC) != 0) {
        close(to_game[0]);
        close(to_game[1]);
        return;
    }
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers refer to the strings in `words`, which must stay unchanged until the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_game[0], 0);
    posix_spawn_file_actions_adddup2(&actions, from_game[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&child_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        child_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // If the parent kept the child's write end open, `read_line` would never see the end of
    // output.
    close(to_game[0]);
    close(from_game[1]);
    input_ = to_game[1];
    output_ = from_game[0];
}

GameProcess::~GameProcess() {
    if (started()) kill_now();
    if (input_ >= 0) close(input_);
    if (output_ >= 0) close(output_);
}

bool GameProcess::send(const std::string& text) const {
    std::size_t sent = 0;
    while (sent < text.size()) {
        // A pipe may take only part of the text, so the loop continues from there. A false result
        // can follow a partial send.
        const ssize_t written = write(input_, text.data() + sent, text.size() - sent);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        sent += static_cast<std::size_t>(written);
    }
    return true;
}

bool GameProcess::read_line(std::string& line) {
    for (;;) {
        const std::size_t end = buffered_.find('\n');
        if (end != std::string::npos) {
            line = buffered_.substr(0, end);
            // What follows the newline is kept for the next call: "a\nb" returns "a" and leaves
            // "b" waiting.
            buffered_.erase(0, end + 1);
            return true;
        }
        char chunk[4096];
        const ssize_t got = read(output_, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        buffered_.append(chunk, static_cast<std::size_t>(got));
    }
}

void GameProcess::kill_now() {
    // Once collected, the process id may be reused, so a second kill could hit another process.
    if (collected_ || !started()) return;
    kill(child_, SIGKILL);
    int status = 0;
    while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
    collected_ = true;
}
