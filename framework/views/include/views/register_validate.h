#pragma once

// Registers the stream types of the validators: TPXPictureValidator 80,
// TFilterValidator 81, TRangeValidator 82 and TStringLookupValidator 83.
// Their string lists need RegisterObjects as well.
void RegisterValidate();
