/*
 * An input line whose check fails while it is empty, with a stream registration record of its own.
 */
#include "records/required_input_line.h"

#include "records/record_messages.h"
#include "views/message_box.h"

const TStreamRec TRequiredInputLine::Registration = {10060, "TRequiredInputLine", &LoadView<TRequiredInputLine>,
                                                     &typeid(TRequiredInputLine)};

TRequiredInputLine::TRequiredInputLine(const TRect& bounds, int maxLen) : TInputLine(bounds, maxLen) {}

// cmValid and cmCancel skip the empty test, so a blank field does not block cancelling; otherwise
// the base check runs only once there is text.
bool TRequiredInputLine::Valid(uint16_t command) {
    if (command != cmValid && command != cmCancel && Data.empty()) {
        Select();
        MessageBox(kMsgFieldEmpty, mfError | mfOKButton);
        return false;
    }
    return TInputLine::Valid(command);
}
