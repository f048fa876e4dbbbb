#pragma once
// The provincial address of one employee: a small modal window the employee file opens
// after setting Empnum. Its logic is clsProvAddress; this shows it and passes on what the
// user does.

#include "clsProvAddress.h"

#include <QDialog>
#include <memory>

class FormBuilder;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class frmProvAddress : public QDialog {
    Q_OBJECT
public:
    // Set by the caller before the window is shown; kept after it closes.
    struct Properties {
        QString Empnum;
    };

    static inline const QString Title = QStringLiteral("Provincial Address");
    static inline const QString SaveQuestion = QStringLiteral("Are you sure you want to save?");
    static inline const QString SavedNotice = QStringLiteral("Provincial address has been successfully saved.");
    static inline const QString NoEmployeeNotice =
        QStringLiteral("There is no employee number, so the provincial address cannot be saved.");
    static inline const QString ExitQuestion = QStringLiteral("File has not been saved. Do you wish to exit?");

    // Loads a fresh window for Empnum and shows it modally; a failing read is told and
    // shows no window.
    static void Open();

    explicit frmProvAddress(QWidget* parent = nullptr);
    ~frmProvAddress() override;

    const clsProvAddress& logic() const { return logic_; }

    QLineEdit* txtFileValue[3] = {};
    QLabel* lblDescription2 = nullptr;
    QPushButton* cmdShowList2 = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdExit = nullptr;
    QToolButton* sbtHelp = nullptr;
    QToolButton* sbtClose = nullptr;

    void Save();
    void ShowZIPCodeList();

protected:
    void showEvent(QShowEvent* event) override;
    // Closing (Esc, Close, the title strip's close) asks while Save is enabled, the window's
    // mark of unsaved changes; No keeps the window and what was typed.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildControls();
    void placeOverMainWindow();
    // Puts the logic's texts, place name and Save state on screen.
    void showLogic();

    std::unique_ptr<FormBuilder> form_;
    clsProvAddress logic_;
    bool showing_ = false;   // the window is writing the boxes, not the user
    bool closing_ = false;   // the question was answered: the dialog's own close goes on
};
