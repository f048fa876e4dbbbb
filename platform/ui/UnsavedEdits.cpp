/*
 * Holders that are widgets close through Windows::closeWindow; any other holder counts as closed.
 */
#include "UnsavedEdits.h"

#include "WindowRegistry.h"

#include <QWidget>

bool UnsavedEditsHolder::CloseAsking()
{
    auto* window = dynamic_cast<QWidget*>(this);
    return !window || Windows::closeWindow(window);
}
