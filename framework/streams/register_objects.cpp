/*
 * Makes three collection classes known to the registry, so that Get can load them by type number.
 */
#include "streams/register_objects.h"

#include "streams/collection.h"
#include "streams/str_collection.h"
#include "streams/string_collection.h"

void RegisterObjects() {
    RegisterType(TCollection::Registration);
    RegisterType(TStringCollection::Registration);
    RegisterType(TStrCollection::Registration);
}
