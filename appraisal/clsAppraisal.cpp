/*
 * Holds one appraisal in memory and works as the model behind the two appraisal windows. It keeps
 * the text boxes, the review period and four grids: job, skills, placement and training. Grid rows
 * are numbered from 1, and column 0 holds the row number. Entry methods write a cell, move the
 * caller's GridPos and mark the appraisal changed through touch(). ValidateAppraisal, Save and
 * LoadSaved work with the payroll database, and onFile_ links what is shown to a stored appraisal
 * by employee, evaluator and save count. Save does not call ValidateAppraisal.
 */
#include "clsAppraisal.h"

#include "database/DateText.h"
#include "database/Transaction.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/ui/EntryStatement.h"
#include "startup/modPersonnel.h"

namespace {

using S = QString;

// A column count of zero or less gives an empty row.
QStringList blankRow(int columns)
{
    QStringList row;
    for (int c = 0; c < columns; ++c)
        row << QString();
    return row;
}

// Column widths for blank rows, and the number of columns read from each recordset row;
// rowStatement relies on these widths fitting the value slots.
constexpr int jobColumns = 5;
constexpr int skillColumns = 6;
constexpr int placementColumns = 4;
constexpr int trainingColumns = 2;

// A review period box shows "--/--/----" when nothing was typed into it.
bool periodEmpty(const QString& text)
{
    // Separators are stripped before trimming, so "--/--/----" counts as empty but any digit does
    // not.
    QString digits = text;
    digits.remove(QLatin1Char('-')).remove(QLatin1Char('/'));
    return digits.trimmed().isEmpty();
}

} // namespace

// ---- the two windows' settings ----

namespace AppraisalWindowSettings {

// Built once on first call, because a function-local static is initialised only once; every later
// call returns the same object.
const AppraisalSettings& Manager()
{
    static const AppraisalSettings s = [] {
        AppraisalSettings m;
        m.windowName = S("frmAppraisalManager");
        m.caption = S("Manager Appraisal");
        m.designedWidth = 13590;
        m.designedHeight = 10575;
        m.topDivisor = 2;
        m.skillsByType = true;
        m.hideSkillNumber = true;
        m.lastRowAccountabilityOpens = true;
        m.selectPeriodText = true;
        m.showDetails = S("Show Scale Details");
        m.hideDetails = S("Hide Scale Details");
        m.overallReminderTitle = S("Message");
        m.buttonBarTop = 7860;
        m.detailsTop = 8700;
        m.definitionsLeft = 150;
        m.firstDefinitionTop = 210;
        m.separatorLine = true;
        return m;
    }();
    return s;
}

// Staff windows differ from Manager windows: skillsByType is false, so SkillsCode always gives "1"
// here, and the last job row's column 1 stays closed.
const AppraisalSettings& Staff()
{
    static const AppraisalSettings s = [] {
        AppraisalSettings m;
        m.windowName = S("frmAppraisalStaff");
        m.caption = S("Workforce / Staff Appraisal");
        m.designedWidth = 13575;
        m.designedHeight = 10620;
        m.topDivisor = 4;
        m.skillsByType = false;
        m.hideSkillNumber = false;
        m.lastRowAccountabilityOpens = false;
        m.selectPeriodText = false;
        m.showDetails = S("Show Details");
        m.hideDetails = S("Hide Details");
        m.overallReminderTitle = S("Information");
        m.buttonBarTop = 7890;
        m.detailsTop = 8730;
        m.definitionsLeft = 180;
        m.firstDefinitionTop = 180;
        m.separatorLine = false;
        return m;
    }();
    return s;
}

} // namespace AppraisalWindowSettings

// ---- fixed lists ----

const QStringList& clsAppraisal::Ratings()
{
    static const QStringList items = {S("5"), S("4"), S("3"), S("2"), S("1"), S("NA")};
    return items;
}

// Matches by position in Ratings(): "3" is index 2, giving "Standard". "NA" is index 5, past the
// five levels, and any unknown text gives -1; both fall back to "Not applicable".
QString clsAppraisal::RatingLevel(const QString& rating)
{
    static const QStringList levels = {S("Exceptional"), S("Above Standard"), S("Standard"), S("Below Standard"),
                                       S("Marginal")};
    const qsizetype i = Ratings().indexOf(rating);
    return i >= 0 && i < levels.size() ? levels.at(i) : S("Not applicable");
}

