#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The printer the program prints on, seen as the first parallel port of a
// PC: a status byte in the form the BIOS reports it, and a stream of code
// page 850 bytes cut into jobs.

// The bits of a parallel port's status byte.
enum : uint8_t {
    prsTimeOut = 0x01,
    prsIoError = 0x08,
    prsSelected = 0x10,
    prsOutOfPaper = 0x20,
    prsAcknowledge = 0x40,
    prsNotBusy = 0x80,
};

// The one status byte that counts as ready: not busy and selected.
inline constexpr uint8_t PrinterReady = prsNotBusy | prsSelected;
// A queue that is stopped, or a device that cannot be opened: off line.
inline constexpr uint8_t PrinterOffLine = prsNotBusy | prsIoError;
// A queue that rejects jobs, or a file that cannot be written.
inline constexpr uint8_t PrinterRefusing = prsSelected | prsIoError;
// A print queue that does not exist, or no default queue.
inline constexpr uint8_t PrinterMissing = prsIoError | prsTimeOut;
// No print server, or one that did not answer in time.
inline constexpr uint8_t PrinterNoAnswer = prsTimeOut;

// How a job ends: handed on to be printed, or dropped.
enum class TJobEnd { Complete, Cancel };

class TPrinterPort {
public:
    virtual ~TPrinterPort() = default;

    // The status byte of the printer as it is now. Asking takes at most
    // about two seconds, however the printer or its server behaves.
    virtual uint8_t Status() = 0;

    // Sends the next bytes of the current job, opening a job first when none
    // is open. Returns how many bytes the printer took; when that is fewer
    // than were given, error says why.
    virtual size_t Write(std::string_view bytes, std::string& error) = 0;

    // Sends whatever Write has taken but kept back, so that the printer
    // holds the job so far; false (and error says why) when that failed.
    // Bytes that could not be sent stay for the next Drain.
    virtual bool Drain(std::string& error) {
        (void)error;
        return true;
    }

    // Ends the current job, if one is open.
    virtual void EndJob(TJobEnd end) = 0;
};

// The printer a destination names: an absolute path is a printer device
// (such as /dev/usb/lp0) or a file, anything else the name of a CUPS queue;
// an empty name means CUPS's default queue, which honours LPDEST and PRINTER
// as lp does.
std::unique_ptr<TPrinterPort> OpenPrinterPort(std::string_view destination);

// The printer of this run: the destination KORVANTIS_PRINTER names, or
// CUPS's default queue when it is not set.
std::unique_ptr<TPrinterPort> OpenLpt1();

// A printer device's own status byte in the form of the BIOS: the status
// register of a parallel port (busy, acknowledge and error lines active
// low), or the port status of a USB printer (paper empty, select, not
// error; it has no busy line).
uint8_t BiosStatusOfParallelPort(int portStatus);
uint8_t BiosStatusOfUsbPort(int portStatus);
