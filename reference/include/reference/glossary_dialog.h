#pragma once

struct TGlossaryTopic;

// Shows one glossary topic in a modal dialog centred on the desktop, with
// its explanation and an "Okay" button, and disposes it when it is closed.
void ShowGlossaryTopic(const TGlossaryTopic& topic);
