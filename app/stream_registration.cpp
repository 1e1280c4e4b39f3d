#include "app/stream_registration.h"

#include "help/help_file.h"
#include "records/record_registration.h"
#include "streams/register_objects.h"
#include "views/register_validate.h"
#include "views/register_views.h"

void RegisterStreamTypes() {
    // Collections: TCollection (50), TStringCollection (51), TStrCollection (69).
    RegisterObjects();
    // Views (1-7) and dialog controls (10-20, 27), with the validators of
    // input lines (80-83).
    RegisterViews();
    RegisterDialogs();
    RegisterValidate();
    // The desktop's background (30).
    RegisterApp();
    // The record files: TRecordCollection (10050), TRecordForm (10070).
    RegisterRecordCollection();
    RegisterRecordForm();
    // Editors (70-74).
    RegisterEditors();
    // The record forms' fields: TRequiredInputLine (10060), TNumberInputLine (10061).
    RegisterFieldInputLines();
    // Help files: THelpTopic (10000) and THelpIndex (10001).
    RegisterHelpFile();
}
