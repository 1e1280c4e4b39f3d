#pragma once

// Register the stream types of the views library. Each may be called more
// than once.

// TView 1, TFrame 2, TScrollBar 3, TScroller 4, TListViewer 5, TGroup 6,
// TWindow 7.
void RegisterViews();
// TDialog 10, TInputLine 11, TButton 12, TCluster 13, TRadioButtons 14,
// TCheckBoxes 15, TListBox 16, TStaticText 17, TLabel 18, THistory 19,
// TParamText 20, TMultiCheckBoxes 27.
void RegisterDialogs();
// TBackground 30.
void RegisterApp();
// The stand-ins of TEditor 70, TMemo 71, TFileEditor 72, TIndicator 73 and
// TEditWindow 74.
void RegisterEditors();
