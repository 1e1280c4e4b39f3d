#include "records/record_registration.h"

#include "records/number_input_line.h"
#include "records/record_collection.h"
#include "records/record_form.h"
#include "records/required_input_line.h"

void RegisterRecordCollection() { RegisterType(TRecordCollection::Registration); }

void RegisterRecordForm() { RegisterType(TRecordForm::Registration); }

void RegisterFieldInputLines() {
    RegisterType(TRequiredInputLine::Registration);
    RegisterType(TNumberInputLine::Registration);
}
