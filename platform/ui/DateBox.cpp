#include "DateBox.h"

#include "FocusColours.h"
#include "database/DateText.h"
#include "database/DisplayFormat.h"

DateBox::DateBox(QWidget* parent) : QLineEdit(parent)
{
    // "0" marks a digit that may be left out, so an empty or partly typed box is allowed.
    setInputMask(QStringLiteral("00/00/0000;-"));
    FocusColours::attach(this);
}

bool DateBox::isEmpty() const
{
    return displayText() == EmptyText;
}

QDate DateBox::date() const
{
    return DateText::toDate(displayText());
}

QString DateBox::dateText() const
{
    return DateText::fromDate(date());
}

void DateBox::setDate(const QDate& date)
{
    if (date.isValid())
        setText(DateText::fromDate(date));
    else
        clear();
}

void DateBox::setDateText(const QString& text)
{
    setDate(DisplayFormat::looseDate(text));
}
