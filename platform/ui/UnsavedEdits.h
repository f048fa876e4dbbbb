#pragma once
// A window that can hold edits not yet saved says so through this interface. When the main
// window closes, it asks such windows first, so that a refusal ("File has not been saved.
// Do you wish to exit?" answered No) comes before any other window has closed.

class UnsavedEditsHolder {
public:
    virtual ~UnsavedEditsHolder() = default;
    virtual bool HoldsUnsavedEdits() const = 0;
};
