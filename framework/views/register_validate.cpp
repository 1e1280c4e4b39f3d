/*
 * Passes the stream records of the picture, filter, range and lookup validators to RegisterType in
 * a single call.
 */
#include "views/register_validate.h"

#include "views/filter_validator.h"
#include "views/picture_validator.h"
#include "views/range_validator.h"
#include "views/string_lookup_validator.h"

void RegisterValidate() {
    RegisterType(TPXPictureValidator::Registration);
    RegisterType(TFilterValidator::Registration);
    RegisterType(TRangeValidator::Registration);
    RegisterType(TStringLookupValidator::Registration);
}
