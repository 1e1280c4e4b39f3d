#include "app/stream_registration.h"

#include "help/help_file.h"

void RegisterStreamTypes() {
    // Help files: THelpTopic (10000) and THelpIndex (10001).
    RegisterHelpFile();
}
