#pragma once

// Registers the stream types of the collections: TCollection 50,
// TStringCollection 51 and TStrCollection 69.
void RegisterObjects();
