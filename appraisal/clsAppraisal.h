#pragma once
// One performance appraisal of one employee by one evaluator, without its window: the
// identifying boxes, the review period, the four grids (job description, technical skills,
// placement, training plan) and the promotion potential; the editing rules of the grids and
// entries; the checks before a save; the save (every row of the pair replaced in one
// transaction) and the load of a saved appraisal.
//
// An appraisal is stored under (employee number, evaluator): a save of the appraisal opened
// from the file (or saved from here) replaces every stored row of the pair whatever its review
// period; a new appraisal is never written over one on file. Grid rows count from 1, as the
// grids do.

#include "database/Statement.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

// The two appraisal windows are one window with one of these settings.
struct AppraisalSettings {
    QString windowName;            // "frmAppraisalManager"
    QString caption;               // "Manager Appraisal"
    int designedWidth = 0;         // twips
    int designedHeight = 0;
    int topDivisor = 2;            // the top: (main height - own height) / topDivisor
    bool skillsByType = true;      // false: always the staff skills
    // A skills list ending at number 21: true hides its number and goes to row 1, column 3;
    // false hides its skill and stays on row 21, column 1.
    bool hideSkillNumber = true;
    // Column 1 of the job grid's last row opens the text editor.
    bool lastRowAccountabilityOpens = true;
    // A review period box selects its text on getting the focus and after its messages.
    bool selectPeriodText = true;
    QString showDetails;           // "Show Scale Details"
    QString hideDetails;
    QString overallReminderTitle;  // "Message"
    int buttonBarTop = 0;          // twips
    int detailsTop = 0;
    int definitionsLeft = 0;
    int firstDefinitionTop = 0;
    bool separatorLine = true;
};

namespace AppraisalWindowSettings {
const AppraisalSettings& Manager();
const AppraisalSettings& Staff();
} // namespace AppraisalWindowSettings

// The boxes of the appraisal, by their number in the window's box array.
namespace AppraisalBox {
enum : int {
    PlacementMovement = 0,
    PlacementReadiness = 1,
    PlacementPosition = 2,
    EmployeeName = 3,
    IdNumber = 4,
    Position = 5,
    Unit = 6,
    ManagerName = 7,
    ManagerTitle = 8,
    Department = 9,
    BasicPurpose = 10,
    EvaluatedBy = 11,
    Rater = 12,
    TrainingEntry = 13,
    Rate3 = 14,
    Level3 = 15,
    Definition3 = 16,
    Count = 17
};
}

// The row types of the stored rows.
namespace AppraisalRowType {
inline const QString JobDescriptionRow = QStringLiteral("1");
inline const QString TechnicalSkillRow = QStringLiteral("2");
inline const QString PromotionPotential = QStringLiteral("3");
inline const QString PlacementRow = QStringLiteral("4");
inline const QString TrainingPlanRow = QStringLiteral("5");
} // namespace AppraisalRowType

// A grid's selected cell.
struct GridPos {
    int row = 1;
    int col = 0;
};

class clsAppraisal {
public:
    using Grid = QVector<QStringList>;

    static inline const QString OverallRating = QStringLiteral("OVERALL PERFORMANCE RATING");
    static inline const QString OverallComments = QStringLiteral("OVERALL RESULTS AND COMMENTS");

    // The rating lists' items, in order.
    static const QStringList& Ratings();
    // The level text of a rating ("5" "Exceptional" ... "1" "Marginal", else "Not applicable").
    static QString RatingLevel(const QString& rating);
    // The potential options "5" to "1": the rate, level and definition each stores.
    struct Potential {
        QString rate, level, definition;
    };
    static const std::array<Potential, 5>& Potentials();
    // The movement types and the readiness texts as stored, by option.
    static const QStringList& MovementTypes();
    static const QStringList& ReadinessTexts();
    // The rater options' captions; the fourth ("Others") takes a typed rater.
    static const QStringList& Raters();

    clsAppraisal();

    // ---- the boxes and the review period ----
    QString box(int index) const { return boxes_.at(size_t(index)); }
    // A changed text marks the appraisal changed.
    void setBox(int index, const QString& text);
    QString periodStart() const { return periodStart_; }
    QString periodEnd() const { return periodEnd_; }
    void setPeriod(int which, const QString& text);

    // ---- grids ----
    const Grid& job() const { return job_; }
    const Grid& skills() const { return skills_; }
    const Grid& placement() const { return placement_; }
    const Grid& training() const { return training_; }
    // Sets every grid up as a new appraisal has them (the skills keep their list, unrated).
    void Initialize_Grid();

    // The technical skills of a list ('1' staff, '2' managers); an empty list keeps the grid.
    // True when the list's last skill is numbered 21.
    bool LoadTechnicalSkills(const QString& code);
    // The list a window loads: "Manager", exactly, takes '2' where the settings follow the type.
    static QString SkillsCode(const AppraisalSettings& settings, const QString& appraisalType);

