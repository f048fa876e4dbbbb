#pragma once
// How a code list asks the user to pick a row: the real pick dialog (filter as you type,
// Enter or double-click picks, Esc cancels; upkeep buttons when allowed), or, in tests,
// a scripted double (tests/support/ScriptedLookup.h). Replaceable like ShowMessage.

#include <QString>
#include <optional>

class LookupList;

struct LookupPickRequest {
    LookupList* list = nullptr;
    QString startText;
    bool allowUpkeep = false;
    QString companyCode;   // the employee list's company scope; empty: every company
    QString userCode;      // the employee list is the one offered to this user
};

class LookupPicker {
public:
    virtual ~LookupPicker() = default;
    // The picked row's code, or nothing when the user gave up.
    virtual std::optional<QString> pick(const LookupPickRequest& request) = 0;
};

// Replaces the picker (nullptr restores the real dialog). Returns the one it replaced.
LookupPicker* SetLookupPicker(LookupPicker* picker);
LookupPicker& CurrentLookupPicker();
