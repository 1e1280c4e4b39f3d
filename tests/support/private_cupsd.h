#pragma once

#include <sys/types.h>

#include <string>

// A CUPS scheduler of the test's own, in a fresh temporary folder, listening
// on a local socket there. Its queues print through a small backend that
// copies every job into the folder's out/ subfolder as job-N, so a test can
// read what a queue received byte for byte.
class TPrivateCupsd {
public:
    TPrivateCupsd() = default;
    // Stops the scheduler and removes the folder.
    ~TPrivateCupsd();
    TPrivateCupsd(const TPrivateCupsd&) = delete;
    TPrivateCupsd& operator=(const TPrivateCupsd&) = delete;

    // Sets up the folder and starts the scheduler; false (and error says
    // why) when it does not come up.
    bool Start(std::string& error);

    // The socket the scheduler listens on: the server name for libcups.
    const std::string& Socket() const { return socket_; }

    // Adds an enabled queue that passes jobs to the backend untouched.
    bool AddRawQueue(const std::string& name, std::string& error);
    // Adds an enabled queue that takes plain text (and passes it on as it
    // comes, without a filter).
    bool AddTextQueue(const std::string& name, std::string& error);

    // Runs a CUPS command-line tool (cupsdisable, cupsreject, ...) against
    // this scheduler; false when it fails.
    bool Run(const std::string& command) const;

    // What the backend received for job N; waits for the job to be complete
    // (gives up after a generous bound, with an empty result).
    std::string JobOutput(int job) const;
    // How many jobs the backend has completed.
    int CompletedJobs() const;

private:
    bool WriteFile(const std::string& name, const std::string& text, int mode, std::string& error) const;

    std::string dir_;
    std::string socket_;
    pid_t pid_ = -1;
};

// A local socket that accepts connections and never answers: a print server
// that hangs.
class TSilentServer {
public:
    TSilentServer();
    ~TSilentServer();
    TSilentServer(const TSilentServer&) = delete;
    TSilentServer& operator=(const TSilentServer&) = delete;

    bool Listening() const { return fd_ >= 0; }
    const std::string& Socket() const { return socket_; }

private:
    std::string dir_;
    std::string socket_;
    int fd_ = -1;
};
