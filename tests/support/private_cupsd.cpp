/*
 * Runs a CUPS scheduler of its own for a test, with its configuration, spool, logs and socket in
 * one temporary folder. Start writes the files, forks cupsd and waits until it answers; after that
 * the queue methods call lpadmin through Run, which points the CUPS tools at the private socket.
 * Both kinds of queue end in the small shell backend, which drops each job into out/, where
 * JobOutput and CompletedJobs find it. TSilentServer is the opposite case, a socket that takes
 * connections but never answers.
 */
#include "private_cupsd.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// How long the scheduler may take to come up or a job to arrive before the
// test counts it as broken. Far above what either takes.
constexpr auto kPatience = std::chrono::seconds(20);
// Start and JobOutput sleep this long between two looks, so a finished wait is noticed quickly
// without spinning.
constexpr auto kPollStep = std::chrono::milliseconds(5);

// Returns an empty string on failure, which the callers test for. mkdtemp replaces the six X in
// place, so pattern holds the real name afterwards.
std::string MakeTempDir(const char* prefix) {
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + ".XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return "";
    return pattern;
}

// The backend: copies the job into out/ under a temporary name and renames
// it when it is complete.
constexpr char kBackend[] = R"(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct korvcopy "Unknown" "Korvantis test copy"'; exit 0; fi
dir=${DEVICE_URI#korvcopy:}
tmp="$dir/job-$1.part"
if [ -n "$6" ]; then cat "$6" >"$tmp"; else cat >"$tmp"; fi
mv "$tmp" "$dir/job-$1"
)";

// A driver that takes plain text and hands it to the backend unfiltered.
constexpr char kTextPpd[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "KORVTEXT.PPD"
*Manufacturer: "Korvantis"
*Product: "(Plain text)"
*ModelName: "Korvantis plain text"
*ShortNickName: "Korvantis plain text"
*NickName: "Korvantis plain text"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "text/plain 0 -"
*OpenUI *PageSize: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4: ""
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4: "595 842"
)ppd";

}  // namespace

TPrivateCupsd::~TPrivateCupsd() {
    // Only a positive number names one child. kill with -1 would signal every process the user may
    // reach, and 0 the test's own process group.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Waits for the scheduler to end before the folder goes, since it may write there until
        // then; this also keeps it from staying behind as a zombie.
        waitpid(pid_, nullptr, 0);
    }
    if (!dir_.empty()) {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
}

bool TPrivateCupsd::WriteFile(const std::string& name, const std::string& text, int mode, std::string& error) const {
    const std::string path = dir_ + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing before the test matters: buffered text may reach the disk only now, and a failure
    // shows in the stream state. The mode is set by chmod because the umask would limit the one
    // given at creation.
    out.close();
    if (!out || chmod(path.c_str(), static_cast<mode_t>(mode)) != 0) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool TPrivateCupsd::Start(std::string& error) {
    dir_ = MakeTempDir("korv-cupsd");
    if (dir_.empty()) {
        error = "no temporary folder";
        return false;
    }
    socket_ = dir_ + "/cups.sock";
    // The backend runs as the scheduler's unprivileged user: it must be able
    // to reach the folder and write into out/.
    std::error_code ec;
    for (const char* sub : {"serverbin/backend", "spool", "cache", "state", "logs", "out"}) {
        fs::create_directories(dir_ + "/" + sub, ec);
    }
    // ServerBin points to the private folder so that cupsd finds the test's backend there. The
    // link keeps the installed helper programs reachable under the same root.
    fs::create_directory_symlink("/usr/lib/cups/daemon", dir_ + "/serverbin/daemon", ec);
    // mkdtemp makes the folder accessible to its owner alone, so other users need 0755 to pass
    // through it.
    if (ec || chmod(dir_.c_str(), 0755) != 0 || chmod((dir_ + "/out").c_str(), 0777) != 0) {
        error = "cannot set up " + dir_;
        return false;
    }
    // The scheduler listens on the socket alone, and operations need no login, so lpadmin can run
    // without asking for a password.
    const std::string conf = "Listen " + socket_ +
                             "\nBrowsing No\nDefaultAuthType None\nLogLevel warn\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n"
                             "  </Limit>\n</Policy>\n";
    const std::string files = "ServerRoot " + dir_ + "\nServerBin " + dir_ + "/serverbin\nRequestRoot " + dir_ +
                              "/spool\nCacheDir " + dir_ + "/cache\nStateDir " + dir_ + "/state\nErrorLog " + dir_ +
                              "/logs/error_log\nAccessLog " + dir_ + "/logs/access_log\nPageLog " + dir_ +
                              "/logs/page_log\nSystemGroup root\n";
    // The backend is a program and needs execute permission; the other files are only read.
    if (!WriteFile("cupsd.conf", conf, 0644, error) || !WriteFile("cups-files.conf", files, 0644, error) ||
        !WriteFile("serverbin/backend/korvcopy", kBackend, 0755, error) ||
        !WriteFile("text.ppd", kTextPpd, 0644, error)) {
        return false;
    }

    pid_ = fork();
    if (pid_ < 0) {
        error = "cannot fork";
        return false;
    }
    if (pid_ == 0) {
        const std::string c = dir_ + "/cupsd.conf";
        const std::string s = dir_ + "/cups-files.conf";
        // With -f cupsd stays in the foreground, so pid_ remains the scheduler's own process for
        // waitpid and kill. execlp returns only when it fails.
        execlp("cupsd", "cupsd", "-f", "-c", c.c_str(), "-s", s.c_str(), static_cast<char*>(nullptr));
        // _exit leaves without running the exit handlers and flushing the stdio buffers that the
        // child copied from the test process.
        _exit(127);
    }
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        // Notices a child that has already ended, for example with 127 because cupsd was not
        // found, instead of polling for the full 20 seconds. It is reaped here, so pid_ is cleared
        // to keep the destructor from signalling a number that may belong to another process by
        // then.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            error = "cupsd ended at once (is cups-daemon installed?)";
            return false;
        }
        // The pipeline's result is that of grep, and "scheduler is not running" does not match.
        // lpstat has its own redirection because the one that Run appends applies to grep.
        if (Run("lpstat -r 2>/dev/null | grep -q 'scheduler is running'")) return true;
        std::this_thread::sleep_for(kPollStep);
    }
    // pid_ stays set, so the destructor still stops the child.
    error = "cupsd did not come up";
    return false;
}

