#pragma once

// Makes every stream type the program reads and writes known, in a fixed
// order; called once by the application's constructor, before any file is
// read.
void RegisterStreamTypes();
