#pragma once

#include <cstdint>

#include "core/standard_commands.h"

// The program's commands. The framework's standard ones (cmQuit 1, cmMenu 3,
// cmClose 4, cmResize 6, cmNext 7, cmPrev 8, cmHelp 9, ...) are in
// core/commands.h.
enum : uint16_t {
    cmQuickHelp = 101,
    cmMouseOptions = 102,
    cmContact = 104,
    cmLogbook = 105,
    cmStations = 106,
    cmQslCards = 107,
    cmEmailContact = 122,
    cmColors = 222,

    cmGlossaryAmateurs = 400,
    cmGlossaryCb = 401,
    cmGlossaryCcitt = 402,
    cmGlossaryCw = 403,
    cmGlossaryArrl = 404,
    cmGlossaryDipole = 405,
    cmGlossaryDx = 406,
    cmGlossaryWeather = 407,
    cmGlossaryHam = 408,
    cmGlossaryIonosphere = 409,
    cmGlossaryIrc = 410,
    cmGlossaryLongwire = 411,
    cmGlossaryPacketRadio = 412,
    cmGlossaryRtty = 413,
    cmGlossarySunActivity = 414,
    cmGlossarySsb = 415,
    cmGlossarySwl = 416,
    cmGlossaryUtc = 417,
    cmGlossaryPropagation = 418,

    cmPrintMenu = 466,

    cmReportGerman = 550,
    cmReportEnglish = 551,
    cmReportFrench = 552,
    cmReportSpanish = 553,
    cmReportPortuguese = 554,
    cmQslPostcard = 555,

    cmCwAlphabet = 702,
    cmQCodes = 703,
    cmBandplan = 705,
    cmSunspots = 706,
    cmDxSchedule = 707,
    cmSpellingAlphabet = 708,
    cmCountryPrefixes = 709,
    cmQsoAbbreviations = 710,
    cmSinpoCode = 711,
    cmRstCode = 712,

    cmProgramInfo = 2000,
    cmShell = 2003,

    // Record files: the buttons of a record list, the store command of a
    // record form, and the broadcasts between lists and forms.
    cmSaveRecords = 3001,
    cmEditRecord = 3002,
    cmNewRecord = 3003,
    cmStoreRecord = 3004,
    cmDeleteRecord = 3005,
    cmFindListForm = 3050,
    cmFindRecordForm = 3052,
    cmQueryCloseForms = 3053,
    cmCloseForms = 3054,
    cmFindRecordFile = 3056,
};

// Help contexts: the topic of the help file that F1 shows for the focused
// view. Only menu items carry contexts of their own.
enum : uint16_t {
    hcQuickHelp = 601,
    hcMouseOptions = 603,
    hcColors = 604,
    hcConfiguration = 605,
    hcApplications = 609,
    hcLogbook = 610,
    hcStations = 611,
    hcQslCards = 612,
    hcReportForms = 615,
    hcPrintMenu = 616,
    hcShell = 617,
    hcQuit = 618,
    hcPracticalHelp = 619,
    hcGlossary = 620,
    hcWindowMenu = 621,
    hcMove = 622,
    hcNext = 623,
    hcPrevious = 624,
    hcClose = 625,
};