    // ---- the job grid ----
    // A click: row 1's number is "1"; the text editor opens on columns 1 and 4, the rating list on 2.
    enum class CellEditor { None, Text, Rating };
    CellEditor OpenJobCell(const GridPos& pos, const AppraisalSettings& settings);
    // Enter in the job text editor. Returns true when the question "Enter another job
    // description?" comes next (then AnotherJob with the answer).
    bool JobTextEnter(GridPos& pos, const QString& text);
    void AnotherJob(GridPos& pos, bool yes);
    void Addrow(GridPos& pos);
    // Enter in a rating list with the value it shows (empty: none); false: "Type is empty!".
    bool JobRatingEnter(GridPos& pos, const QString& rating);
    void AddJobRow(GridPos& pos);
    // Delete: true asks "delete all the records" (three rows or fewer with the header).
    bool DeleteAsksAll() const { return job_.size() <= 2; }
    void DeleteJobRows(GridPos& pos);
    // The Delete key: no question. Returns false when nothing opens after it.
    bool DeleteKeyJob(GridPos& pos);
    void RenumberRows(int which);

    // ---- the skills grid ----
    CellEditor OpenSkillCell(const GridPos& pos) const;
    bool SkillRatingEnter(GridPos& pos, const QString& rating);
    void SkillTextEnter(GridPos& pos, const QString& text);

    // What an open cell editor shows, taken into its cell as the save finds it: a rating
    // (with its level) on the rating column, else the text. Nothing changes when the cell
    // already holds it, nor for an empty rating (a list that shows none).
    void TakeShownCell(bool jobGrid, const GridPos& pos, const QString& shown);

    // ---- promotion potential, placement, training, rater ----
    void ChoosePotential(int option);
    // The option box 14 selects; -1 for none.
    int PotentialOption() const;

    void ChooseMovement(int option);
    void ChooseReadiness(int option);
    void ClearPlacementEntry();
    enum class AddPositionResult { Incomplete, AlreadyRecommended, Written, Declined };
    // "Add Position": asks confirmChange(row) before replacing a placement row.
    AddPositionResult AddPosition(GridPos& pos, const std::function<bool(int row)>& confirmChange);
    // A click on a placement row: the options it switches on (-1 none) after the entry takes it.
    struct PlacementOptions {
        int movement = -1;
        int readiness = -1;
    };
    PlacementOptions PickPlacementRow(int row);

    // Enter in the training entry or "Add / Edit": false when the entry is empty.
    bool AddTraining(GridPos& pos);
    void DeleteTraining(GridPos& pos);
    void PickTrainingRow(int row);

    // The rater option that got the focus; true when the rater box takes typing.
    bool ChooseRater(int option);

    // ---- the employee ----
    // Loads the employee of the number given into the name and number boxes, then the
    // position and unit; false (and an empty name box) when no employee has it.
    bool LoadEmployee(const QString& empnum);

    // ---- checks, save, load ----
    enum class Check { Passed, OverallRow, MissingFields, Period };
    struct CheckResult {
        Check outcome = Check::Passed;
        QString message;
        // The field refused, to go back to: a review period box (0 the start, 1 the end) or
        // an identifying box; -1 for none.
        int periodBox = -1;
        int box = -1;
    };
    CheckResult ValidateAppraisal() const;
    // The statements of a save after the removal of the pair's rows, in the stored order.
    QVector<Statement> SaveStatements() const;
    // Removes the pair's stored rows and writes the appraisal, in one transaction that first
    // takes the pair's turn: all of it or, when a row fails (DatabaseError), nothing. The
    // appraisal is unchanged after it. A new appraisal (not opened by LoadSaved, nor saved from
    // here, under its employee and evaluator) whose pair has one on file is refused
    // (RowOnFileError, OnFileMessage); an opened one that another user saved or removed since
    // is refused (a DatabaseError refusal, ChangedMessage). Nothing is written then.
    void Save();
    // Reads the stored appraisal of (employee, evaluator): its rows into the grids, its review
    // period and identifying values into their boxes, and the potential of this evaluator.
    // With nothing stored the boxes keep what they hold. False when the boxes name no
    // appraisal to read. An appraisal found is the one a save then replaces.
    bool LoadSaved();
    // Whether a save replaces the appraisal on file of the boxes' employee and evaluator (it
    // was opened or saved here); else it is a new appraisal.
    bool OpenedFromFile() const;
    // The refusal of a new appraisal whose employee and evaluator have one on file; the period
    // is the stored appraisal's ("MM/dd/yyyy" texts, empty when unknown).
    QString OnFileMessage(const QString& periodStart, const QString& periodEnd) const;
    QString ChangedMessage() const;

    bool changed() const { return changed_; }
    void setChanged(bool changed) { changed_ = changed; }

private:
    Statement rowStatement(const QString& type, int firstOwn, const QStringList& own) const;
    void emptyJobRow(int row);
    void shiftUp(Grid& grid, int row, int renumber);
    QString& cell(Grid& grid, int row, int col) { return grid[row - 1][col]; }
    void touch() { changed_ = true; }

    std::array<QString, AppraisalBox::Count> boxes_{};
    QString periodStart_;
    QString periodEnd_;
    Grid job_;
    Grid skills_;
    Grid skillList_;   // the technical skills as listed, unrated
    Grid placement_;
    Grid training_;
    bool changed_ = false;
    // The appraisal on file a save replaces: its employee and evaluator and the count of its
    // saves when it was opened or last saved here. None: a new appraisal.
    struct OnFile {
        QString empnum;
        QString evaluator;
        qint64 saves = 0;
    };
    std::optional<OnFile> onFile_;
};