// The rate field is what PotentialOption matches against box Rate3.
const std::array<clsAppraisal::Potential, 5>& clsAppraisal::Potentials()
{
    // The stored definitions are those stored appraisals carry, spelling included.
    static const std::array<Potential, 5> items = {{
        {S("5"), S("Very High Potential"), S("Demonstrates exceptional capability; will probably be in top management. ")},
        {S("4"), S("High Potential"),
         S("Demonstrates greater capability for advancement compared to peers: promotable at least two levels")},
        {S("3"), S("Good Potential"), S("Demonstrates capability for advancement: promotable at least one level")},
        {S("2"), S("Limited Potential"),
         S("Demonstrates capacity for advancement; performs present assignment but maybe at ceiling of growth")},
        {S("1"), S("Better Utilization Indicated"),
         S("Demonstrates questiobable capacity for advancement; capabilities may be better utilized in another position")},
    }};
    return items;
}

const QStringList& clsAppraisal::MovementTypes()
{
    static const QStringList items = {S("Developmental"), S("Promotion"), S("Lateral"), S("Demotion")};
    return items;
}

const QStringList& clsAppraisal::ReadinessTexts()
{
    static const QStringList items = {S("Now"), S("Within 6 months"), S("Betweeen 6-12 months"), S("Between 1-2 years"),
                                      S("More than 2 years")};
    return items;
}

const QStringList& clsAppraisal::Raters()
{
    static const QStringList items = {S("Unit Head Appraisal"), S("Peer Appraisal"), S("Self Appraisal"), S("Others")};
    return items;
}

// Starts with blank grids, since skillList_ is still empty at this point.
clsAppraisal::clsAppraisal()
{
    Initialize_Grid();
}

// ---- boxes ----

void clsAppraisal::setBox(int index, const QString& text)
{
    // Marks the appraisal changed only when the text really differs, so setting the same value
    // twice does not touch().
    QString& b = boxes_.at(size_t(index));
    if (b == text)
        return;
    b = text;
    touch();
}

void clsAppraisal::setPeriod(int which, const QString& text)
{
    // Any value other than 0 selects the end date.
    QString& p = which == 0 ? periodStart_ : periodEnd_;
    if (p == text)
        return;
    p = text;
    touch();
}

// ---- grids ----

void clsAppraisal::Initialize_Grid()
{
    job_ = {blankRow(jobColumns)};
    // A skill list loaded earlier is restored on each reset, so LoadSaved and new appraisals start
    // from the full list rather than one blank row.
    skills_ = skillList_.isEmpty() ? Grid{blankRow(skillColumns)} : skillList_;
    placement_ = {blankRow(placementColumns), blankRow(placementColumns), blankRow(placementColumns)};
    training_ = {blankRow(trainingColumns)};
}

QString clsAppraisal::SkillsCode(const AppraisalSettings& settings, const QString& appraisalType)
{
    // "2" is chosen only when both conditions hold; Staff settings never have skillsByType set, so
    // they always get "1".
    return settings.skillsByType && appraisalType == QLatin1String("Manager") ? S("2") : S("1");
}

bool clsAppraisal::LoadTechnicalSkills(const QString& code)
{
    // On an empty result both skill grids are left as they were and false is returned.
    const Recordset rs = PayrollConnection().run(Statement(S("sp_GetTechnicalSkills")).text(code));
    if (rs.isEmpty())
        return false;
    Grid rows;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < skillColumns; ++c)
            row << rs.text(r, c);
        rows << row;
    }
    // Stored in skillList_ as well, so later calls to Initialize_Grid bring the list back.
    skillList_ = rows;
    skills_ = rows;
    // Reports only whether the last row's first column, trimmed, reads exactly "21"; rows is not
    // empty here, because of the check above.
    return rows.last().at(0).trimmed() == QLatin1String("21");
}

// ---- the job grid ----

clsAppraisal::CellEditor clsAppraisal::OpenJobCell(const GridPos& pos, const AppraisalSettings& settings)
{
    // Runs before the bounds check, so the first row is numbered even when no editor opens.
    cell(job_, 1, 0) = S("1");
    if (pos.row < 1 || pos.row > job_.size())
        return CellEditor::None;
    // Columns 0 (the number) and 3 (the level taken from the rating) are never edited directly.
    switch (pos.col) {
    case 1:
        // With Staff settings the final row's description is locked, because it holds the overall
        // row added by AnotherJob or Addrow.
        if (!settings.lastRowAccountabilityOpens && pos.row == job_.size())
            return CellEditor::None;
        return CellEditor::Text;
    case 4:
        return CellEditor::Text;
    case 2:
        return CellEditor::Rating;
    default:
        return CellEditor::None;
    }
}

