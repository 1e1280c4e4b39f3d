/*
 * Passes the Registration records of the collection, form and input line types to RegisterType, in
 * small groups that one function runs together.
 */
#include "records/record_registration.h"

#include "records/number_input_line.h"
#include "records/record_collection.h"
#include "records/record_form.h"
#include "records/required_input_line.h"
#include "streams/register_objects.h"
#include "views/register_validate.h"
#include "views/register_views.h"

void RegisterRecordCollection() { RegisterType(TRecordCollection::Registration); }

void RegisterRecordForm() { RegisterType(TRecordForm::Registration); }

void RegisterFieldInputLines() {
    RegisterType(TRequiredInputLine::Registration);
    RegisterType(TNumberInputLine::Registration);
}

// Runs the general groups first and the record types last, so a single call covers them all.
void RegisterRecordFileTypes() {
    RegisterObjects();
    RegisterViews();
    RegisterDialogs();
    RegisterValidate();
    RegisterRecordCollection();
    RegisterRecordForm();
    RegisterFieldInputLines();
}
