#pragma once

#include <string>
#include <string_view>

// Tells the user on the status line that the printer failed, and why, and
// waits for Enter (retry) or Esc (cancel). True for retry. Without a running
// program there is nobody to ask, and the answer is cancel.
bool AskPrinterRetry(std::string_view reason);

// The text of that prompt.
std::string PrinterFaultText(std::string_view reason);