bool clsAppraisal::JobTextEnter(GridPos& pos, const QString& text)
{
    if (cell(job_, pos.row, pos.col) != text) {
        cell(job_, pos.row, pos.col) = text;
        touch();
    }
    // A row counts as described once column 1 has text; without a description the cursor keeps
    // going back to column 1.
    const bool described = !cell(job_, pos.row, 1).isEmpty();
    if (pos.col == 1) {
        pos.col = described ? 2 : 1;
        return false;
    }
    if (pos.col == 4 && !described) {
        pos.col = 1;
        return false;
    }
    // True only after a comment is entered in column 4 of a described row, that is, when the row
    // is finished.
    return pos.col == 4;
}

void clsAppraisal::AnotherJob(GridPos& pos, bool yes)
{
    if (yes) {
        Addrow(pos);
        return;
    }
    // A "no" on a one-row grid adds the overall row, whose column 1 and column 4 carry the
    // OverallRating and OverallComments texts.
    if (job_.size() == 1) {
        QStringList overall = blankRow(jobColumns);
        overall[1] = OverallRating;
        overall[4] = OverallComments;
        job_ << overall;
        pos.row = 1;
        touch();
    }
    pos.col = 4;
}

// Keeps the overall row last. Example: one described row, pos.row 1, gives rows 1, blank 2 and
// overall 3, with the cursor on row 2. Asking again from row 2 clears row 3's text columns and
// appends overall row 4, with the cursor on row 3.
void clsAppraisal::Addrow(GridPos& pos)
{
    const int r = pos.row;
    const int last = int(job_.size());
    // Case for a last row that is not the overall row yet: a blank row and the overall row are
    // appended together.
    if (r == last && cell(job_, last, 1) != OverallRating) {
        QStringList overall = blankRow(jobColumns);
        overall[1] = OverallRating;
        overall[4] = OverallComments;
        job_ << blankRow(jobColumns) << overall;
        touch();
    } else if (r == last - 1) {
        cell(job_, last, 1).clear();
        cell(job_, last, 4).clear();
        QStringList overall = blankRow(jobColumns);
        overall[0] = QString::number(last + 1);
        overall[1] = OverallRating;
        overall[4] = OverallComments;
        job_ << overall;
        touch();
    }
    // The cursor stays where it is when the current row has no description, although the rows
    // above may already have been added.
    if (cell(job_, r, 1).isEmpty())
        return;
    // The new entry row is always the one just above the overall row.
    pos.row = int(job_.size()) - 1;
    pos.col = 1;
    cell(job_, pos.row, 0) = QString::number(pos.row);
}

// An empty rating changes nothing and leaves the cursor in place.
bool clsAppraisal::JobRatingEnter(GridPos& pos, const QString& rating)
{
    if (rating.isEmpty())
        return false;
    cell(job_, pos.row, 2) = rating;
    cell(job_, pos.row, 3) = RatingLevel(rating);
    pos.col = 4;
    touch();
    return true;
}

// An existing empty row is reused before any row is inserted, so repeated adds do not pile up
// blank rows.
void clsAppraisal::AddJobRow(GridPos& pos)
{
    for (int r = 1; r <= job_.size(); ++r)
        if (cell(job_, r, 1).isEmpty()) {
            pos = {r, 1};
            return;
        }
    // The new row goes above the cursor row, clamped to 1 through size. RenumberRows(1) then
    // renumbers every job row from 1.
    const int r = qBound(1, pos.row, int(job_.size()));
    job_.insert(r - 1, blankRow(jobColumns));
    RenumberRows(1);
    pos = {r, 1};
    touch();
}

// Also clears the number column, and does not touch(); callers do that themselves.
void clsAppraisal::emptyJobRow(int row)
{
    job_[row - 1] = blankRow(jobColumns);
}

// The renumber argument follows RenumberRows: 1 for jobs, 3 for training, any other value leaves
// numbers as they are.
void clsAppraisal::shiftUp(Grid& grid, int row, int renumber)
{
    grid.remove(row - 1);
    RenumberRows(renumber);
}

void clsAppraisal::DeleteJobRows(GridPos& pos)
{
    // Marked changed before any branch, even when a row was already blank.
    touch();
    if (DeleteAsksAll()) {
        QStringList first = blankRow(jobColumns);
        first[0] = S("1");
        job_ = {first};
        pos = {1, 0};
        return;
    }
    // A cursor on or past the last row empties that row instead of removing it, so the grid never
    // shrinks below one row here.
    if (pos.row >= job_.size()) {
        emptyJobRow(int(job_.size()));
        pos = {int(job_.size()), 1};
        return;
    }
    // Removal only happens when at least two rows exist, so one row always remains; the cursor
    // then moves to the new last row.
    shiftUp(job_, pos.row, 1);
    pos.row = int(job_.size());
}

