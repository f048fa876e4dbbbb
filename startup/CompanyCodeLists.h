#pragma once
// The three code lists of the lookup component that the company profile uses: banks, pay
// cycles and ZIP codes.

#include <QString>

enum class CodeListKind { Bank, PayCycle, ZIPCode };

// The list's description of a code, "UNKNOWN" when the list lacks it.
QString CodeDescription(CodeListKind list, const QString& code);
// Shows the list to pick from; true, with the picked code, when the user picked one.
bool PickCode(CodeListKind list, QString& code);
