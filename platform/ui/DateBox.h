#pragma once
// A masked date box: "##/##/####", month, day and four-digit year, with "-" as the prompt
// character, so an untouched or emptied box reads "--/--/----". It can be empty, and it
// can hold a partly typed date, which reads as typed ("03/1-/----").

#include <QDate>
#include <QLineEdit>

class DateBox : public QLineEdit {
    Q_OBJECT
public:
    static inline const QString EmptyText = QStringLiteral("--/--/----");

    explicit DateBox(QWidget* parent = nullptr);

    // What the box shows: "MM/dd/yyyy", "--/--/----" when empty, prompt characters where
    // nothing was typed.
    QString Text() const { return displayText(); }
    // Nothing typed at all.
    bool isEmpty() const;
    // The date when the box holds a real day, else a null date (empty, partial, 02/30/2024).
    QDate date() const;
    // "MM/dd/yyyy" when the box holds a real day, else the empty text.
    QString dateText() const;

    // Shows the date; a null date empties the box.
    void setDate(const QDate& date);
    // Shows a date given as "M/d/yyyy" or ISO text; a text that names no real day (the
    // empty text and "--/--/----" included) empties the box.
    void setDateText(const QString& text);
};