bool clsAppraisal::DeleteKeyJob(GridPos& pos)
{
    touch();
    // Returns false only when the single row was blanked; every other path returns true.
    if (job_.size() == 1 && pos.row == 1) {
        emptyJobRow(1);
        return false;
    }
    if (pos.row >= job_.size()) {
        emptyJobRow(int(job_.size()));
        pos = {int(job_.size()), 1};
        return true;
    }
    shiftUp(job_, pos.row, 1);
    return true;
}

// Only grids 1 (job) and 3 (training) are renumbered; placement rows get their number in
// AddPosition, and skill rows are never renumbered.
void clsAppraisal::RenumberRows(int which)
{
    Grid* grid = which == 1 ? &job_ : which == 3 ? &training_ : nullptr;
    if (!grid)
        return;
    for (int r = 1; r <= grid->size(); ++r)
        (*grid)[r - 1][0] = QString::number(r);
}

// ---- the skills grid ----

clsAppraisal::CellEditor clsAppraisal::OpenSkillCell(const GridPos& pos) const
{
    // Only the rating (3) and comment (5) columns are editable; the others come from the loaded
    // skill list.
    if (pos.col == 3)
        return CellEditor::Rating;
    if (pos.col == 5)
        return CellEditor::Text;
    return CellEditor::None;
}

// Like JobRatingEnter, but the rating sits in column 3, its level goes to column 4, and the cursor
// goes on to the comment in column 5.
bool clsAppraisal::SkillRatingEnter(GridPos& pos, const QString& rating)
{
    if (rating.isEmpty())
        return false;
    cell(skills_, pos.row, 3) = rating;
    cell(skills_, pos.row, 4) = RatingLevel(rating);
    pos.col = 5;
    touch();
    return true;
}

void clsAppraisal::SkillTextEnter(GridPos& pos, const QString& text)
{
    if (cell(skills_, pos.row, pos.col) != text) {
        cell(skills_, pos.row, pos.col) = text;
        touch();
    }
    // After a comment the cursor drops to the next row's rating; on the last row it stays put.
    if (pos.col == 5 && pos.row < skills_.size())
        pos = {pos.row + 1, 3};
}

void clsAppraisal::TakeShownCell(bool jobGrid, const GridPos& pos, const QString& shown)
{
    Grid& grid = jobGrid ? job_ : skills_;
    // Unlike the other entry methods, this checks both row and column bounds and ignores anything
    // out of range.
    if (pos.row < 1 || pos.row > grid.size() || pos.col < 0 || pos.col >= grid[pos.row - 1].size())
        return;
    const int ratingColumn = jobGrid ? 2 : 3;
    // An empty rating from the shown cell is ignored, so a rating is never cleared this way.
    if (pos.col == ratingColumn && shown.isEmpty())
        return;
    if (cell(grid, pos.row, pos.col) == shown)
        return;
    cell(grid, pos.row, pos.col) = shown;
    // A rating also rewrites the level beside it, keeping the two columns in step.
    if (pos.col == ratingColumn)
        cell(grid, pos.row, ratingColumn + 1) = RatingLevel(shown);
    touch();
}

// ---- promotion potential, placement, training, rater ----

void clsAppraisal::ChoosePotential(int option)
{
    // An index outside the five options leaves all three boxes as they are.
    if (option < 0 || option >= int(Potentials().size()))
        return;
    const Potential& p = Potentials().at(size_t(option));
    setBox(AppraisalBox::Rate3, p.rate);
    setBox(AppraisalBox::Level3, p.level);
    setBox(AppraisalBox::Definition3, p.definition);
}

// Reverse of ChoosePotential; -1 when Rate3 matches no option, for instance when it is still
// empty.
int clsAppraisal::PotentialOption() const
{
    for (size_t i = 0; i < Potentials().size(); ++i)
        if (Potentials().at(i).rate == box(AppraisalBox::Rate3))
            return int(i);
    return -1;
}

void clsAppraisal::ChooseMovement(int option)
{
    // QStringList::value gives an empty string for an index out of range, so a bad option clears
    // the box.
    setBox(AppraisalBox::PlacementMovement, MovementTypes().value(option));
}

void clsAppraisal::ChooseReadiness(int option)
{
    setBox(AppraisalBox::PlacementReadiness, ReadinessTexts().value(option));
}

