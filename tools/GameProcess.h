#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A copy of the game started by a tool, its input and output piped to the tool and its error
// output dropped. It is killed and collected with its holder if it still runs.
class GameProcess {
public:
    GameProcess(const std::string& program, const std::vector<std::string>& arguments);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return child_ > 0; }
    // Writes all of the text to the game's input; false once the game has gone.
    bool send(const std::string& text) const;
    // The next line of the game's output, without its end; false at the end of it.
    bool read_line(std::string& line);
    // Stops the game dead, as a power cut or the task killer would, and collects it.
    void kill_now();

private:
    pid_t child_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string buffered_;
    bool collected_ = false;
};