bool TPrivateCupsd::Run(const std::string& command) const {
    // The assignment in front applies to the first command of a pipeline, here the CUPS tool that
    // needs it.
    const std::string line = "CUPS_SERVER='" + socket_ + "' " + command + " >/dev/null 2>&1";
    return std::system(line.c_str()) == 0;
}

bool TPrivateCupsd::AddRawQueue(const std::string& name, std::string& error) {
    // The scheme korvcopy selects the backend of that name, and the backend strips it to get the
    // target folder. After -p, -E enables the queue and lets it accept jobs; before it, the option
    // would ask for encryption.
    if (Run("lpadmin -p " + name + " -E -v korvcopy:" + dir_ + "/out -m raw")) return true;
    error = "lpadmin cannot add the raw queue " + name;
    return false;
}

bool TPrivateCupsd::AddTextQueue(const std::string& name, std::string& error) {
    // Unlike the raw queue this one has a driver, whose filter line passes text/plain on
    // unchanged.
    if (Run("lpadmin -p " + name + " -E -v korvcopy:" + dir_ + "/out -P " + dir_ + "/text.ppd")) return true;
    error = "lpadmin cannot add the text queue " + name;
    return false;
}

std::string TPrivateCupsd::JobOutput(int job) const {
    // The backend writes job 7 to job-7.part and renames it to job-7 at the end, so a file seen
    // under this name is complete. If none appears in time, opening fails and the result is an
    // empty string, the same as for an empty job.
    const std::string path = dir_ + "/out/job-" + std::to_string(job);
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (!fs::exists(path) && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(kPollStep);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int TPrivateCupsd::CompletedJobs() const {
    int count = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir_ + "/out", ec)) {
        // Jobs still being copied do not count. This is a snapshot without waiting, and a folder
        // that cannot be read gives 0.
        if (entry.path().extension() != ".part") ++count;
    }
    return count;
}

TSilentServer::TSilentServer() {
    dir_ = MakeTempDir("korv-silent");
    if (dir_.empty()) return;
    socket_ = dir_ + "/silent.sock";
    // SOCK_CLOEXEC keeps programs started by the test from inheriting the socket and holding it
    // open after the destructor closed it.
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", socket_.c_str());
    // Connections wait in the backlog and are never accepted.
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd_, 16) != 0) {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }
}

TSilentServer::~TSilentServer() {
    if (fd_ >= 0) close(fd_);
    // Closing a Unix socket leaves its file in place; removing the folder takes it away.
    if (!dir_.empty()) {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
}