void clsAppraisal::ClearPlacementEntry()
{
    // The entry is no part of the stored appraisal: clearing it changes nothing to save.
    boxes_[AppraisalBox::PlacementMovement].clear();
    boxes_[AppraisalBox::PlacementReadiness].clear();
    boxes_[AppraisalBox::PlacementPosition].clear();
}

// confirmChange is only asked when the target row already holds a position; a null function counts
// as a refusal.
clsAppraisal::AddPositionResult clsAppraisal::AddPosition(GridPos& pos, const std::function<bool(int)>& confirmChange)
{
    const QString position = box(AppraisalBox::PlacementPosition);
    const QString movement = box(AppraisalBox::PlacementMovement);
    const QString readiness = box(AppraisalBox::PlacementReadiness);
    // All three entry boxes are needed; on Incomplete the entry is kept so the clerk can finish
    // it.
    if (position.isEmpty() || movement.isEmpty() || readiness.isEmpty())
        return AddPositionResult::Incomplete;
    const int rows = int(placement_.size());
    // The cursor row is clamped to the grid, which starts with three rows.
    const int r = qBound(1, pos.row, rows);
    // Only the first three rows are checked for a repeated position, and the target row itself is
    // skipped, so re-entering a row's own position to change its movement or readiness is allowed.
    if (r <= 3)
        for (int other = 1; other <= qMin(3, rows); ++other)
            if (other != r && cell(placement_, other, 1) == position) {
                ClearPlacementEntry();
                return AddPositionResult::AlreadyRecommended;
            }
    const bool write = cell(placement_, r, 1).isEmpty() || (confirmChange && confirmChange(r));
    if (write) {
        cell(placement_, r, 0) = QString::number(r);
        cell(placement_, r, 1) = position;
        cell(placement_, r, 2) = movement;
        cell(placement_, r, 3) = readiness;
        touch();
    }
    // The cursor moves to the next row and wraps to 1 after the last. For example, with 3 rows r =
    // 3 gives row 1.
    pos = {r >= rows ? 1 : r + 1, 1};
    ClearPlacementEntry();
    return write ? AddPositionResult::Written : AddPositionResult::Declined;
}

// Copies the row into the entry boxes without touch(), since the entry is not saved.
clsAppraisal::PlacementOptions clsAppraisal::PickPlacementRow(int row)
{
    PlacementOptions out;
    if (row < 1 || row > placement_.size())
        return out;
    boxes_[AppraisalBox::PlacementPosition] = cell(placement_, row, 1);
    boxes_[AppraisalBox::PlacementMovement] = cell(placement_, row, 2);
    boxes_[AppraisalBox::PlacementReadiness] = cell(placement_, row, 3);
    // A movement not in MovementTypes clears the whole entry. Readiness is then empty too, so it
    // also gives -1.
    out.movement = int(MovementTypes().indexOf(box(AppraisalBox::PlacementMovement)));
    if (out.movement < 0)
        ClearPlacementEntry();
    // An unknown readiness clears the entry and resets movement as well, so both indexes are -1 or
    // both are valid.
    out.readiness = int(ReadinessTexts().indexOf(box(AppraisalBox::PlacementReadiness)));
    if (out.readiness < 0) {
        ClearPlacementEntry();
        out.movement = -1;
    }
    return out;
}

// Keeps a blank row at the end: writing into the last row appends another one, and the cursor
// follows it.
bool clsAppraisal::AddTraining(GridPos& pos)
{
    const QString text = box(AppraisalBox::TrainingEntry);
    if (text.isEmpty())
        return false;
    const int r = qBound(1, pos.row, int(training_.size()));
    cell(training_, r, 1) = text;
    RenumberRows(3);
    pos.row = r;
    // Row count is compared after the write, so only an entry placed in the final row grows the
    // grid.
    if (r == training_.size()) {
        training_ << blankRow(trainingColumns);
        RenumberRows(3);
        pos.row = int(training_.size());
    }
    boxes_[AppraisalBox::TrainingEntry].clear();
    touch();
    return true;
}

// Like DeleteKeyJob, the trailing row is cleared rather than removed, and the cursor row is left
// unchanged after a removal.
void clsAppraisal::DeleteTraining(GridPos& pos)
{
    const int r = qBound(1, pos.row, int(training_.size()));
    touch();
    if (training_.size() == 1) {
        training_[0] = blankRow(trainingColumns);
        return;
    }
    if (r == training_.size()) {
        cell(training_, r, 1).clear();
        pos.col = 1;
        return;
    }
    shiftUp(training_, r, 3);
}

