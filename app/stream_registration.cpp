#include "app/stream_registration.h"

#include "help/help_file.h"
#include "streams/register_objects.h"
#include "views/register_validate.h"

void RegisterStreamTypes() {
    // Collections: TCollection (50), TStringCollection (51), TStrCollection (69).
    RegisterObjects();
    // Validators of input lines (80-83).
    RegisterValidate();
    // Help files: THelpTopic (10000) and THelpIndex (10001).
    RegisterHelpFile();
}
