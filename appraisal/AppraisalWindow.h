#pragma once
// The appraisal window: one employee's appraisal by one evaluator, in five parts on five tabs,
// over clsAppraisal. frmAppraisalManager and frmAppraisalStaff are this window with the one
// settings table or the other (caption, size, placement, skills list, the few keys that
// differ). A window of its own beside the main window, with a fixed border.

#include "clsAppraisal.h"
#include "platform/ui/UnsavedEdits.h"

#include <QList>
#include <QWidget>
#include <functional>

class DateBox;
class QButtonGroup;
class FlexGrid;
class FormBuilder;
class GridCellEditor;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class AppraisalWindow : public QWidget, public UnsavedEditsHolder {
    Q_OBJECT
public:
    AppraisalWindow(const AppraisalSettings& settings, const QString& appraisalType, QWidget* parent = nullptr);
    ~AppraisalWindow() override;

    const AppraisalSettings& settings() const { return settings_; }
    clsAppraisal& appraisal() { return appraisal_; }

    QLineEdit* txtFileValue(int index) const;
    DateBox* dtpFileValue(int index) const { return period_[index]; }
    QTabWidget* SSTab1() const { return tabs_; }
    FlexGrid* mshList() const { return grids_[0]; }
    FlexGrid* mshlist1() const { return grids_[1]; }
    FlexGrid* mshlist2() const { return grids_[2]; }
    FlexGrid* mshlist3() const { return grids_[3]; }
    GridCellEditor* jobEditor() const { return jobEditor_; }
    GridCellEditor* skillEditor() const { return skillEditor_; }
    QRadioButton* RateP3(int i) const { return potential_[i]; }
    QRadioButton* RType(int i) const { return movement_[i]; }
    QRadioButton* date(int i) const { return readiness_[i]; }
    QRadioButton* Rater(int i) const { return rater_[i]; }
    QPushButton* cmdSave() const { return cmdSave_; }
    QPushButton* cmdAdd() const { return cmdAdd_; }
    QPushButton* cmdDelete() const { return cmdDelete_; }
    QPushButton* cmdShowDetails() const { return cmdShowDetails_; }
    QPushButton* cmdSubmit() const { return cmdSubmit_; }
    QPushButton* cmdFileValue(int i) const { return training_[i]; }
    QWidget* Frame9() const { return frame9_; }
    QWidget* Frame7() const { return frame7_; }

    // The window's actions, as their buttons and keys run them.
    void Save();
    void AddPosition();
    void AddTraining();
    void DeleteTraining();
    void ShowDetails();
    // Closes as the close button and Esc do: asking first while the appraisal holds edits.
    bool ConfirmClose();

    bool HoldsUnsavedEdits() const override { return appraisal_.changed(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildTop();
    QWidget* ratedGridPage(int which, const QString& title, const QString& gridName, const QString& tip,
                           const QString& editorName, int ratingColumn, const QList<int>& textColumns,
                           GridCellEditor** editor, const std::function<void(int, const QString&)>& enter);
    QWidget* buildJobTab();
    QWidget* buildSkillsTab();
    QWidget* buildPotentialTab();
    QWidget* buildPlacementTab();
    QWidget* buildTrainingTab();
    QWidget* buildButtons();
    QWidget* buildDetails();
    void wireKeys();

    // Shows a grid's rows as the record holds them, its selection at pos.
    void showGrid(int which);
    void showAll();
    void openJobCell();
    void openSkillCell();
    void jobEnter(int column, const QString& text);
    void skillEnter(int column, const QString& text);
    void deleteKey();
    void addJob();
    void deleteJobs();
    void periodEnter(int which);
    // Enter in an identifying box; the position lists open on `startText`.
    void boxEnter(int index, const QString& startText = QString());
    void pickEmployee();
    void loadSaved();
    // Takes what the open cell editors show into their cells.
    void takeOpenEditors();
    void tabChanged(int tab);
    void showPotential();
    // The review period, the identifying boxes and the rater as the appraisal holds them.
    void showIdentifying();
    void setHeightTwips(int twips);
    // Moves the window, its frame included, onto the screen where it reaches past an edge.
    void keepOnScreen();
    void edited();

    const AppraisalSettings& settings_;
    clsAppraisal appraisal_;
    FormBuilder* form_ = nullptr;
    QLineEdit* box2_ = nullptr;
    QLineEdit* box12_ = nullptr;
    QLineEdit* box13_ = nullptr;
    DateBox* period_[2]{};
    QTabWidget* tabs_ = nullptr;
    FlexGrid* grids_[4]{};
    GridPos pos_[4]{};
    GridCellEditor* jobEditor_ = nullptr;
    GridCellEditor* skillEditor_ = nullptr;
    QRadioButton* potential_[5]{};
    QRadioButton* movement_[4]{};
    QRadioButton* readiness_[5]{};
    QButtonGroup* movementGroup_ = nullptr;
    QButtonGroup* readinessGroup_ = nullptr;
    QRadioButton* rater_[4]{};
    QPushButton* cmdSubmit_ = nullptr;
    QPushButton* training_[2]{};
    QPushButton* cmdShowDetails_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
    QPushButton* cmdAdd_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QWidget* details_ = nullptr;
    QWidget* frame9_ = nullptr;
    QWidget* frame7_ = nullptr;
    bool filling_ = false;   // the window itself is writing its boxes
    bool closing_ = false;
};

class frmAppraisalManager : public AppraisalWindow {
    Q_OBJECT
public:
    struct Properties {
        QString AppraisalType;
        QString AppraisalSave;
    };
    explicit frmAppraisalManager(QWidget* parent = nullptr);
    // Shows the one window over the main window, above it, and brings it forward.
    static void Open();
};

class frmAppraisalStaff : public AppraisalWindow {
    Q_OBJECT
public:
    struct Properties {
        QString AppraisalType;
        QString AppraisalSave;
    };
    explicit frmAppraisalStaff(QWidget* parent = nullptr);
    static void Open();
};