void clsAppraisal::PickTrainingRow(int row)
{
    if (row >= 1 && row <= training_.size())
        boxes_[AppraisalBox::TrainingEntry] = cell(training_, row, 1);
}

// Options 0 to 2 store their rater text. Option 3 ("Others") clears the box instead, and true
// tells the caller that free text is expected.
bool clsAppraisal::ChooseRater(int option)
{
    if (option < 0 || option > 3)
        return false;
    // Raters().at is only reached for 0 to 2, thanks to the check above.
    setBox(AppraisalBox::Rater, option == 3 ? QString() : Raters().at(option));
    return option == 3;
}

// ---- the employee ----

bool clsAppraisal::LoadEmployee(const QString& empnum)
{
    // A failed lookup clears only the name; the other boxes keep what they had.
    clsEmployeeProfile& profile = objEmployeeProfile();
    if (!profile.GetEmployeeProfile(empnum)) {
        setBox(AppraisalBox::EmployeeName, QString());
        return false;
    }
    setBox(AppraisalBox::EmployeeName, profile.Lastname() + S(", ") + profile.Firstname());
    setBox(AppraisalBox::IdNumber, profile.Empnum());
    // Two lookups share one procedure: kind "2" fills Position from PositionCode, and kind "3"
    // fills Unit from SectionCode. The IdNumber just set is passed in.
    for (const auto& [kind, target, column] : {std::tuple{S("2"), int(AppraisalBox::Position), S("PositionCode")},
                                               std::tuple{S("3"), int(AppraisalBox::Unit), S("SectionCode")}}) {
        const Recordset rs = PayrollConnection().run(
            Statement(S("sp_getuserdepartment")).text(QString()).text(box(AppraisalBox::IdNumber)).text(kind));
        // An empty result leaves the target box unchanged.
        if (!rs.isEmpty())
            setBox(target, rs.text(0, column));
    }
    return true;
}

// ---- checks, save, load ----

clsAppraisal::CheckResult clsAppraisal::ValidateAppraisal() const
{
    // job_ always holds at least one row, so last() and first() are safe to call here.
    const QStringList& overall = job_.last();
    // Applies once the first row is described. With a single job row, first and last are the same
    // row, so that row needs a rating and level before the overall check passes.
    if (!job_.first().at(1).isEmpty() && (overall.at(2).isEmpty() || overall.at(3).isEmpty()))
        return {Check::OverallRow, S("Please rate the overall performance of the employee located in the last row.")};
    // One message whichever fields are missing; the first of them in the window's order is
    // the one to go back to.
    const QString missing = S("Please complete the neccesary fields before saving");
    // The third field is the period box to go back to: 0 for start, 1 for end.
    for (int period : {0, 1})
        if (periodEmpty(period == 0 ? periodStart_ : periodEnd_))
            return {Check::MissingFields, missing, period};
    for (int b : {int(AppraisalBox::EmployeeName), int(AppraisalBox::Position), int(AppraisalBox::EvaluatedBy)})
        if (box(b).isEmpty())
            return {Check::MissingFields, missing, -1, b};
    // The period is checked again here, however its boxes were left.
    const QDate start = DateText::toDate(periodStart_);
    const QDate end = DateText::toDate(periodEnd_);
    // The start is reported first. If the start is valid but the end is not, the field is 1.
    if (!start.isValid() || !end.isValid())
        return {Check::Period, S("Invalid Date!"), start.isValid() ? 1 : 0};
    // Equal dates are rejected as well.
    if (end <= start)
        return {Check::Period, S("End Date must be greater than Start Date"), 1};
    // A default result means every check passed.
    return {};
}

// Each stored row has 33 values. own fills the slots from firstOwn onwards and every other slot is
// sent empty, so one procedure writes every row type.
Statement clsAppraisal::rowStatement(const QString& type, int firstOwn, const QStringList& own) const
{
    // Values 1 to 13: the row type and what every row of the appraisal carries.
    Statement s(S("sp_SaveStaffAppraisal"));
    s.text(type)
        .text(box(AppraisalBox::IdNumber))
        .dateOrEmpty(DateText::toDate(periodStart_))
        .dateOrEmpty(DateText::toDate(periodEnd_));
    // Nine boxes, EmployeeName through Rater without IdNumber, which already went second, bring
    // the shared values to 13.
    for (int b = AppraisalBox::EmployeeName; b <= AppraisalBox::Rater; ++b)
        if (b != AppraisalBox::IdNumber)
            s.text(box(b));
    // Values 14 to 33: the row's own, the others empty; the rate (25) is a number or NULL.
    constexpr int rateValue = 25;
    for (int v = 14; v <= 33; ++v) {
        // Slots taken by each caller: job 14–18, skills 19–24, potential 25–27, placement 28–31,
        // training 32–33.
        const QString text = v >= firstOwn && v < firstOwn + own.size() ? own.at(v - firstOwn) : QString();
        if (v == rateValue) {
            bool ok = false;
            // Only the potential rate lands in slot 25. "5" is sent as 5, while empty or
            // non-numeric text becomes NULL.
            const qint64 rate = text.trimmed().toLongLong(&ok);
            s.value(ok ? SqlValue::number(rate) : SqlValue::null());
        } else {
            s.text(text);
        }
    }
    return s;
}

