/*
 * Chooses the printer port class by the destination's first character, a slash meaning a path.
 */
#include "platform/printer_port.h"

#include <cstdlib>

#include "cups_printer_port.h"
#include "path_printer_port.h"

std::unique_ptr<TPrinterPort> OpenPrinterPort(std::string_view destination) {
    if (!destination.empty() && destination.front() == '/') {
        return std::make_unique<TPathPrinterPort>(std::string(destination));
    }
    return std::make_unique<TCupsPrinterPort>(std::string(destination));
}

std::unique_ptr<TPrinterPort> OpenLpt1() {
    const char* destination = std::getenv("KORVANTIS_PRINTER");
    // An unset variable gives a null pointer, which std::string_view cannot be built from.
    return OpenPrinterPort(destination ? destination : "");
}