// Every grid row is written, blank ones included, in the order job, skills, potential (one row),
// placement, training.
QVector<Statement> clsAppraisal::SaveStatements() const
{
    QVector<Statement> out;
    for (const QStringList& row : job_)
        out << rowStatement(AppraisalRowType::JobDescriptionRow, 14, row);
    for (const QStringList& row : skills_)
        out << rowStatement(AppraisalRowType::TechnicalSkillRow, 19, row);
    out << rowStatement(AppraisalRowType::PromotionPotential, 25,
                        {box(AppraisalBox::Rate3), box(AppraisalBox::Level3), box(AppraisalBox::Definition3)});
    for (const QStringList& row : placement_)
        out << rowStatement(AppraisalRowType::PlacementRow, 28, row);
    for (const QStringList& row : training_)
        out << rowStatement(AppraisalRowType::TrainingPlanRow, 32, row);
    return out;
}

// Changing the employee or the evaluator after a load makes the next save count as a new
// appraisal.
bool clsAppraisal::OpenedFromFile() const
{
    return onFile_ && onFile_->empnum == box(AppraisalBox::IdNumber) && onFile_->evaluator == box(AppraisalBox::EvaluatedBy);
}

QString clsAppraisal::OnFileMessage(const QString& periodStart, const QString& periodEnd) const
{
    // The period phrase is left out only when both dates are empty.
    const QString period = periodStart.isEmpty() && periodEnd.isEmpty()
        ? QString()
        : S(" for the review period %1 to %2").arg(periodStart, periodEnd);
    return S("Nothing was saved: an appraisal of %1 (employee %2) by \"%3\"%4 is already on file.\n\n"
             "To change that appraisal, press Enter in \"Evaluated by\" to open it, then make the changes and save.")
        .arg(box(AppraisalBox::EmployeeName), box(AppraisalBox::IdNumber), box(AppraisalBox::EvaluatedBy), period);
}

QString clsAppraisal::ChangedMessage() const
{
    return S("The appraisal was not saved: another user saved or removed the appraisal of %1 (employee %2) by \"%3\" "
             "after it was opened here, and saving would overwrite it.\n\nPress Enter in \"Evaluated by\" to open it as "
             "it is now, then make your changes again.")
        .arg(box(AppraisalBox::EmployeeName), box(AppraisalBox::IdNumber), box(AppraisalBox::EvaluatedBy));
}

// Runs inside one transaction. A throw leaves before tx.commit(), so nothing past the turn is
// committed by this call.
void clsAppraisal::Save()
{
    const QString empnum = box(AppraisalBox::IdNumber);
    const QString evaluator = box(AppraisalBox::EvaluatedBy);
    Database& db = PayrollConnection();
    Transaction tx(db);
    // The pair's turn comes first, so what the checks read is what every earlier save left.
    const Recordset turn = db.run(Statement(S("AppraisalSaveTurn")).text(empnum).text(evaluator));
    const qint64 saves = turn.number(0, S("SaveCount"));
    const bool stored = turn.number(0, S("StoredRows")) > 0;
    // A new appraisal may not replace one already stored for the same pair; the error shows that
    // one's period.
    if (!OpenedFromFile()) {
        if (stored) {
            const Recordset identifying =
                db.run(Statement(S("sp_GetAppraisalIdentifying")).text(empnum).text(evaluator));
            throw RowOnFileError(OnFileMessage(DateText::fromDate(identifying.date(0, S("PeriodStart"))),
                                               DateText::fromDate(identifying.date(0, S("PeriodEnd")))));
        }
    } else if (!stored || saves != onFile_->saves + 1) {
        // Saved by another user since (the count moved on more than this save's step), or removed.
        throw DatabaseError::refusal(ChangedMessage());
    }
    // Every stored row of the pair is removed, then the whole appraisal is written again.
    db.run(Statement(S("sp_DeleteStaffAppraisal")).text(empnum).text(evaluator));
    for (const Statement& s : SaveStatements())
        db.run(s);
    tx.commit();
    // The count from this save's turn is kept. Example: opened with 4, this turn gives 5, and the
    // next save expects 6.
    onFile_ = OnFile{empnum, evaluator, saves};
    changed_ = false;
}

// Returns false only when the evaluator or name box is empty. Otherwise it returns true even when
// nothing was found.
bool clsAppraisal::LoadSaved()
{
    if (box(AppraisalBox::EvaluatedBy).isEmpty() || box(AppraisalBox::EmployeeName).isEmpty())
        return false;
    // The grid reset comes first, so a row type with no stored rows shows blank rows rather than
    // the previous appraisal's.
    Initialize_Grid();
    Database& db = PayrollConnection();
    // The count of its saves before its rows: a save after this read is told by the count.
    const QString empnum = box(AppraisalBox::IdNumber);
    const QString evaluator = box(AppraisalBox::EvaluatedBy);
    const qint64 saves = db.run(Statement(S("AppraisalSaveCount")).text(empnum).text(evaluator)).number(0, S("SaveCount"));
    bool found = false;
    // Replaces a grid only when its type has rows, and sets found; the potential and identifying
    // reads below do not count toward found.
    const auto read = [&](const QString& type, Grid& grid, int columns) {
        const Recordset rs = db.run(Statement(S("sp_GetAppraisal"))
                                        .text(type)
                                        .text(box(AppraisalBox::IdNumber))
                                        .separatorBeforeNext(S(", "))
                                        .text(box(AppraisalBox::EvaluatedBy)));
        if (rs.isEmpty())
            return;
        found = true;
        grid.clear();
        for (int r = 0; r < rs.rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < columns; ++c)
                row << rs.text(r, c);
            grid << row;
        }
    };
    read(AppraisalRowType::JobDescriptionRow, job_, jobColumns);
    read(AppraisalRowType::TechnicalSkillRow, skills_, skillColumns);
    read(AppraisalRowType::PlacementRow, placement_, placementColumns);
    read(AppraisalRowType::TrainingPlanRow, training_, trainingColumns);
    // Potential and identifying values go straight into boxes_, without touch().
    const Recordset potential = db.run(
        Statement(S("sp_GetAppraisalPotential")).text(box(AppraisalBox::IdNumber)).text(box(AppraisalBox::EvaluatedBy)));
    if (!potential.isEmpty()) {
        boxes_[AppraisalBox::Rate3] = potential.text(0, S("Rate3"));
        boxes_[AppraisalBox::Level3] = potential.text(0, S("Level3"));
        boxes_[AppraisalBox::Definition3] = potential.text(0, S("Definition3"));
    }
    // The period and the identifying values the appraisal was saved with, so that a save of
    // the reopened appraisal writes them back unless the clerk changes them.
    const Recordset identifying = db.run(
        Statement(S("sp_GetAppraisalIdentifying")).text(box(AppraisalBox::IdNumber)).text(box(AppraisalBox::EvaluatedBy)));
    if (!identifying.isEmpty()) {
        periodStart_ = DateText::fromDate(identifying.date(0, S("PeriodStart")));
        periodEnd_ = DateText::fromDate(identifying.date(0, S("PeriodEnd")));
        for (const auto& [b, column] : {std::pair{int(AppraisalBox::EmployeeName), S("EmployeeName")},
                                        std::pair{int(AppraisalBox::Position), S("AppraisalPosition")},
                                        std::pair{int(AppraisalBox::Unit), S("AppraisalUnit")},
                                        std::pair{int(AppraisalBox::ManagerName), S("ManagerName")},
                                        std::pair{int(AppraisalBox::ManagerTitle), S("ManagerTitle")},
                                        std::pair{int(AppraisalBox::Department), S("AppraisalDepartment")},
                                        std::pair{int(AppraisalBox::BasicPurpose), S("BasicPurpose")},
                                        std::pair{int(AppraisalBox::Rater), S("Rater")}})
            boxes_.at(size_t(b)) = identifying.text(0, column);
    }
    // Uses the count read before the rows. If another save slipped in between, the count is one
    // behind, and the next Save refuses.
    if (found) {
        changed_ = false;
        // IdNumber and EvaluatedBy are not overwritten above, so empnum and evaluator still match
        // the boxes.
        onFile_ = OnFile{empnum, evaluator, saves};
    } else if (OpenedFromFile()) {
        // Removed since it was opened: what the boxes hold is a new appraisal now.
        onFile_.reset();
    }
    return true;
}
